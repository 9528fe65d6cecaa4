// valdoran/doctest.hpp: doctest shows every readable property as its value.

#include "valdoran/doctest.hpp"

#include <doctest/doctest.h>

#include <ostream>  // doctest declares std::ostream only; `<<` of an int needs it whole
#include <string>
#include <vector>

#include "owners.hpp"

using namespace adapters_test;

namespace {

// Values that doctest shows in its own way, not as `<<` writes them: a bool
// as `true`, and a scoped enumeration, which has no `<<`, as its number.
enum class Mode { off, on };

class Switches {
public:
    bool enabled() const { return my_enabled; }
    float ratio() const { return my_ratio; }
    Mode mode() const { return my_mode; }
    void set_enabled(bool value) { my_enabled = value; }
    void set_ratio(float value) { my_ratio = value; }

private:
    bool my_enabled = true;
    float my_ratio = 0.5F;
    Mode my_mode = Mode::on;
};

struct ValueSwitches {
    valdoran::Property<bool> Enabled{true};
    valdoran::Property<float> Ratio{0.5F};
    valdoran::Property<Mode> Setting{Mode::on};
};

struct ReadOnlySwitches : Switches {
    valdoran::ROProperty<bool, ReadOnlySwitches, &Switches::enabled> Enabled{this};
    valdoran::ROProperty<float, ReadOnlySwitches, &Switches::ratio> Ratio{this};
    valdoran::ROProperty<Mode, ReadOnlySwitches, &Switches::mode> Setting{this};
};

struct ReadWriteSwitches : Switches {
    valdoran::RWProperty<bool, ReadWriteSwitches, &Switches::enabled, &Switches::set_enabled>
        Enabled{this};
    valdoran::RWProperty<float, ReadWriteSwitches, &Switches::ratio, &Switches::set_ratio> Ratio{
        this};
    valdoran::ROProperty<Mode, ReadWriteSwitches, &Switches::mode> Setting{this};
};

struct EmbeddedReadOnlySwitches : Switches {
    VALDORAN_RO(EmbeddedReadOnlySwitches, Enabled, enabled);
    VALDORAN_RO(EmbeddedReadOnlySwitches, Ratio, ratio);
    VALDORAN_RO(EmbeddedReadOnlySwitches, Setting, mode);
};

struct EmbeddedReadWriteSwitches : Switches {
    VALDORAN_RW(EmbeddedReadWriteSwitches, Enabled, enabled, set_enabled);
    VALDORAN_RW(EmbeddedReadWriteSwitches, Ratio, ratio, set_ratio);
    VALDORAN_RO(EmbeddedReadWriteSwitches, Setting, mode);
};

template <typename Owner, typename Switches>
void check_shown_as_values(const char* kind) {
    INFO(kind);
    const Owner o;
    CHECK(doctest::toString(o.Count) == doctest::toString(3));
    CHECK(doctest::toString(o.Name) == doctest::toString(std::string("hall")));
    CHECK(doctest::toString(o.Items) == doctest::toString(std::vector<int>{1, 2}));
    const Switches s;
    CHECK(doctest::toString(s.Enabled) == "true");
    CHECK(doctest::toString(s.Ratio) == doctest::toString(0.5F));
    CHECK(doctest::toString(s.Setting) == doctest::toString(Mode::on));
}

}  // namespace

TEST_CASE("A readable property shows as its value") {
    check_shown_as_values<ValueOwner, ValueSwitches>("Property<T>");
    check_shown_as_values<ReadOnlyOwner, ReadOnlySwitches>("ROProperty");
    check_shown_as_values<ReadWriteOwner, ReadWriteSwitches>("RWProperty");
    check_shown_as_values<EmbeddedReadOnlyOwner, EmbeddedReadOnlySwitches>("EmbeddedROProperty");
    check_shown_as_values<EmbeddedReadWriteOwner, EmbeddedReadWriteSwitches>("EmbeddedRWProperty");
}

// A derived class is none of the class templates the adapter specialises:
// doctest shows it through `<<`, which reads it through its own `get`.
TEST_CASE("A class derived from Property<T> shows through its stream operator") {
    const DerivedOwner o;
    CHECK(doctest::toString(o.Count) == "3");
    CHECK(doctest::toString(o.Name) == "hall");
}

TEST_CASE("Assertions take properties on either side") {
    const ReadWriteOwner accessor;
    const EmbeddedReadOnlyOwner embedded;
    CHECK(accessor.Count == 3);
    CHECK(3 == embedded.Count);
    CHECK(accessor.Name == embedded.Name);
    CHECK_FALSE(embedded.Name != "hall");
    CHECK(accessor.Items == std::vector<int>{1, 2});
}

// Fails on purpose: the test run compares what doctest reports
// (doctest_failure.expected). Skipped, so that a plain run passes.
TEST_CASE("A failed comparison of properties shows their values" * doctest::skip()) {
    const EmbeddedReadOnlySwitches embedded;
    const ReadWriteSwitches accessor;
    CHECK(embedded.Enabled == false);
    CHECK(accessor.Ratio == 0.25F);
    CHECK(embedded.Setting == Mode::off);
}
