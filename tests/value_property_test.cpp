#include "valdoran/property.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using valdoran::Property;

TEST(ValueProperty, StartsValueInitialised) {
    EXPECT_EQ(Property<std::string>{}.get(), "");
    EXPECT_EQ(Property<long>{}.get(), 0L);
    EXPECT_EQ(Property<double>{}.get(), 0.0);
}

TEST(ValueProperty, SetReturnsTheHeldValueAndGetSeesIt) {
    Property<std::string> name;
    EXPECT_EQ(name.set("Dottie Marmoset"), "Dottie Marmoset");
    EXPECT_EQ(name.get(), "Dottie Marmoset");
    EXPECT_EQ(name.set(""), "");
    EXPECT_EQ(name.get(), "");

    Property<long> id;
    EXPECT_EQ(id.set(-12345678), -12345678);
    EXPECT_EQ(id.get(), -12345678);
}

TEST(ValueProperty, GetHandsOutACopy) {
    Property<std::string> name;
    name.set("kept");
    std::string copy = name.get();
    copy += " changed";
    EXPECT_EQ(name.get(), "kept");
}

// Doubles what it stores and reports reads, so that every route into the
// value property can be told apart from the base's own operations.
class DoublingProperty : public Property<long> {
public:
    using Property<long>::operator=;

    long get() const override {
        ++reads;
        return Property<long>::get();
    }
    long set(const long& value) override { return Property<long>::set(value * 2); }

    mutable int reads = 0;
};

TEST(ValueProperty, OverridesAreReachedThroughABaseReference) {
    DoublingProperty derived;
    Property<long>& base = derived;

    EXPECT_EQ(base.set(21), 42);
    EXPECT_EQ(base.get(), 42);
    EXPECT_EQ(derived.reads, 1);
}

TEST(ValueProperty, ShorthandsGoThroughTheVirtualOperations) {
    DoublingProperty derived;
    Property<long>& base = derived;

    base = 5;
    const long read = base;
    EXPECT_EQ(read, 10);

    std::ostringstream out;
    out << base;
    EXPECT_EQ(out.str(), "10");
    EXPECT_EQ(derived.reads, 2);
}

TEST(ValueProperty, StreamsStringValues) {
    Property<std::string> name;
    name = std::string("Dottie");
    std::ostringstream out;
    out << name << '|' << name;
    EXPECT_EQ(out.str(), "Dottie|Dottie");
}

TEST(ValueProperty, CopyTakesTheValueAndAssignmentGoesThroughSet) {
    Property<long> source;
    source = 7;

    DoublingProperty copy_target;
    copy_target = source;  // through DoublingProperty::set
    EXPECT_EQ(copy_target.get(), 14);

    Property<long> copied(source);
    source = 8;
    EXPECT_EQ(copied.get(), 7);
}

}  // namespace
