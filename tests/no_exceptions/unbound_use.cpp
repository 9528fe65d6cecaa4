// Built with -fno-exceptions -fno-rtti. With no argument it uses every
// property kind bound, which must simply work; with "read" or "write" it
// uses an unbound read-only or write-only property, which must print the
// property's message and abort.

#include "valdoran/properties.hpp"

#include <cstring>
#include <string>

namespace {

class Lamp {
    int level() const { return my_level; }
    void set_level(int value) { my_level = value; }
    std::string label() const { return my_label; }
    std::string set_label(const std::string& value) {
        my_label = value;
        return my_label;
    }

    int my_level = 3;
    std::string my_label = "desk";

public:
    valdoran::Property<int> Hours;
    valdoran::ROProperty<int, Lamp, &Lamp::level> Level;
    valdoran::WOProperty<int, Lamp, &Lamp::set_level> Dim;
    valdoran::RWProperty<std::string, Lamp, &Lamp::label, &Lamp::set_label> Label{this};

    void bind_all() {
        Level.bind(this);
        Dim.bind(this);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Lamp lamp;
    const char* use = argc > 1 ? argv[1] : "";
    if (std::strcmp(use, "read") == 0) return lamp.Level.get();
    if (std::strcmp(use, "write") == 0) {
        lamp.Dim = 1;
        return 0;
    }

    lamp.bind_all();
    lamp.Dim = 7;
    lamp.Hours += 2;
    lamp.Label = std::string("hall");
    return lamp.Level == 7 && lamp.Hours == 2 && lamp.Label == "hall" ? 0 : 1;
}
