// Owners that compare themselves through their properties, in the everyday
// ways: hidden friends (`==`, `<`, from C++20 on `<=>`) and defaulted
// comparisons. Such owners still copy, move and assign, and compare by the
// values their properties read.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#endif

namespace {

// Every read of a name, by the object it ran on.
std::vector<const void*> reads;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

class Named {
protected:
    [[nodiscard]] std::string name() const {
        reads.push_back(this);
        return my_name;
    }
    void rename(std::string value) { my_name = std::move(value); }
    [[nodiscard]] int size() const { return my_size; }
    void resize(int value) { my_size = value; }

public:
    explicit Named(std::string name = "ada", int size = 1)
        : my_name(std::move(name)), my_size(size) {}

#if __cplusplus >= 202002L
    bool operator==(const Named&) const = default;
    auto operator<=>(const Named&) const = default;
#endif

    std::string my_name;
    int my_size;
};

// The hidden friends of each owner below, written before the properties
// they compare; two copy, move and assign their owner. Each needs the
// owner's copy and move operations.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): one set of friends, three owners.
#define COMPARING_FRIENDS(Owner)                                                      \
    friend bool operator==(const Owner& a, const Owner& b) {                          \
        return a.Name == b.Name && a.Size == b.Size;                                  \
    }                                                                                 \
    friend bool operator<(const Owner& a, const Owner& b) { return a.Size < b.Size; } \
    friend Owner operator+(Owner owner, const Owner& other) {                         \
        owner.my_size += other.my_size;                                               \
        return owner; /* moves the parameter out */                                   \
    }                                                                                 \
    friend Owner doubled(const Owner& owner) {                                        \
        Owner copy = owner;                                                           \
        copy = owner;                                                                 \
        copy = Owner(owner);                                                          \
        copy.my_size = 2 * copy.Size;                                                 \
        Owner moved = std::move(copy);                                                \
        return moved;                                                                 \
    }
// NOLINTEND(cppcoreguidelines-macro-usage)

class Box : public Named {
public:
    using Named::Named;
    COMPARING_FRIENDS(Box)

    valdoran::RWProperty<std::string, Box, &Box::name, &Box::rename> Name{this};
    valdoran::RWProperty<int, Box, &Box::size, &Box::resize> Size{this};
};

class EmbeddedBox : public Named {
public:
    using Named::Named;
    COMPARING_FRIENDS(EmbeddedBox)

    VALDORAN_RW(EmbeddedBox, Name, name, rename);
    VALDORAN_RW(EmbeddedBox, Size, size, resize);
};

// With fields of its own and one friend, which moves its owner, the first
// to need the owner's move constructor.
class Relocated {
    [[nodiscard]] std::string label() const { return my_label; }
    void relabel(std::string value) { my_label = std::move(value); }

    std::string my_label = "relocated";

public:
    friend Relocated relocated(const Relocated& from) {
        Relocated copy = from;
        Relocated moved = std::move(copy);
        return moved;
    }

    VALDORAN_RW(Relocated, Label, label, relabel);
    valdoran::RWProperty<std::string, Relocated, &Relocated::label, &Relocated::relabel> BoundLabel{
        this};
};

TEST(HiddenFriend, ThatMovesItsOwnerAsTheFirstToNeedIt) {
    Relocated original;
    original.Label = "moved";
    const Relocated moved = relocated(original);
    EXPECT_EQ(moved.Label.get(), "moved");
    EXPECT_EQ(moved.BoundLabel.get(), "moved");
}

// Its properties bound in a constructor written before the friends.
class BoundBox : public Named {
public:
    explicit BoundBox(std::string name = "ada", int size = 1) : Named(std::move(name), size) {
        Size.bind(this);
    }
    COMPARING_FRIENDS(BoundBox)

    valdoran::RWProperty<std::string, BoundBox, &BoundBox::name, &BoundBox::rename> Name{this};
    valdoran::ROProperty<int, BoundBox, &BoundBox::size> Size;
};

// The owner's name, for the test's name (and a macro argument that C++17
// wants there).
struct OwnerName {
    template <typename Owner>
    static std::string GetName(int /*index*/) {
        if (std::is_same_v<Owner, Box>) return "Bound";
        if (std::is_same_v<Owner, EmbeddedBox>) return "Embedded";
        return "BoundInItsConstructor";
    }
};

template <typename Owner>
class HiddenFriends : public ::testing::Test {};
using Families = ::testing::Types<Box, EmbeddedBox, BoundBox>;
TYPED_TEST_SUITE(HiddenFriends, Families, OwnerName);

TYPED_TEST(HiddenFriends, CompareOwnersThatStillCopyMoveAndAssign) {
    const TypeParam ada("ada", 2);
    TypeParam copy = ada;
    EXPECT_TRUE(copy == ada);
    copy.my_size = 3;
    EXPECT_FALSE(copy == ada);
    EXPECT_TRUE(ada < copy);

    TypeParam moved = std::move(copy);
    EXPECT_EQ(moved.Size.get(), 3);
    moved.my_size = 5;  // its properties read itself, not the moved-from copy
    EXPECT_EQ(moved.Size.get(), 5);

    TypeParam assigned("bob", 9);
    assigned = ada;
    EXPECT_TRUE(assigned == ada);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.Size.get(), 5);

    const TypeParam twice = doubled(ada);
    EXPECT_EQ(twice.Size.get(), 4);
    const TypeParam sum = ada + twice;
    EXPECT_EQ(sum.Size.get(), 6);
    EXPECT_EQ(ada.Size.get(), 2);
}

#if __cplusplus >= 202002L

// A defaulted comparison compares each property as `a.Name == b.Name` does:
// by the values it reads, through the getter, beside the fields.
class Defaulted : public Named {
public:
    using Named::Named;

    valdoran::RWProperty<std::string, Defaulted, &Defaulted::name, &Defaulted::rename> Name{this};
    VALDORAN_RW(Defaulted, Size, size, resize);

    bool operator==(const Defaulted&) const = default;
    auto operator<=>(const Defaulted&) const = default;
};

class EmbeddedDefaulted : public Named {
public:
    using Named::Named;

    VALDORAN_RW(EmbeddedDefaulted, Name, name, rename);
    valdoran::RWProperty<int, EmbeddedDefaulted, &EmbeddedDefaulted::size,
                         &EmbeddedDefaulted::resize>
        Size{this};

    friend bool operator==(const EmbeddedDefaulted&, const EmbeddedDefaulted&) = default;
    friend auto operator<=>(const EmbeddedDefaulted&, const EmbeddedDefaulted&) = default;
};

struct DefaultedName {
    template <typename Owner>
    static std::string GetName(int /*index*/) {
        return std::is_same_v<Owner, Defaulted> ? "Bound" : "Embedded";
    }
};

template <typename Owner>
class DefaultedComparisons : public ::testing::Test {};
using DefaultedOwners = ::testing::Types<Defaulted, EmbeddedDefaulted>;
TYPED_TEST_SUITE(DefaultedComparisons, DefaultedOwners, DefaultedName);

TYPED_TEST(DefaultedComparisons, CompareTheValuesThePropertiesRead) {
    const TypeParam ada("ada", 2);
    TypeParam copy = ada;
    reads.clear();
    EXPECT_TRUE(copy == ada);
    EXPECT_EQ(reads, (std::vector<const void*>{&copy, &ada})) << "one read of each Name";

    copy = TypeParam("bob", 2);
    EXPECT_TRUE(ada != copy);
    EXPECT_TRUE(ada < copy) << "\"ada\" < \"bob\"";
    EXPECT_EQ(ada <=> copy, std::strong_ordering::less);
    TypeParam moved = std::move(copy);
    EXPECT_EQ(moved.Name.get(), "bob");
}

// A hidden friend `<=>` over properties of class type, which no conversion
// reaches: the library's own `<=>` compares their values.
class Ordered : public Named {
public:
    using Named::Named;

    friend std::strong_ordering operator<=>(const Ordered& a, const Ordered& b) {
        return a.Name <=> b.EmbeddedName;
    }
    friend bool operator==(const Ordered& a, const Ordered& b) { return (a <=> b) == 0; }

    valdoran::ROProperty<std::string, Ordered, &Ordered::name> Name{this};
    VALDORAN_RO(Ordered, EmbeddedName, name);
};

TEST(ThreeWayComparison, OfPropertiesComparesTheirValues) {
    const Ordered ada("ada");
    const Ordered copy = ada;
    const Ordered bob("bob");
    EXPECT_EQ(ada <=> bob, std::strong_ordering::less);
    EXPECT_EQ(bob <=> ada, std::strong_ordering::greater);
    EXPECT_TRUE(copy == ada);
    EXPECT_EQ(ada.Name <=> std::string("ada"), std::strong_ordering::equal);
    EXPECT_EQ("b" <=> bob.EmbeddedName, std::strong_ordering::less);
    EXPECT_TRUE(ada.EmbeddedName < bob.Name) << "a rewritten `<` finds no ambiguity";
}

#endif

}  // namespace
