#include "valdoran/property.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using valdoran::Property;

TEST(ValueProperty, StartsValueInitialised) {
    EXPECT_EQ(Property<std::string>{}.get(), "");
    EXPECT_EQ(Property<long>{}.get(), 0L);
    EXPECT_EQ(Property<double>{}.get(), 0.0);
}

TEST(ValueProperty, IsValueInitialisedWhereItsOwnerIsNot) {
    // Default-initialised over bytes that are not zero, as a member of an
    // owner without a constructor would be.
    alignas(Property<long>) unsigned char storage[sizeof(Property<long>)];
    std::memset(storage, 0xA5, sizeof storage);
    auto* made = ::new (static_cast<void*>(storage)) Property<long>;
    EXPECT_EQ(made->get(), 0L);
    static_assert(std::is_trivially_destructible_v<Property<long>>, "nothing to destroy");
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

    EXPECT_EQ(base = 5, 10) << "what the override's set returned";
    const long read = base;
    EXPECT_EQ(read, 10);

    std::ostringstream out;
    out << base;
    EXPECT_EQ(out.str(), "10");
    EXPECT_EQ(derived.reads, 2);
}

// Converts to every type, as a JSON value does: a whole property too.
struct ConvertsToAnything {
    template <typename U>
    operator U() const {  // NOLINT(google-explicit-constructor)
        return U(21);
    }
};

TEST(ValueProperty, TakesAValueThatConvertsToEveryTypeAsItsValue) {
    DoublingProperty derived;
    Property<long>& base = derived;

    EXPECT_EQ(base = ConvertsToAnything{}, 42);
    derived = ConvertsToAnything{};
    EXPECT_EQ(derived.get(), 42);
}

TEST(ValueProperty, StreamsStringValues) {
    Property<std::string> name;
    name = std::string("Dottie");
    std::ostringstream out;
    out << name << '|' << name;
    EXPECT_EQ(out.str(), "Dottie|Dottie");
}

TEST(ValueProperty, StartsWithTheValueItIsGiven) {
    const Property<int> port{8080};
    EXPECT_EQ(port.get(), 8080);
    const Property<std::string> name{"hall"};
    EXPECT_EQ(name.get(), "hall");

    class Port : public Property<int> {
    public:
        using Property<int>::Property;
    };
    EXPECT_EQ(Port{443}.get(), 443);
    EXPECT_EQ(Port{}.get(), 0);
}

// A value property with state of its own: a range that `set` clamps to.
// Assigning a whole Slider must copy that state with the value, and call
// no `set`, which would clamp the new value to the old range.
class Slider final : public Property<int> {
public:
    using Property<int>::operator=;
    Slider(int low, int high, int value) : my_low(low), my_high(high) { Slider::set(value); }

    int set(const int& value) override {
        ++sets;
        return Property<int>::set(value < my_low ? my_low : (value > my_high ? my_high : value));
    }
    [[nodiscard]] int get() const override {
        ++gets;
        return Property<int>::get();
    }

    int my_low;
    int my_high;
    int sets = 0;
    mutable int gets = 0;
};

TEST(ValueProperty, AssigningAWholePropertyCopiesItAndCallsNoOperation) {
    Slider small(0, 10, 5);
    const Slider big(0, 100, 80);
    small = big;
    EXPECT_EQ(small.Property<int>::get(), 80) << "set would clamp to the old range";
    EXPECT_EQ(small.my_high, 100);
    EXPECT_EQ(big.gets, 0) << "nothing read the source through get";

    Slider moved(0, 1, 0);
    moved = Slider(0, 50, 40);
    EXPECT_EQ(moved.Property<int>::get(), 40);
    EXPECT_EQ(moved.my_high, 50);

    // Through `set`, one `.get()` away: clamped to the target's range.
    Slider target(0, 10, 0);
    target = big.get();
    EXPECT_EQ(target.Property<int>::get(), 10);
}

TEST(ValueProperty, ErasingFromAVectorKeepsEveryElementWhole) {
    std::vector<Slider> sliders;
    sliders.emplace_back(0, 10, 5);
    sliders.emplace_back(0, 100, 80);
    sliders.emplace_back(0, 1000, 900);
    sliders.erase(sliders.begin());  // moves each later element down by assignment
    ASSERT_EQ(sliders.size(), 2U);
    EXPECT_EQ(sliders[0].get(), 80);
    EXPECT_EQ(sliders[0].my_high, 100);
    EXPECT_EQ(sliders[1].get(), 900);
}

TEST(ValueProperty, CopiesAreIndependent) {
    Property<long> source{7L};
    Property<long> copied(source);
    source = 8;
    EXPECT_EQ(copied.get(), 7);
}

}  // namespace
