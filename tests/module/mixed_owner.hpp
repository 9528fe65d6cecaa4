// An owner that two units of one program share: one includes the headers,
// the other imports the module, which must declare the same entities (the
// same types, functions and symbols) for the program to be one.

#ifndef VALDORAN_TESTS_MIXED_OWNER_HPP
#define VALDORAN_TESTS_MIXED_OWNER_HPP

#include <string>

class Crate {
    std::string label() const { return my_label; }
    void set_label(const std::string& value) { my_label = value; }

    std::string my_label = "crate";

public:
    VALDORAN_RW(Crate, Label, label, set_label);
    valdoran::Property<int> Weight{12};
};

/// Defined in the unit that includes the headers.
std::string relabel(Crate& crate, const std::string& suffix);
valdoran::Property<int>& heaviest(Crate& first, Crate& second);

#endif  // VALDORAN_TESTS_MIXED_OWNER_HPP
