// A user's unit that takes the library from `import valdoran;`: properties
// of every kind, declared with the macros and with the class templates, in
// the everyday expressions. Most of them on class types whose operators
// are templates or members (strings, durations), which a property reaches
// only through the library's operators: an operator the module forgets is
// not found by argument-dependent lookup, and the expression does not
// compile.

#include <valdoran/described_macros.hpp>
#include <valdoran/embedded_macros.hpp>

#include <array>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "../case_report.hpp"

#if defined(VALDORAN_EXPECT_FORMAT)
#include <format>
#endif

import valdoran;

namespace {

// Owner whose properties cover the read-only, write-only, read-write, indexed and value kinds. The
// accessors and data are private, so code outside reaches them through the properties, except for
// target(), which reads back what the write-only ones stored.
class Thermostat {
    long reading() const { return my_reading; }
    void set_target(double value) { my_target = value; }
    std::string mode() const { return my_mode; }
    std::string set_mode(const std::string& value) {
        // An empty mode is stored as "off". Returning my_mode rather than the argument hands back
        // the value really kept.
        my_mode = value.empty() ? "off" : value;
        return my_mode;
    }
    int level() const { return my_level; }
    void set_level(int value) { my_level = value; }
    // The getter returns a const reference and the setter takes its argument by value, yet both
    // serve a property of plain std::string.
    const std::string& room() const { return my_room; }
    void set_room(std::string value) { my_room = std::move(value); }
    // The index must be 0 or 1, since std::array's operator[] makes no range check.
    int zone(int index) const { return my_zones[static_cast<unsigned>(index)]; }
    void set_zone(int index, int value) { my_zones[static_cast<unsigned>(index)] = value; }

    long my_reading = 19;
    double my_target = 20.5;
    std::string my_mode = "auto";
    int my_level = 3;
    std::string my_room = "hall";
    std::array<int, 2> my_zones{10, 20};

public:
    VALDORAN_RO(Thermostat, Reading, reading);
    VALDORAN_WO(Thermostat, Target, set_target);
    VALDORAN_RW(Thermostat, Mode, mode, set_mode);
    VALDORAN_RW(Thermostat, Zone, zone, set_zone);
    // This has to come before Level, whose type below names valdoran_place_Level.
    VALDORAN_PLACE(Thermostat, Level);
    [[no_unique_address]] valdoran::EmbeddedRWProperty<int, Thermostat, &Thermostat::level,
                                                       &Thermostat::set_level, valdoran_place_Level>
        Level;

    // Sensor and Goal run the same accessors as Reading and Target, so a write through Goal
    // replaces what Target wrote. Each is given this to reach its owner.
    valdoran::ROProperty<long, Thermostat, &Thermostat::reading> Sensor{this};
    valdoran::WOProperty<double, Thermostat, &Thermostat::set_target> Goal{this};
    valdoran::RWProperty<std::string, Thermostat, &Thermostat::room, &Thermostat::set_room> Room{
        this};
    valdoran::Property<unsigned short> Visits;
    valdoran::Property<std::chrono::seconds> Delay{std::chrono::seconds{5}};

    [[nodiscard]] double target() const { return my_target; }

    // The order here is the order in which for_each_property and show go through the properties.
    // Level, Zone, Sensor, Goal and Delay are left out, so they appear in neither result.
    VALDORAN_DESCRIBE(Thermostat, Reading, Target, Mode, Room, Visits);
};

// Keeps its value within 0 to 100, through the virtual operations.
class Percent : public valdoran::Property<int> {
public:
    using valdoran::Property<int>::Property;
    using valdoran::Property<int>::operator=;

    [[nodiscard]] int get() const override { return my_value; }
    int set(const int& value) override {
        // Clamps before storing: 120 becomes 100 and -3 becomes 0.
        my_value = value < 0 ? 0 : (value > 100 ? 100 : value);
        return my_value;
    }
};

// Formats through operator<< with default stream settings, so 21.0 gives "21" and a bool gives "1"
// or "0".
template <typename T>
std::string text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

int main() {
    using namespace std::chrono_literals;
    Thermostat thermostat;
    Thermostat other;
    // Reads through this reference also check that the properties can be read on a const owner.
    const Thermostat& view = thermostat;

    thermostat.Target = 21.0;
    // Saved now because the write to Goal on the next line changes the same my_target.
    const std::string target_after_write = text(view.target());
    thermostat.Goal = 22.5;
    thermostat.Mode = "";
    thermostat.Room += "way";
    ++thermostat.Visits;
    thermostat.Visits += 2;
    thermostat.Delay *= 2;
    // Postfix ++ yields the old value, 3, and leaves 4; the multiplication then makes it 16, until
    // the stream read below replaces it with 7.
    const int level_before = thermostat.Level++;
    thermostat.Level *= 4;
    other.Mode = "eco";
    using std::swap;
    // Mode was written as "" and so holds "off"; after the swap thermostat has "eco" and other has
    // "off".
    swap(thermostat.Mode, other.Mode);
    std::istringstream in("7 attic");
    in >> thermostat.Level >> other.Room;

    // Made without an owner, so get() throws until bind() supplies one.
    decltype(Thermostat::Sensor) unbound;
    std::string unbound_message;
    try {
        (void)unbound.get();
    } catch (const std::logic_error& error) {
        unbound_message = error.what();
    }
    unbound.bind(&other);

    thermostat.Zone[1] = 5;
    // Reads 5 and adds element 0, which is still 10, so element 1 ends at 15.
    thermostat.Zone[1] += thermostat.Zone[0];

    // A fresh owner, so the whole-object output shows the initial values except for Visits.
    Thermostat described;
    std::string listed;
    valdoran::for_each_property(described, [&listed](std::string_view name, auto& property) {
        // Adds "+" for a readable property and "-" for one that is not, so Target is listed as
        // "Target-".
        listed += std::string(name) + (valdoran::is_readable_v<decltype(property)> ? "+" : "-");
    });
    const valdoran::access_status port_written = valdoran::write_text(described, "Visits", "8");
    // A refused write is reported through the returned status, and Reading stays 19.
    const valdoran::access_status read_only = valdoran::write(described, "Reading", 5L);

    Percent percent{50};
    percent = 120;
    // Starts from the clamped 100, not from 120, and so leaves 95.
    percent -= 5;
    // Assigning through the base reference still has to reach Percent::set, which turns -3 into 0.
    valdoran::Property<int>& percent_base = percent;

    // The rows are evaluated after all the writes above, so they see final values: Reading * 2 -
    // Level is 19 * 2 - 7 = 31, and Delay is 10 seconds, giving "-10" and "11" side by side.
    const case_report::Case cases[] = {
        {"RO macro read", text(view.Reading), "19"},
        {"WO macro write", target_after_write, "21"},
        {"WO template write", text(view.target()), "22.5"},
        {"RW macro after swap", text(view.Mode), "eco"},
        {"RW macro swapped into the other owner", text(other.Mode), "off"},
        {"RW class template by hand, postfix", text(level_before), "3"},
        {"RW class template read from a stream", text(view.Level), "7"},
        {"RW owner-pointer +=", text(view.Room), "hallway"},
        {"RW owner-pointer read from a stream", text(other.Room), "attic"},
        {"value property ++ and +=", text(view.Visits), "3"},
        {"RO owner-pointer, value on the left", text(20 > view.Sensor), "1"},
        {"comparison of two properties", text(view.Sensor == other.Reading), "1"},
        {"string on the left", "Dear " + view.Room, "Dear hallway"},
        {"arithmetic", text(view.Reading * 2 - view.Level), "31"},
        {"duration operators", text((-view.Delay).count()) + text((view.Delay + 1s).count()),
         "-1011"},
        {"duration comparisons", text(view.Delay < 11s) + text(12s <= view.Delay), "10"},
        {"unary operators", text(-view.Level) + text(!view.Level) + text(~view.Visits), "-70-4"},
        {"member access and subscript", text(view.Room->size()) + view.Mode[1], "7c"},
        {"explicit conversion", text(static_cast<int>(view.Reading) + 1), "20"},
        {"unbound, then bound", unbound_message + " " + text(unbound.get()),
         "ERROR: Invalid use of the class ROProperty, my_object is not initialized. 19"},
        {"indexed property", text(view.Zone[1].get()) + " " + text(view.Zone[0] < view.Zone[1]),
         "15 1"},
        {"description listed", listed, "Reading+Target-Mode+Room+Visits+"},
        {"by name",
         std::string(valdoran::to_string(port_written)) + ", " +
             std::string(valdoran::to_string(read_only)),
         "ok, the property is read-only"},
        {"shown whole", text(valdoran::show(described)),
         "{Reading: 19, Target: <write-only>, Mode: \"auto\", Room: \"hall\", Visits: 8}"},
        {"derived value property", text(percent_base) + " " + text(percent_base = -3), "95 0"},
#if defined(VALDORAN_EXPECT_FORMAT)
        {"std::format", std::format("[{}] [{:>6}] [{:#x}]", view.Room, view.Reading, view.Level),
         "[hallway] [    19] [0x7]"},
#endif
    };
    return case_report::failures_in(cases) == 0 ? 0 : 1;
}
