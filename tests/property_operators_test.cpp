/*
 * Exercises the compound assignment, increment, decrement and comparison operators of the valdoran
 * properties, checking both their values and how many accessor calls they make. An operator
 * applied to a property ends in the getter or setter of a Meter, or in the overrides of a
 * CountedValue, and these bump public counters that the tests read afterwards. Two tables of cases
 * drive the parameterized tests, while the plain tests cover clamping, narrowing and overload
 * choice. The counters belong to each object and a read through a property raises them, so a test
 * must check them before it looks at the value that way. The closing templates and static_asserts
 * settle at compile time which operators a property accepts.
 */
#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// An owner that counts its accessor calls and clamps what it stores to
// [0, 100], so a test sees how often each operator reads and writes and
// that the setter still has the last word.
class Meter {
    [[nodiscard]] int read_level() const {
        ++reads;
        return my_level;
    }
    // Returns what was stored, not what was asked for, so a caller can see the clamping: 1000
    // stores and returns 100, -490 stores and returns 0.
    int write_level(const int& value) {
        ++writes;
        my_level = value < 0 ? 0 : (value > 100 ? 100 : value);
        return my_level;
    }
    [[nodiscard]] std::string read_name() const {
        ++reads;
        return my_name;
    }
    std::string write_name(const std::string& value) {
        ++writes;
        my_name = value;
        return my_name;
    }

public:
    // Public so that tests can inspect the stored value directly, without a getter call that would
    // raise `reads`.
    int my_level = 10;
    std::string my_name = "meter";
    // Mutable because the getters that count here are const.
    mutable int reads = 0;
    int writes = 0;

    // The accessors are private, yet can be named here because the declaration is inside the
    // class. Each property is bound to this very object.
    valdoran::RWProperty<int, Meter, &Meter::read_level, &Meter::write_level> Level{this};
    // Shares its getter with Level, so both show my_level and count into the same `reads`;
    // comparing one with the other adds two.
    valdoran::ROProperty<int, Meter, &Meter::read_level> Reading{this};
    valdoran::RWProperty<std::string, Meter, &Meter::read_name, &Meter::write_name> Name{this};
};

// The same counting, on a value property through its virtual operations.
class CountedValue : public valdoran::Property<int> {
public:
    using valdoran::Property<int>::operator=;

    // The qualified call to the base skips virtual dispatch; an unqualified get() would call this
    // override again without end.
    [[nodiscard]] int get() const override {
        ++reads;
        return Property<int>::get();
    }
    int set(const int& value) override {
        ++writes;
        return Property<int>::set(value);
    }

    mutable int reads = 0;
    int writes = 0;
};

// One row of the operator table, run against both a value property and a property bound to an
// owner. The expected numbers are shared, so they must stay within 0 to 100, where Meter's clamp
// changes nothing.
struct CompoundCase {
    const char* name;
    // Each applies the operator to a property that holds 10 and yields, as
    // an int, the value of the expression: what `set` returned, or for a
    // postfix operator the value read before.
    std::function<int(valdoran::Property<int>&)> on_value;
    std::function<int(Meter&)> on_owner;
    // Differs from `stored` only for the postfix operators: p++ on 10 yields 10 and leaves 11.
    int result;
    int stored;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CompoundCase& compound, std::ostream* out) { *out << compound.name; }

// clang-format off
#define VALDORAN_COMPOUND_CASE(name, expression, result, stored)                                  \
    CompoundCase{name,                                                                            \
                 [](valdoran::Property<int>& p) { return static_cast<int>(expression); },          \
                 [](Meter& m) { auto& p = m.Level; return static_cast<int>(expression); },         \
                 result, stored}
// clang-format on

class CompoundOperator : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundOperator, ReadsOnceAndWritesOnceThroughTheOwner) {
    Meter meter;
    EXPECT_EQ(GetParam().on_owner(meter), GetParam().result);
    EXPECT_EQ(meter.my_level, GetParam().stored);
    EXPECT_EQ(meter.reads, 1);
    EXPECT_EQ(meter.writes, 1);
}

TEST_P(CompoundOperator, ReachesTheOverridesThroughABaseReference) {
    CountedValue counted;
    counted = 10;
    // The assignment above already went through the overridden set, so its write is cleared to
    // leave just the operator's own. Reads are not cleared, which also requires plain assignment
    // to read nothing.
    counted.writes = 0;
    valdoran::Property<int>& base = counted;
    EXPECT_EQ(GetParam().on_value(base), GetParam().result);
    EXPECT_EQ(counted.reads, 1);
    EXPECT_EQ(counted.writes, 1);
    // Comes last because this get() is itself counted and would spoil the check on `reads`.
    EXPECT_EQ(counted.get(), GetParam().stored);
}

// The operands start from 10, binary 1010: & 6 (0110) gives 2, | 5 (0101) gives 15, ^ 3 (0011)
// gives 9. Division truncates, so 10 / 3 is 3.
INSTANTIATE_TEST_SUITE_P(
    Operators, CompoundOperator,
    ::testing::Values(VALDORAN_COMPOUND_CASE("AddAssign", p += 5, 15, 15),
                      VALDORAN_COMPOUND_CASE("SubtractAssign", p -= 3, 7, 7),
                      VALDORAN_COMPOUND_CASE("MultiplyAssign", p *= 2, 20, 20),
                      VALDORAN_COMPOUND_CASE("DivideAssign", p /= 3, 3, 3),
                      VALDORAN_COMPOUND_CASE("ModuloAssign", p %= 4, 2, 2),
                      VALDORAN_COMPOUND_CASE("AndAssign", p &= 6, 2, 2),
                      VALDORAN_COMPOUND_CASE("OrAssign", p |= 5, 15, 15),
                      VALDORAN_COMPOUND_CASE("XorAssign", p ^= 3, 9, 9),
                      VALDORAN_COMPOUND_CASE("ShiftLeftAssign", p <<= 2, 40, 40),
                      VALDORAN_COMPOUND_CASE("ShiftRightAssign", p >>= 1, 5, 5),
                      VALDORAN_COMPOUND_CASE("PreIncrement", ++p, 11, 11),
                      VALDORAN_COMPOUND_CASE("PostIncrement", p++, 10, 11),
                      VALDORAN_COMPOUND_CASE("PreDecrement", --p, 9, 9),
                      VALDORAN_COMPOUND_CASE("PostDecrement", p--, 10, 9)),
    [](const ::testing::TestParamInfo<CompoundCase>& param_info) {
        // Becomes part of the test's name, so it must be unique in the table and made of letters,
        // digits or underscores.
        return std::string(param_info.param.name);
    });

#undef VALDORAN_COMPOUND_CASE

// Starting from 10, -490 is clamped to 0, then 1000 to 100, then 101 to 100. The final postfix
// form yields the 100 it read before writing.
TEST(CompoundOperator, TheOwnersSetterKeepsTheLastWord) {
    Meter meter;
    meter.Level -= 500;
    EXPECT_EQ(meter.my_level, 0);
    meter.Level += 1000;
    EXPECT_EQ(meter.my_level, 100);
    ++meter.Level;
    EXPECT_EQ(meter.my_level, 100);
    EXPECT_EQ(meter.Level++, 100);
}

TEST(CompoundOperator, ItsValueIsWhatTheSetterReturned) {
    Meter meter;
    EXPECT_EQ(meter.Level += 1000, 100);  // clamped by the setter
    EXPECT_EQ(meter.reads, 1);
    EXPECT_EQ(++meter.Level, 100);
    EXPECT_EQ(meter.reads, 2) << "the value of ++E needs no further read";

    // The right operand need not have the property's value type: a single char is appended just as
    // a std::string is.
    meter.Name += std::string(" one");
    meter.Name += '!';
    EXPECT_EQ(meter.my_name, "meter one!");
}

TEST(CompoundOperator, NarrowsSmallIntegersAsTheBuiltInOperatorDoes) {
    valdoran::Property<short> small;
    small = static_cast<short>(32000);
    small += 1000;  // wraps exactly like `short s = 32000; s += 1000;`
    // The sum is 33000, which wraps to -32536 in a 16-bit short. Computing it with the same cast
    // avoids writing that number into the test.
    short expected = 32000;
    expected = static_cast<short>(expected + 1000);
    EXPECT_EQ(small.get(), expected);

    // Nothing is assigned first, so this relies on a fresh property holding 0: 0 - 1 is -1, which
    // narrows to 255.
    valdoran::Property<unsigned char> byte;
    byte -= 1;
    EXPECT_EQ(byte.get(), 255);

    valdoran::Property<float> ratio;
    ratio += 0.5;
    EXPECT_EQ(ratio.get(), 0.5F);
}

struct ComparisonCase {
    const char* name;
    // Takes a const Meter, so a comparison must work on a const property.
    std::function<bool(const Meter&)> compare;
    bool expected;
    // One for each time a property operand is evaluated.
    int reads;
};

void PrintTo(const ComparisonCase& comparison, std::ostream* out) { *out << comparison.name; }

class Comparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(Comparison, ReadsEachPropertyOperandOnce) {
    Meter meter;  // Level and Reading read 10, Name reads "meter"
    const Meter& view = meter;
    EXPECT_EQ(GetParam().compare(view), GetParam().expected);
    EXPECT_EQ(meter.reads, GetParam().reads);
    EXPECT_EQ(meter.writes, 0);
}

// Literals of other types (9.5, 10L) are compared without conversion to int by the caller. In the
// last case the equality holds, so && goes on to the second comparison: two reads on each side
// make 4.
INSTANTIATE_TEST_SUITE_P(
    Operators, Comparison,
    ::testing::Values(
        ComparisonCase{"Equal", [](const Meter& m) { return m.Level == 10; }, true, 1},
        ComparisonCase{"EqualReversed", [](const Meter& m) { return 10 == m.Level; }, true, 1},
        ComparisonCase{"NotEqual", [](const Meter& m) { return m.Level != 10; }, false, 1},
        ComparisonCase{"NotEqualReversed", [](const Meter& m) { return 3 != m.Reading; }, true, 1},
        ComparisonCase{"Less", [](const Meter& m) { return m.Level < 11; }, true, 1},
        ComparisonCase{"LessReversed", [](const Meter& m) { return 11 < m.Level; }, false, 1},
        ComparisonCase{"LessEqual", [](const Meter& m) { return m.Reading <= 10; }, true, 1},
        ComparisonCase{"Greater", [](const Meter& m) { return m.Level > 9.5; }, true, 1},
        ComparisonCase{"GreaterEqual", [](const Meter& m) { return 10L >= m.Level; }, true, 1},
        ComparisonCase{"PropertyWithProperty", [](const Meter& m) { return m.Level == m.Reading; },
                       true, 2},
        ComparisonCase{"PropertyLessProperty", [](const Meter& m) { return m.Level < m.Reading; },
                       false, 2},
        ComparisonCase{"StringLiteral", [](const Meter& m) { return m.Name == "meter"; }, true, 1},
        ComparisonCase{"StringLiteralReversed", [](const Meter& m) { return "meter" != m.Name; },
                       false, 1},
        ComparisonCase{"StringView",
                       [](const Meter& m) { return m.Name == std::string_view("meter"); }, true, 1},
        ComparisonCase{"StringOrdering", [](const Meter& m) { return m.Name < "nil"; }, true, 1},
        ComparisonCase{"StringPropertyWithProperty",
                       [](const Meter& m) { return m.Name == m.Name && !(m.Name < m.Name); }, true,
                       4}),
    [](const ::testing::TestParamInfo<ComparisonCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST(Comparison, ValuePropertiesCompareThroughTheirOverrides) {
    CountedValue counted;
    counted = 7;
    const valdoran::Property<int>& base = counted;
    valdoran::Property<int> other;
    other = 7;
    EXPECT_TRUE(base == 7);
    EXPECT_TRUE(base == other);
    EXPECT_FALSE(other < base);
    // `base` takes part in three comparisons and is read once in each; `other` is a plain property
    // and is not counted.
    EXPECT_EQ(counted.reads, 3);
}

// Takes any operand as its own, as a test framework's expression decomposer
// does: `Decomposer() <= property` is its member, not a comparison.
struct Decomposer {
    // Binds to the operand itself without converting it, and returns its address so that a test
    // can tell which object arrived.
    template <typename Operand>
    const Operand* operator<=(const Operand& operand) const {
        return &operand;
    }
};

TEST(Comparison, AMemberOfTheLeftOperandThatTakesAnyOperandKeepsIt) {
    Meter meter;
    EXPECT_EQ(Decomposer() <= meter.Level, &meter.Level);
    // Zero reads shows that the property was passed on whole and its value was never fetched.
    EXPECT_EQ(meter.reads, 0);
}

// Detection by substitution: the specialization is chosen only if the expression in its decltype
// compiles, otherwise the false default stands. The traits below work the same way.
template <typename P, typename = void>
constexpr bool can_add_assign_v = false;
template <typename P>
constexpr bool can_add_assign_v<P, std::void_t<decltype(std::declval<P&>() += 1)>> = true;

template <typename P, typename = void>
constexpr bool can_increment_v = false;
template <typename P>
constexpr bool can_increment_v<P, std::void_t<decltype(++std::declval<P&>())>> = true;

template <typename P, typename = void>
constexpr bool can_post_decrement_v = false;
template <typename P>
constexpr bool can_post_decrement_v<P, std::void_t<decltype(std::declval<P&>()--)>> = true;

// True only if both orders compile, property on the left and on the right, with a const property.
template <typename P, typename = void>
constexpr bool can_compare_v = false;
template <typename P>
constexpr bool can_compare_v<P, std::void_t<decltype(std::declval<const P&>() == 1),
                                            decltype(1 < std::declval<const P&>())>> = true;

// Supplies accessor signatures for the aliases below; no object of it is created here.
struct Owner {
    [[nodiscard]] int get() const { return 0; }
    void put(int) {}
    int set(const int& value) { return value; }
    [[nodiscard]] std::string text() const { return {}; }
    std::string set_text(const std::string& value) { return value; }
};
using IntRO = valdoran::ROProperty<int, Owner, &Owner::get>;
using IntWO = valdoran::WOProperty<int, Owner, &Owner::put>;
using IntRW = valdoran::RWProperty<int, Owner, &Owner::get, &Owner::set>;
using TextRW = valdoran::RWProperty<std::string, Owner, &Owner::text, &Owner::set_text>;

static_assert(can_add_assign_v<IntRW> && can_increment_v<IntRW> && can_post_decrement_v<IntRW>);
static_assert(can_add_assign_v<valdoran::Property<long>> &&
              can_increment_v<valdoran::Property<long>>);
// Reads of a write-only property and writes of a read-only one are refused
// where they are written, with one short message: see expression_refusals.cpp.
static_assert(can_compare_v<IntRO> && can_compare_v<IntRW>);
// Only what T supports.
struct Opaque {};
// std::string has no ++, and Opaque has neither + nor ==. These must come out false instead of
// failing to compile, so the operators have to drop out during overload resolution, not break
// inside their bodies.
static_assert(!can_increment_v<TextRW>);
static_assert(!can_add_assign_v<valdoran::Property<Opaque>> &&
              !can_compare_v<valdoran::Property<Opaque>>);

// No storage and no dispatch slot for the operators.
static_assert(sizeof(IntRW) == sizeof(void*));
// With 8-byte pointers, the dispatch pointer and a 4-byte int are padded to 16 bytes, the same as
// with an 8-byte long.
static_assert(sizeof(valdoran::Property<int>) == sizeof(valdoran::Property<long>));

}  // namespace
