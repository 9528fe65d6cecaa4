/*
 * Checks properties that forward to an owner's member functions through a bound pointer, first
 * with no owner bound and then with one. An owner class routes its properties to private accessors
 * and keeps its state public, so a test can change or inspect a value without passing through the
 * property under test. The unbound tests expect a `std::logic_error` with a fixed message and an
 * untouched owner, first for plain calls and then for a table of other expressions. The bound
 * tests follow values in both directions, including getters that are not const and one inherited
 * from a base.
 */
#include "valdoran/accessor_properties.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using valdoran::ROProperty;
using valdoran::RWProperty;
using valdoran::WOProperty;

// An owner whose accessors count their calls and whose setter clamps, so a
// test can see which accessor ran, how often, and that its result came back.
class Gauge {
    // Const, so `Level` can be read through a const owner; the counter it increments is mutable
    // for that reason.
    int read_level() const {
        ++getter_calls;
        return my_level;
    }
    void write_level(int value) {
        ++setter_calls;
        my_level = value;
    }
    // Not const and not counted: `LabelView` and `Label` therefore need a non-const owner, and
    // `getter_calls` says nothing about reads of them.
    std::string read_label() { return my_label; }
    // Returns a reference to the member rather than a copy, which gives the unbound table an
    // in-place read to exercise beside the copying ones.
    [[nodiscard]] const std::string& label_in_place() const { return my_label; }
    void write_label(const std::string& value) { my_label = value; }
    // Keeps at most the first four characters and returns what was stored, so "truncated" gives
    // "trun" while a text of four or fewer stays whole.
    std::string clamp_label(const std::string& value) {
        my_label = value.substr(0, 4);
        return my_label;
    }

public:
    int my_level = 24;
    std::string my_label = "gauge";
    mutable int getter_calls = 0;
    int setter_calls = 0;

    // The accessors are private, so their addresses can be named here, inside the class, but not
    // in the tests. Without an initialiser this property starts unbound, which the unbound tests
    // rely on.
    ROProperty<int, Gauge, &Gauge::read_level> Level;
    WOProperty<int, Gauge, &Gauge::write_level> Target;
    ROProperty<std::string, Gauge, &Gauge::read_label> LabelView;
    WOProperty<std::string, Gauge, &Gauge::write_label> LabelInput;
    // Binds itself during construction, so `bind_all` leaves it out and a test that uses only this
    // property needs no further call.
    RWProperty<std::string, Gauge, &Gauge::read_label, &Gauge::clamp_label> Label{this};
    ROProperty<std::string, Gauge, &Gauge::label_in_place> LabelInPlace;

    void bind_all() {
        Level.bind(this);
        Target.bind(this);
        LabelView.bind(this);
        LabelInput.bind(this);
        LabelInPlace.bind(this);
    }
};

const char* const read_only_unbound =
    "ERROR: Invalid use of the class ROProperty, my_object is not initialized.";
const char* const write_only_unbound =
    "ERROR: Invalid use of the class WOProperty, my_object is not initialized.";

TEST(UnboundAccessorProperty, ReadOnlyGetThrowsAndCallsNothing) {
    Gauge gauge;
    try {
        (void)gauge.Level.get();
        FAIL() << "get on an unbound ROProperty returned";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "ERROR: Invalid use of the class ROProperty, my_object is not initialized.");
    }
    EXPECT_EQ(gauge.getter_calls, 0);
    // The second call would return 24 if the first had left an owner behind.
    EXPECT_THROW((void)gauge.Level.get(), std::logic_error) << "a failed get must not bind";
}

TEST(UnboundAccessorProperty, WriteOnlySetThrowsAndLeavesTheOwnerAlone) {
    Gauge gauge;
    try {
        gauge.Target.set(99);
        FAIL() << "set on an unbound WOProperty returned";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "ERROR: Invalid use of the class WOProperty, my_object is not initialized.");
    }
    // `write_label` has no counter, so the unchanged `my_label` below is what shows that this
    // assignment wrote nothing.
    EXPECT_THROW(gauge.LabelInput = std::string("lost"), std::logic_error);
    EXPECT_EQ(gauge.my_level, 24);
    EXPECT_EQ(gauge.my_label, "gauge");
    EXPECT_EQ(gauge.setter_calls, 0);
}

// Every way of reading or writing an unbound property, beside `get()` and
// an rvalue `set`, each of which checks the binding on its own path.
struct UnboundUse {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing and reach the
    // owner through their parameter.
    void (*use)(Gauge& gauge);
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name.
void PrintTo(const UnboundUse& use, std::ostream* out) { *out << use.name; }

class UnboundAccessorUse : public ::testing::TestWithParam<UnboundUse> {};

TEST_P(UnboundAccessorUse, ThrowsItsMessageAndCallsNothing) {
    Gauge gauge;
    try {
        GetParam().use(gauge);
        FAIL() << "an unbound property was used";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    // The counters cover `read_level` and `write_level` only; for the label cases the evidence is
    // the exception and the unchanged text.
    EXPECT_EQ(gauge.getter_calls, 0);
    EXPECT_EQ(gauge.setter_calls, 0);
    EXPECT_EQ(gauge.my_level, 24);
    EXPECT_EQ(gauge.my_label, "gauge");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Paths, UnboundAccessorUse,
    ::testing::Values(
        UnboundUse{"Conversion", [](Gauge& g) { const int level = g.Level; (void)level; }, read_only_unbound},
        UnboundUse{"ExplicitConversion", [](Gauge& g) { (void)static_cast<long>(g.Level); }, read_only_unbound},
        UnboundUse{"OperatorOverACopy", [](Gauge& g) { (void)(g.Level + 1); }, read_only_unbound},
        UnboundUse{"OperatorOverAnInPlaceRead", [](Gauge& g) { (void)(g.LabelInPlace == "gauge"); }, read_only_unbound},
        UnboundUse{"ArrowOverAnInPlaceRead", [](Gauge& g) { (void)g.LabelInPlace->size(); }, read_only_unbound},
        UnboundUse{"OperatorOverANonConstGetter", [](Gauge& g) { (void)(g.LabelView == "gauge"); }, read_only_unbound},
        UnboundUse{"ConversionOverANonConstGetter", [](Gauge& g) { const std::string label = g.LabelView; (void)label; }, read_only_unbound},
        UnboundUse{"LvalueSet", [](Gauge& g) { const int level = 99; g.Target.set(level); }, write_only_unbound},
        UnboundUse{"LvalueAssignment", [](Gauge& g) { const int level = 99; g.Target = level; }, write_only_unbound},
        UnboundUse{"RvalueAssignment", [](Gauge& g) { g.Target = 99; }, write_only_unbound},
        UnboundUse{"Extraction", [](Gauge& g) { std::istringstream("99") >> g.Target; }, write_only_unbound}),
    [](const ::testing::TestParamInfo<UnboundUse>& param_info) {
        // Becomes the suffix of the test's name, so each entry needs a unique name made of
        // letters, digits or underscores.
        return std::string(param_info.param.name);
    });
// clang-format on

TEST(UnboundAccessorProperty, BindingNullKeepsItUnbound) {
    Gauge gauge;
    gauge.bind_all();
    // `Level` was bound just before, so this shows that a null pointer also undoes an earlier
    // binding.
    gauge.Level.bind(nullptr);
    EXPECT_THROW((void)gauge.Level.get(), std::logic_error);
}

TEST(ReadOnlyProperty, ReadsTheOwnerAtEveryGet) {
    Gauge gauge;
    gauge.bind_all();
    EXPECT_EQ(gauge.Level.get(), 24);
    gauge.my_level = -3;
    EXPECT_EQ(gauge.Level.get(), -3);
    // Two reads, two getter calls: the value 24 was not cached, or -3 would not have been seen.
    EXPECT_EQ(gauge.getter_calls, 2);

    gauge.my_label = "changed";
    EXPECT_EQ(gauge.LabelView.get(), "changed");
}

TEST(ReadOnlyProperty, ReadsThroughAConstOwner) {
    Gauge gauge;
    gauge.bind_all();
    const Gauge& view = gauge;
    EXPECT_EQ(view.Level.get(), 24);
    const int level = view.Level;
    EXPECT_EQ(level, 24);
}

// Over a getter that is not const, a non-const owner reads as the
// hand-written call does; a const one is refused (expression_refusals.cpp).
TEST(ReadOnlyProperty, ReadsThroughANonConstGetterOfANonConstOwner) {
    Gauge gauge;
    gauge.bind_all();
    EXPECT_EQ(gauge.LabelView.get(), "gauge");
    const std::string label = gauge.LabelView;
    EXPECT_EQ(label, "gauge");
    // This getter returns by value, so `->` works on a string read for this expression, not on
    // `my_label` itself.
    EXPECT_EQ(gauge.Label->size(), 5U);
    EXPECT_TRUE(gauge.LabelView == "gauge");
}

TEST(WriteOnlyProperty, LeavesTheValueInTheOwner) {
    Gauge gauge;
    gauge.bind_all();
    gauge.Target.set(7);
    EXPECT_EQ(gauge.my_level, 7);
    gauge.Target = 8;
    EXPECT_EQ(gauge.my_level, 8);
    gauge.LabelInput = std::string("by reference");
    EXPECT_EQ(gauge.my_label, "by reference");
    // Only the writes of 7 and 8 count, as `LabelInput` goes through the uncounted `write_label`.
    EXPECT_EQ(gauge.setter_calls, 2);
}

TEST(ReadWriteProperty, SetReturnsWhatTheSetterReturns) {
    Gauge gauge;
    EXPECT_EQ(gauge.Label.set("truncated"), "trun");
    EXPECT_EQ(gauge.Label.get(), "trun");
    EXPECT_EQ(gauge.my_label, "trun");

    // Six characters set behind the property come back whole, since the shortening happens in the
    // setter and not in the getter.
    gauge.my_label = "direct";
    EXPECT_EQ(gauge.Label.get(), "direct");
}

TEST(ReadWriteProperty, ShorthandsReadAndWriteTheOwner) {
    Gauge gauge;
    // Needed for `Level`, which is read below; `Label` is already bound.
    gauge.bind_all();
    gauge.Label = std::string("abcdef");
    const std::string read = gauge.Label;
    EXPECT_EQ(read, "abcd");

    std::ostringstream out;
    out << gauge.Label << ' ' << gauge.Level.get();
    EXPECT_EQ(out.str(), "abcd 24");
}

// Accessors inherited from a base of the owner are accepted as well.
struct Counter {
    long count() const { return my_count; }
    long my_count = 5;
};

struct Tally : Counter {
    // `&Tally::count` has the type of a pointer to a member of `Counter`, not of `Tally`, so the
    // property must accept an accessor whose class is a base of its owner.
    ROProperty<long, Tally, &Tally::count> Count{this};
};

TEST(ReadOnlyProperty, AcceptsAGetterInheritedFromABase) {
    Tally tally;
    EXPECT_EQ(tally.Count.get(), 5);
}

}  // namespace
