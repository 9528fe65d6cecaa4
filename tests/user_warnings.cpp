// A user's unit with every kind of property, compiled with the warnings a
// user's own build may add: none of them may fire inside the library.

#include "valdoran/properties.hpp"

#include <string>

namespace {

class Dial {
    [[nodiscard]] int level() const { return my_level; }
    void set_level(int value) { my_level = value; }
    [[nodiscard]] std::string label() const { return my_label; }
    void relabel(const std::string& value) { my_label = value; }

    int my_level = 1;
    std::string my_label = "dial";

public:
    valdoran::Property<std::string> Name{std::string("dial")};
    valdoran::Property<int> Count;
    valdoran::ROProperty<int, Dial, &Dial::level> Reading{this};
    valdoran::WOProperty<int, Dial, &Dial::set_level> Target{this};
    valdoran::RWProperty<std::string, Dial, &Dial::label, &Dial::relabel> Label{this};
    VALDORAN_RO(Dial, EmbeddedReading, level);
    VALDORAN_WO(Dial, EmbeddedTarget, set_level);
    VALDORAN_RW(Dial, EmbeddedLabel, label, relabel);
};

}  // namespace

int main() {
    Dial dial;
    dial.Count += 2;
    dial.Target = dial.Count + 1;
    dial.EmbeddedTarget = dial.Reading + dial.EmbeddedReading;
    dial.Label += "!";
    dial.EmbeddedLabel = dial.Name.get() + dial.Label.get();
    return dial.EmbeddedLabel == "dialdial!" ? 0 : 1;
}
