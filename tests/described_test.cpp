// A description lists an owner's properties in its order, at compile time,
// and a loop over it hands on each property as the owner's own member.

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "described_owners.hpp"

namespace {

using described_test::Panel;

// The names, in the order written, whatever the line breaks and spaces.
const std::vector<std::string_view> panel_names{"Reading", "Secret", "Mode",  "Serial", "Pin",
                                                "Ratio",   "Lit",    "Level", "Marks"};

template <typename Owner>
std::vector<std::string_view> names_of() {
    constexpr auto names = valdoran::property_names<Owner>();  // known at compile time
    return {names.begin(), names.end()};
}

struct Spaced {
    valdoran::Property<int> A;
    valdoran::Property<int> Bb;
    valdoran::Property<int> Ccc;
    // clang-format off
    VALDORAN_DESCRIBE( Spaced ,  A ,Bb,
                       Ccc );
    // clang-format on
};

TEST(Description, NamesThePropertiesInTheOrderWritten) {
    EXPECT_EQ(names_of<Panel>(), panel_names);
    EXPECT_EQ(names_of<const Panel&>(), panel_names);
    EXPECT_EQ(names_of<Spaced>(), (std::vector<std::string_view>{"A", "Bb", "Ccc"}));
    static_assert(valdoran::property_names<Panel>().size() == 9 &&
                  valdoran::property_names<Panel>()[0] == "Reading");
}

// A description in a private section, of private properties.
class Hidden {
    int count() const { return 3; }
    VALDORAN_RO(Hidden, Count, count);
    VALDORAN_DESCRIBE(Hidden, Count);

public:
    int through_description() const {
        int seen = 0;
        valdoran::for_each_property(*this, [&seen](std::string_view, const auto& p) { seen = p; });
        return seen;
    }
};
static_assert(valdoran::is_described_v<Hidden>);
static_assert(valdoran::property_names<Hidden>()[0] == "Count");

// The description adds no byte and keeps the owner trivially copyable.
class Counter {
    int count() const { return my_count; }
    void set_count(int value) { my_count = value; }
    int my_count = 0;

public:
    VALDORAN_RW(Counter, Count, count, set_count);
};

class DescribedCounter {
    int count() const { return my_count; }
    void set_count(int value) { my_count = value; }
    int my_count = 0;

public:
    VALDORAN_RW(DescribedCounter, Count, count, set_count);
    VALDORAN_DESCRIBE(DescribedCounter, Count);
};
static_assert(sizeof(DescribedCounter) == sizeof(Counter) && sizeof(Counter) == sizeof(int));
static_assert(std::is_trivially_copyable_v<DescribedCounter>);

// Which owners are described: their own description or a base's.
struct Derived : Panel {};
static_assert(valdoran::is_described_v<Panel> && valdoran::is_described_v<const Panel&> &&
              valdoran::is_described_v<Derived>);
static_assert(!valdoran::is_described_v<Counter> && !valdoran::is_described_v<int> &&
              !valdoran::is_described_v<valdoran::Property<int>>);

// What a property can do, from its type as the loop hands it on.
using ModeType = decltype(Panel::Mode);
using SecretType = decltype(Panel::Secret);
using SerialType = decltype(Panel::Serial);
using PinType = decltype(Panel::Pin);
using RatioType = decltype(Panel::Ratio);
using LevelType = decltype(Panel::Level);
static_assert(valdoran::is_readable_v<ModeType&> && valdoran::is_writable_v<ModeType&>);
static_assert(!valdoran::is_readable_v<SecretType&> && valdoran::is_writable_v<SecretType&>);
static_assert(valdoran::is_readable_v<SerialType&> && !valdoran::is_writable_v<SerialType&>);
static_assert(!valdoran::is_readable_v<PinType&> && valdoran::is_writable_v<PinType&>);
static_assert(valdoran::is_readable_v<RatioType&> && valdoran::is_writable_v<RatioType>);
static_assert(valdoran::is_readable_v<LevelType&> && valdoran::is_writable_v<LevelType&>);
// A const property, as a const owner's loop hands it on, takes no write.
static_assert(valdoran::is_readable_v<const ModeType&> &&
              !valdoran::is_writable_v<const ModeType&>);
static_assert(!valdoran::is_writable_v<const LevelType&> &&
              !valdoran::is_writable_v<const PinType>);
static_assert(valdoran::is_property_v<const LevelType&> && !valdoran::is_property_v<int> &&
              !valdoran::is_readable_v<int> && !valdoran::is_writable_v<std::string&>);

// Each name with the address and the type the loop gave it.
struct Visit {
    std::string_view name;
    const void* address;
    bool is_const;
};

template <typename Owner>
std::vector<Visit> visits(Owner& owner) {
    std::vector<Visit> seen;
    valdoran::for_each_property(owner, [&seen](std::string_view name, auto& property) {
        seen.push_back(
            {name, &property, std::is_const_v<std::remove_reference_t<decltype(property)>>});
    });
    return seen;
}

template <typename Owner>
void expect_members_of(Owner& owner, bool is_const) {
    const std::vector<Visit> seen = visits(owner);
    const void* const members[] = {&owner.Secret, &owner.Mode, &owner.Serial, &owner.Pin,
                                   &owner.Ratio,  &owner.Lit,  &owner.Level,  &owner.Marks};
    ASSERT_EQ(seen.size(), panel_names.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].name, panel_names[i]) << i;
        EXPECT_EQ(seen[i].is_const, is_const) << seen[i].name;
        // Reading is private: its address is checked by its value below.
        if (i > 0) {
            EXPECT_EQ(seen[i].address, members[i - 1]) << seen[i].name;
        }
    }
}

TEST(Description, VisitsEachPropertyInOrderAsTheOwnersOwnMember) {
    Panel panel;
    expect_members_of(panel, false);
    const Panel& view = panel;
    expect_members_of(view, true);
}

// The loop's properties are the members themselves, of their own types:
// every expression they allow works on them.
TEST(Description, TheLoopUsesEveryExpressionAPropertyAllows) {
    Panel panel;
    std::string read;
    valdoran::for_each_property(panel, [&read](std::string_view name, auto& property) {
        using P = decltype(property);
        static_assert(!std::is_const_v<std::remove_reference_t<P>>);
        if constexpr (std::is_same_v<P, decltype(Panel::Level)&>) {
            property += 70;  // a derived class's set keeps 100
        } else if constexpr (std::is_same_v<P, decltype(Panel::Mode)&>) {
            property = property + "!";
        } else if constexpr (std::is_same_v<P, decltype(Panel::Pin)&>) {
            property = 4;
        }
        if constexpr (valdoran::is_readable_v<P> &&
                      std::is_arithmetic_v<typename std::remove_reference_t<P>::value_type>) {
            read += std::string(name) + "=" + std::to_string(property.get() + 0) + ";";
        }
    });
    EXPECT_EQ(panel.Level.get(), 100);
    EXPECT_EQ(panel.Mode.get(), "auto!");
    EXPECT_EQ(panel.pin(), 4);
    EXPECT_EQ(panel.log, "set_mode;set_pin;");
    EXPECT_EQ(read, "Reading=19;Serial=7;Ratio=0.500000;Lit=0;Level=100;");
}

TEST(Description, ReachesAPrivateProperty) { EXPECT_EQ(Hidden{}.through_description(), 3); }

// A derived class sees its base's description; one of its own replaces it,
// and may name the base's properties.
struct Extended : Panel {
    valdoran::Property<int> Extra{9};
    VALDORAN_DESCRIBE(Extended, Mode, Extra);
};

TEST(Description, ADerivedClassInheritsOrReplacesItsBasesDescription) {
    EXPECT_EQ(names_of<Derived>(), panel_names);
    EXPECT_EQ(names_of<Extended>(), (std::vector<std::string_view>{"Mode", "Extra"}));
    Derived derived;
    EXPECT_EQ(visits(derived).size(), panel_names.size());
    Extended extended;
    const std::vector<Visit> seen = visits(extended);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].address, &extended.Mode);
    EXPECT_EQ(seen[1].address, &extended.Extra);
}

template <typename T>
struct Box {
    valdoran::Property<T> Value;
    valdoran::Property<int> Count{1};
    VALDORAN_DESCRIBE(Box, Value, Count);
};

TEST(Description, DescribesAClassTemplateAndALocalClass) {
    static_assert(valdoran::property_names<Box<std::string>>()[0] == "Value");
    Box<std::string> box;
    EXPECT_EQ(visits(box)[1].address, &box.Count);

    struct Local {
        valdoran::Property<int> First{1};
        valdoran::Property<int> Second{2};
        VALDORAN_DESCRIBE(Local, First, Second);
    };
    Local local;
    int sum = 0;
    valdoran::for_each_property(local,
                                [&sum](std::string_view, const auto& p) { sum = sum * 10 + p; });
    EXPECT_EQ(sum, 12);
}

}  // namespace
