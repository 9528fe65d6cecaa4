// A user's own class declaring one property of every kind, built the way a
// consumer builds against the installed or embedded library.

#include <valdoran/properties.hpp>

#include <iostream>
#include <sstream>
#include <string>

// Each accessor is private and reached from outside only through the public property that names it
// as a template argument, apart from current_target, which lets a test see what the write-only
// Target stored. main writes through the properties, then reads them back through a const
// reference.
class Thermostat {
    double target() const { return my_target; }
    void set_target(double value) { my_target = value; }
    std::string mode() const { return my_mode; }
    std::string set_mode(const std::string& value) {
        // An empty mode is stored as "off", so the assignment of an empty string in main reads
        // back as "off".
        my_mode = value.empty() ? "off" : value;
        return my_mode;
    }
    long reading() const { return my_reading; }

    double my_target = 20.5;
    std::string my_mode = "auto";
    long my_reading = 19;

public:
    // Room and Visits take no owner pointer, unlike the three below: they hold their own values.
    valdoran::Property<std::string> Room;
    valdoran::Property<unsigned short> Visits;
    valdoran::ROProperty<long, Thermostat, &Thermostat::reading> Reading{this};
    valdoran::WOProperty<double, Thermostat, &Thermostat::set_target> Target{this};
    valdoran::RWProperty<std::string, Thermostat, &Thermostat::mode, &Thermostat::set_mode> Mode{
        this};

    double current_target() const { return target(); }
};

int main() {
    Thermostat thermostat;
    thermostat.Room = std::string("hall");
    thermostat.Target = 21.0;
    thermostat.Mode = std::string();
    thermostat.Visits += 2;  // small integer arithmetic, warning-free
    ++thermostat.Visits;
    thermostat.Room += "way";

    const Thermostat& view = thermostat;
    std::ostringstream out;
    out << view.Room << ' ' << view.Reading << ' ' << view.Mode << ' ' << view.current_target();
    // "hall" plus "way", the untouched reading 19, the empty mode turned into "off", and 21.0,
    // which a stream prints as 21 by default.
    const std::string expected = "hallway 19 off 21";
    const long reading = view.Reading;
    const bool compared = view.Mode == "off" && view.Reading < 20 && 3 == view.Visits &&
                          view.Room != std::string("hall");
    if (out.str() != expected || reading != 19 || !compared) {
        std::cerr << "got '" << out.str() << "', expected '" << expected << "'\n";
        return 1;
    }
    return 0;
}
