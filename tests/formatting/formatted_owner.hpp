// The owner both formatting tests format: one property of every readable
// kind, a value property whose derived class overrides `get`, a write-only
// property that must not format, and indexed properties of both families;
// and how the tests report.

#ifndef VALDORAN_TESTS_FORMATTED_OWNER_HPP
#define VALDORAN_TESTS_FORMATTED_OWNER_HPP

#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

#include <string>

#include "../case_report.hpp"

namespace formatting_test {

using case_report::Case;
using case_report::failures_in;

// Formatting must go through the virtual `get`, as every other read does.
class Shouting : public valdoran::Property<std::string> {
public:
    using valdoran::Property<std::string>::operator=;
    [[nodiscard]] std::string get() const override { return my_value + "!"; }
};

class Owner {
    long count() const { return my_count; }
    void set_ratio(double value) { my_ratio = value; }
    std::string name() const { return my_name; }
    std::string set_name(const std::string& value) {
        my_name = value;
        return my_name;
    }
    long code(int offset) const { return my_count + offset; }
    std::string tag(int index) const { return index == 0 ? my_name : "?"; }

    long my_count = 42;
    double my_ratio = 0;
    std::string my_name = "hall";

public:
    valdoran::Property<double> Level;
    Shouting Greeting;
    valdoran::ROProperty<long, Owner, &Owner::count> Count{this};
    valdoran::RWProperty<std::string, Owner, &Owner::name, &Owner::set_name> Name{this};
    valdoran::WOProperty<double, Owner, &Owner::set_ratio> Ratio{this};
    VALDORAN_RO(Owner, Code, code);
    valdoran::ROProperty<std::string, Owner, &Owner::tag> Tag{this};

    Owner() {
        Level = 2.5;
        Greeting = std::string("hi");
    }
};

}  // namespace formatting_test

#endif  // VALDORAN_TESTS_FORMATTED_OWNER_HPP
