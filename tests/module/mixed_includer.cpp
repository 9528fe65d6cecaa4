// The half of a program that includes the headers; mixed_importer.cpp, the
// other half, imports the module.

#include <valdoran/properties.hpp>

#include <string>

#include "mixed_owner.hpp"

std::string relabel(Crate& crate, const std::string& suffix) {
    crate.Label += suffix;
    return crate.Label;
}

valdoran::Property<int>& heaviest(Crate& first, Crate& second) {
    return first.Weight < second.Weight ? second.Weight : first.Weight;
}
