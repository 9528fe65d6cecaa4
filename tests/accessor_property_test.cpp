#include "valdoran/accessor_properties.hpp"

#include <gtest/gtest.h>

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
    int read_level() const {
        ++getter_calls;
        return my_level;
    }
    void write_level(int value) {
        ++setter_calls;
        my_level = value;
    }
    std::string read_label() { return my_label; }
    void write_label(const std::string& value) { my_label = value; }
    std::string clamp_label(const std::string& value) {
        my_label = value.substr(0, 4);
        return my_label;
    }

public:
    int my_level = 24;
    std::string my_label = "gauge";
    mutable int getter_calls = 0;
    int setter_calls = 0;

    ROProperty<int, Gauge, &Gauge::read_level> Level;
    WOProperty<int, Gauge, &Gauge::write_level> Target;
    ROProperty<std::string, Gauge, &Gauge::read_label> LabelView;
    WOProperty<std::string, Gauge, &Gauge::write_label> LabelInput;
    RWProperty<std::string, Gauge, &Gauge::read_label, &Gauge::clamp_label> Label{this};

    void bind_all() {
        Level.bind(this);
        Target.bind(this);
        LabelView.bind(this);
        LabelInput.bind(this);
    }
};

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
    EXPECT_THROW(gauge.LabelInput = std::string("lost"), std::logic_error);
    EXPECT_EQ(gauge.my_level, 24);
    EXPECT_EQ(gauge.my_label, "gauge");
    EXPECT_EQ(gauge.setter_calls, 0);
}

TEST(UnboundAccessorProperty, BindingNullKeepsItUnbound) {
    Gauge gauge;
    gauge.bind_all();
    gauge.Level.bind(nullptr);
    EXPECT_THROW((void)gauge.Level.get(), std::logic_error);
}

TEST(ReadOnlyProperty, ReadsTheOwnerAtEveryGet) {
    Gauge gauge;
    gauge.bind_all();
    EXPECT_EQ(gauge.Level.get(), 24);
    gauge.my_level = -3;
    EXPECT_EQ(gauge.Level.get(), -3);
    EXPECT_EQ(gauge.getter_calls, 2);

    gauge.my_label = "changed";
    EXPECT_EQ(gauge.LabelView.get(), "changed");
}

TEST(ReadOnlyProperty, ReadsThroughAConstOwner) {
    Gauge gauge;
    gauge.bind_all();
    const Gauge& view = gauge;
    EXPECT_EQ(view.Level.get(), 24);
    EXPECT_EQ(view.LabelView.get(), "gauge");  // a non-const getter
    const int level = view.Level;
    EXPECT_EQ(level, 24);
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
    EXPECT_EQ(gauge.setter_calls, 2);
}

TEST(ReadWriteProperty, SetReturnsWhatTheSetterReturns) {
    Gauge gauge;
    EXPECT_EQ(gauge.Label.set("truncated"), "trun");
    EXPECT_EQ(gauge.Label.get(), "trun");
    EXPECT_EQ(gauge.my_label, "trun");

    gauge.my_label = "direct";
    EXPECT_EQ(gauge.Label.get(), "direct");
}

TEST(ReadWriteProperty, ShorthandsReadAndWriteTheOwner) {
    Gauge gauge;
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
    ROProperty<long, Tally, &Tally::count> Count{this};
};

TEST(ReadOnlyProperty, AcceptsAGetterInheritedFromABase) {
    Tally tally;
    EXPECT_EQ(tally.Count.get(), 5);
}

}  // namespace
