// The half of a program that imports the module, with an owner and
// functions of the half that includes the headers (mixed_includer.cpp):
// objects cross between the two, and both halves' code runs on them.

#include <valdoran/embedded_macros.hpp>

#include <string>

#include "../case_report.hpp"

import valdoran;

#include "mixed_owner.hpp"

int main() {
    Crate small;
    Crate large;
    large.Weight += 30;
    small.Label = "box";
    const std::string relabelled = relabel(small, "!");
    valdoran::Property<int>& weight = heaviest(small, large);
    weight = 50;

    const case_report::Case cases[] = {
        {"written here, appended there", relabelled, "box!"},
        {"read here after", small.Label.get(), "box!"},
        {"a property handed back", std::to_string(large.Weight), "50"},
        {"compared here", std::to_string(small.Label == "box!" && small.Weight < large.Weight),
         "1"},
    };
    return case_report::failures_in(cases) == 0 ? 0 : 1;
}
