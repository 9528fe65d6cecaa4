// The described owners that the tests of descriptions, of access by name
// and of showing share: one with a property of every kind, some private,
// that logs each setter it runs, so that a test sees which writes reached
// the owner.

#ifndef VALDORAN_TESTS_DESCRIBED_OWNERS_HPP
#define VALDORAN_TESTS_DESCRIBED_OWNERS_HPP

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

#include <string>
#include <utility>
#include <vector>

namespace described_test {

/// A value property whose `set` keeps the value within 0 to 100, so that
/// what reaches a derived class's override shows.
class Percent : public valdoran::Property<int> {
public:
    using valdoran::Property<int>::Property;
    using valdoran::Property<int>::operator=;
    int set(const int& value) override {
        my_value = value < 0 ? 0 : (value > 100 ? 100 : value);
        return my_value;
    }
};

class Panel {
    long reading() const { return my_reading; }
    void set_secret(std::string value) {
        log += "set_secret;";
        my_secret = std::move(value);
    }
    std::string mode() const { return my_mode; }
    std::string set_mode(const std::string& value) {
        log += "set_mode;";
        my_mode = value;
        return my_mode;
    }
    int serial() const { return my_serial; }
    void set_pin(int value) {
        log += "set_pin;";
        my_pin = value;
    }
    double ratio() const { return my_ratio; }
    void set_ratio(double value) {
        log += "set_ratio;";
        my_ratio = value;
    }

    long my_reading = 19;
    std::string my_secret;
    std::string my_mode = "auto";
    int my_serial = 7;
    int my_pin = 0;
    double my_ratio = 0.5;

    // Private, and described all the same.
    VALDORAN_RO(Panel, Reading, reading);

public:
    /// The setters that ran, in order.
    std::string log;

    VALDORAN_WO(Panel, Secret, set_secret);
    VALDORAN_RW(Panel, Mode, mode, set_mode);
    valdoran::ROProperty<int, Panel, &Panel::serial> Serial{this};
    valdoran::WOProperty<int, Panel, &Panel::set_pin> Pin{this};
    valdoran::RWProperty<double, Panel, &Panel::ratio, &Panel::set_ratio> Ratio{this};
    valdoran::Property<bool> Lit;
    Percent Level{50};
    valdoran::Property<std::vector<int>> Marks{std::vector<int>{1, 2}};

    /// What the write-only properties wrote.
    std::string secret() const { return my_secret; }
    int pin() const { return my_pin; }

    VALDORAN_DESCRIBE(Panel, Reading, Secret, Mode, Serial, Pin, Ratio, Lit, Level, Marks);
};

}  // namespace described_test

#endif  // VALDORAN_TESTS_DESCRIBED_OWNERS_HPP
