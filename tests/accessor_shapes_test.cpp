// Accessors as real classes have them: virtual ones overridden in a derived
// class, setters that return nothing, setters that take their value in any
// of the three ways. Both families of accessor properties take them all.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>

namespace {

// A base whose accessors are virtual; its properties must reach a derived
// class's overrides, as the hand-written calls would.
class Account {
public:
    virtual ~Account() = default;
    [[nodiscard]] virtual long balance() const { return my_balance; }
    virtual void deposit(long amount) { my_balance += amount; }
    [[nodiscard]] virtual std::string owner() const { return my_owner; }
    virtual std::string rename(const std::string& name) {
        my_owner = name;
        return my_owner;
    }

    valdoran::ROProperty<long, Account, &Account::balance> Balance{this};
    valdoran::WOProperty<long, Account, &Account::deposit> Deposit{this};
    valdoran::RWProperty<std::string, Account, &Account::owner, &Account::rename> Owner{this};
    VALDORAN_RO(Account, EmbeddedBalance, balance);
    VALDORAN_WO(Account, EmbeddedDeposit, deposit);
    VALDORAN_RW(Account, EmbeddedOwner, owner, rename);

protected:
    long my_balance = 0;
    std::string my_owner = "nobody";
};

class Savings final : public Account {
public:
    [[nodiscard]] long balance() const override { return my_balance + 5; }  // interest
    void deposit(long amount) override { my_balance += 2 * amount; }
    [[nodiscard]] std::string owner() const override { return "savings of " + my_owner; }
    std::string rename(const std::string& name) override { return Account::rename(name + "!"); }
};

TEST(AccessorShapes, VirtualAccessorsReachTheOverrides) {
    Savings savings;
    Account& account = savings;
    account.Deposit = 10;
    account.EmbeddedDeposit = 1;
    EXPECT_EQ(account.Balance.get(), 2 * 10 + 2 * 1 + 5);
    EXPECT_EQ(account.EmbeddedBalance.get(), 27);
    EXPECT_EQ(account.Owner = "Ada", "Ada!") << "what the overriding setter returned";
    EXPECT_EQ(account.Owner.get(), "savings of Ada!");
    EXPECT_EQ(account.EmbeddedOwner = "Bob", "Bob!");
    EXPECT_EQ(account.EmbeddedOwner.get(), "savings of Bob!");
    char name[] = "Cy";  // an array lvalue, as the pointer it decays to
    EXPECT_EQ(account.EmbeddedOwner.set(name), "Cy!");
    EXPECT_EQ(account.Owner.set(name), "Cy!");
}

// A class as legacy code writes it: setters that return nothing.
class Legacy {
    [[nodiscard]] int count() const { return my_count; }
    void set_count(int value) {
        ++sets;
        my_count = value;
    }

    int my_count = 1;

public:
    int sets = 0;
    valdoran::RWProperty<int, Legacy, &Legacy::count, &Legacy::set_count> Count{this};
    VALDORAN_RW(Legacy, EmbeddedCount, count, set_count);
};

TEST(AccessorShapes, ReadWritePropertiesTakeSettersThatReturnNothing) {
    Legacy legacy;
    legacy.Count = 5;
    legacy.Count += 2;
    ++legacy.Count;
    EXPECT_EQ(legacy.Count, 8);
    legacy.EmbeddedCount = 10;
    legacy.EmbeddedCount -= 3;
    legacy.EmbeddedCount++;
    EXPECT_EQ(legacy.EmbeddedCount, 8);
    EXPECT_EQ(legacy.sets, 6) << "one set per write";
    static_assert(std::is_void_v<decltype(legacy.Count = 1)>);
    static_assert(std::is_void_v<decltype(legacy.EmbeddedCount.set(1))>);
    static_assert(std::is_void_v<decltype(++legacy.Count)>);
    static_assert(std::is_same_v<decltype(legacy.Count++), int>, "postfix: the value read");
}

// Accessors with each qualification a member function may carry; each
// reads a value of its own, so a getter taken for another shows.
class Qualified {
    int my_value = 10;

public:
    [[nodiscard]] int by_lvalue() & { return my_value + 1; }
    [[nodiscard]] int by_const_lvalue() const& { return my_value + 2; }
    [[nodiscard]] int not_throwing() noexcept { return my_value + 3; }
    [[nodiscard]] int const_not_throwing() const noexcept { return my_value + 4; }
    [[nodiscard]] int by_lvalue_not_throwing() & noexcept { return my_value + 5; }
    [[nodiscard]] int by_const_lvalue_not_throwing() const& noexcept { return my_value + 6; }
    void put(int value) noexcept { my_value = value; }
    void put_by_lvalue(int value) & noexcept { my_value = value; }

    valdoran::ROProperty<int, Qualified, &Qualified::by_lvalue> ByLvalue{this};
    valdoran::ROProperty<int, Qualified, &Qualified::by_const_lvalue> ByConstLvalue{this};
    valdoran::RWProperty<int, Qualified, &Qualified::not_throwing, &Qualified::put> NotThrowing{
        this};
    VALDORAN_RO(Qualified, ConstNotThrowing, const_not_throwing);
    VALDORAN_RW(Qualified, ByLvalueNotThrowing, by_lvalue_not_throwing, put_by_lvalue);
    VALDORAN_RO(Qualified, ByConstLvalueNotThrowing, by_const_lvalue_not_throwing);
};

TEST(AccessorShapes, AccessorsOfEveryQualification) {
    Qualified qualified;
    // GoogleTest takes its operands as const, and a getter that is not const
    // reads only through a non-const owner: those are read before.
    const int by_lvalue = qualified.ByLvalue;
    const int not_throwing = qualified.NotThrowing;
    const int by_lvalue_not_throwing = qualified.ByLvalueNotThrowing;
    EXPECT_EQ(by_lvalue, 11);
    EXPECT_EQ(qualified.ByConstLvalue, 12);
    EXPECT_EQ(not_throwing, 13);
    EXPECT_EQ(qualified.ConstNotThrowing, 14);
    EXPECT_EQ(by_lvalue_not_throwing, 15);
    EXPECT_EQ(qualified.ByConstLvalueNotThrowing, 16);
    qualified.NotThrowing = 20;
    EXPECT_EQ(qualified.ByConstLvalue, 22);
    qualified.ByLvalueNotThrowing = 30;
    EXPECT_EQ(qualified.ByLvalue.get(), 31);
}

// Getters that are not const, as legacy classes have them: a non-const
// owner reads through them in every form, as the hand-written call would;
// through a const owner each read is refused (see expression_refusals.cpp).
class LegacyGetters {
    int level() { return my_level; }
    void set_level(int value) { my_level = value; }
    std::string name() { return my_name; }
    int* cell() { return &my_level; }

public:
    int my_level = 4;
    std::string my_name = "hall";

    valdoran::RWProperty<int, LegacyGetters, &LegacyGetters::level, &LegacyGetters::set_level>
        Level{this};
    valdoran::ROProperty<std::string, LegacyGetters, &LegacyGetters::name> Name{this};
    valdoran::ROProperty<int*, LegacyGetters, &LegacyGetters::cell> Cell{this};
    VALDORAN_RW(LegacyGetters, EmbeddedLevel, level, set_level);
    VALDORAN_RO(LegacyGetters, EmbeddedName, name);
    VALDORAN_RO(LegacyGetters, EmbeddedCell, cell);
    // Each read converts the getter's int.
    valdoran::ROProperty<long, LegacyGetters, &LegacyGetters::level> Wide{this};
    valdoran::RWProperty<long, LegacyGetters, &LegacyGetters::level, &LegacyGetters::set_level>
        WideLevel{this};
};

template <auto LevelOf, auto NameOf, auto CellOf>
void check_reads_of_a_non_const_owner() {
    LegacyGetters owner;
    auto& level = owner.*LevelOf;
    auto& name = owner.*NameOf;
    auto& cell = owner.*CellOf;
    const int converted = level;
    const long widened = level;
    const std::string text = name;
    EXPECT_EQ(converted, 4);
    EXPECT_EQ(widened, 4L);
    EXPECT_EQ(text, "hall");
    EXPECT_EQ(level.get(), 4);
    const bool compared = level == 4 && 4 == level && name != "x";
    EXPECT_TRUE(compared);
    const int sum = level + 1;
    const int negated = -level;
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(negated, -4);
    EXPECT_EQ(static_cast<double>(level), 4.0);
    EXPECT_TRUE(static_cast<bool>(level));
    const std::size_t size = name->size();
    const char second = name[1];
    EXPECT_EQ(size, 4U);
    EXPECT_EQ(second, 'a');
    std::ostringstream out;
    out << name << level;
    EXPECT_EQ(out.str(), "hall4");
    int* const raw = cell;
    EXPECT_EQ(raw, &owner.my_level);
    *cell = 6;
    level += 2;
    ++level;
    EXPECT_EQ(owner.my_level, 9);
    LegacyGetters other;
    level = other.*LevelOf;  // one read of the other, one write of this
    EXPECT_EQ(owner.my_level, 4);
}

TEST(AccessorShapes, GettersThatAreNotConstReadThroughANonConstOwner) {
    check_reads_of_a_non_const_owner<&LegacyGetters::Level, &LegacyGetters::Name,
                                     &LegacyGetters::Cell>();
    check_reads_of_a_non_const_owner<&LegacyGetters::EmbeddedLevel, &LegacyGetters::EmbeddedName,
                                     &LegacyGetters::EmbeddedCell>();
    LegacyGetters first;
    LegacyGetters second;
    second.my_level = 7;
    using std::swap;
    swap(first.Level, second.Level);
    EXPECT_EQ(first.my_level, 7);
    EXPECT_EQ(second.my_level, 4);
}

TEST(AccessorShapes, GettersThatAreNotConstReadAndConvertThroughANonConstOwner) {
    LegacyGetters owner;
    owner.my_level = 5;
    const bool compared =
        owner.Wide == 5L && 5L == owner.WideLevel && owner.Wide == owner.WideLevel;
    EXPECT_TRUE(compared);
    const long sum = owner.Wide + owner.WideLevel;
    EXPECT_EQ(sum, 10L);
    EXPECT_EQ(-owner.WideLevel, -5L);
}

}  // namespace
