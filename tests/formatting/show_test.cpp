// valdoran::show prints a described owner whole: each property by name, in
// the order of its description, strings quoted, write-only properties
// marked, described values nested; and std::format and {fmt} take it as a
// string, where they are built (VALDORAN_TEST_WITH_STD_FORMAT,
// VALDORAN_TEST_WITH_FMT).

#include "valdoran/show.hpp"

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "../case_report.hpp"

#if defined(VALDORAN_TEST_WITH_FMT)
#include "valdoran/fmt.hpp"

#include <fmt/format.h>
#endif

#if defined(VALDORAN_TEST_WITH_STD_FORMAT)
#include "valdoran/std_format.hpp"

#if !defined(__cpp_lib_format)
#error "the build has <format>, so valdoran/std_format.hpp must have its formatter"
#endif
#include <format>
#endif

namespace {

using case_report::Case;

// The owner whose properties all come from the macros: one read-only, one read-write and one
// write-only. Mode is changed midway through the cases in main, so the text expected of a
// thermostat depends on where its row stands.
class Thermostat {
    long reading() const { return my_reading; }
    std::string mode() const { return my_mode; }
    void set_mode(std::string value) { my_mode = std::move(value); }
    void set_secret(const std::string& value) { my_secret = value; }

    long my_reading = 19;
    std::string my_mode = "auto";
    std::string my_secret;

public:
    VALDORAN_RO(Thermostat, Reading, reading);
    VALDORAN_RW(Thermostat, Mode, mode, set_mode);
    VALDORAN_WO(Thermostat, Secret, set_secret);
    // The order of the names here is the order of the printed text, so reordering them changes the
    // strings expected in main.
    VALDORAN_DESCRIBE(Thermostat, Reading, Mode, Secret);
};

// Reads go through a derived class's get, as every other read does.
class Shouting : public valdoran::Property<std::string> {
public:
    using valdoran::Property<std::string>::Property;
    // Adds the mark on reading only: my_value stays "hey" while the printed text is "hey!".
    [[nodiscard]] std::string get() const override { return my_value + "!"; }
};

struct Point {
    // These defaults are what a Point{} prints, and also what Gadget's Where prints, as it is
    // given no value of its own.
    valdoran::Property<int> X{1};
    valdoran::Property<int> Y{-2};
    VALDORAN_DESCRIBE(Point, X, Y);
};

// Every kind, and each way a value is written.
class Gadget {
    // The value is three characters, t, a backslash and 1. Printing doubles the backslash, as it
    // puts one before each quote in Quote. The view is of a literal, so it outlives the call.
    std::string_view tag() const { return "t\\1"; }
    char grade() const { return 'b'; }
    void set_code(int value) { my_code = value; }
    int my_code = 0;

public:
    valdoran::Property<bool> On{true};
    valdoran::Property<double> Ratio{0.25};
    valdoran::Property<std::string> Quote{std::string("say \"hi\"")};
    Shouting Greeting{std::string("hey")};
    valdoran::ROProperty<std::string_view, Gadget, &Gadget::tag> Tag{this};
    valdoran::ROProperty<char, Gadget, &Gadget::grade> Grade{this};
    valdoran::WOProperty<int, Gadget, &Gadget::set_code> Code{this};
    valdoran::Property<Point> Where;
    VALDORAN_DESCRIBE(Gadget, On, Ratio, Quote, Greeting, Tag, Grade, Code, Where);
};

// The bar goes into the same stream after the owner, so stray text at the end would show up before
// it in a comparison.
template <typename Owner>
std::string printed(const Owner& owner) {
    std::ostringstream out;
    out << valdoran::show(owner) << '|';
    return out.str();
}

}  // namespace

int main() {
    Thermostat thermostat;
    // Being const, it also checks that printing needs no more than const access to the owner.
    const Gadget gadget;
    // Raw literals keep backslashes as written, so this is the output character for character; the
    // two adjacent pieces join into one string.
    const std::string gadget_text =
        R"({On: true, Ratio: 0.25, Quote: "say \"hi\"", Greeting: "hey!", Tag: "t\\1", )"
        R"(Grade: 'b', Code: <write-only>, Where: {X: 1, Y: -2}})";

    // Braced initialisers are evaluated from left to right, and the rows rely on it: the first
    // prints Mode as "auto", a later one assigns "off" before printing, and the format rows after
    // it expect "off". The width rows pad the 13 characters of a Point to 18, which adds five
    // spaces.
    const Case cases[] = {
        {"each embedded kind", printed(thermostat),
         R"({Reading: 19, Mode: "auto", Secret: <write-only>}|)"},
        {"every value", printed(gadget), gadget_text + "|"},
        {"as a string", valdoran::to_string(valdoran::show(gadget)), gadget_text},
        {"read when printed", (thermostat.Mode = "off", printed(thermostat)),
         R"({Reading: 19, Mode: "off", Secret: <write-only>}|)"},
#if defined(VALDORAN_TEST_WITH_STD_FORMAT)
        {"std::format", std::format("{}", valdoran::show(thermostat)),
         R"({Reading: 19, Mode: "off", Secret: <write-only>})"},
        {"std::format with a width", std::format("[{:>18}]", valdoran::show(Point{})),
         "[     {X: 1, Y: -2}]"},
#endif
#if defined(VALDORAN_TEST_WITH_FMT)
        {"{fmt}", fmt::format("{}", valdoran::show(thermostat)),
         R"({Reading: 19, Mode: "off", Secret: <write-only>})"},
        {"{fmt} with a width", fmt::format("[{:<18}]", valdoran::show(Point{})),
         "[{X: 1, Y: -2}     ]"},
#endif
    };
    // Any failed row turns into exit status 1.
    return case_report::failures_in(cases) == 0 ? 0 : 1;
}
