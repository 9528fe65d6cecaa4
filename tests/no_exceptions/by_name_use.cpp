// Built with -fno-exceptions -fno-rtti: a described owner is listed, shown
// and reached by name, and every refused access reports its status, with
// no exception to throw.

#include "valdoran/show.hpp"
#include "valdoran/text_access.hpp"

#include <sstream>
#include <string>

#include "../case_report.hpp"
#include "../described_owners.hpp"

namespace {

using case_report::Case;
using described_test::Panel;
using valdoran::access_status;

// A small owner with value properties only, so the shown text depends on nothing but these two
// initial values.
struct Shown {
    valdoran::Property<int> Count{3};
    valdoran::Property<std::string> Name{std::string("hall")};
    VALDORAN_DESCRIBE(Shown, Count, Name);
};

std::string text(access_status status) { return std::string(valdoran::to_string(status)); }

}  // namespace

int main() {
    Panel panel;
    std::string read;
    int pin = 0;
    std::ostringstream shown;
    // The temporary lives until the end of this full statement, so the streaming must happen here
    // and not through a stored result of show().
    shown << valdoran::show(Shown{});

    // Initializers run from top to bottom, and later rows rely on earlier ones. Only the first
    // write reaches the owner, so the pin is 42 and the log holds a single "set_pin;": the refused
    // "4 2" never called the setter. Refusals are compared with the text of the expected status,
    // so these rows check which status came back, not its wording.
    const Case cases[] = {
        {"write_text", text(valdoran::write_text(panel, "Pin", "42")), "ok"},
        {"write_text of a bad value", text(valdoran::write_text(panel, "Pin", "4 2")),
         text(access_status::bad_value)},
        {"write_text of a read-only property", text(valdoran::write_text(panel, "Serial", "1")),
         text(access_status::read_only)},
        {"write of an unknown name", text(valdoran::write(panel, "Pins", 1)),
         text(access_status::unknown_name)},
        {"read_text", text(valdoran::read_text(panel, "Mode", read)) + " " + read, "ok auto"},
        {"read of a write-only property", text(valdoran::read(panel, "Pin", pin)),
         text(access_status::write_only)},
        {"what reached the owner", std::to_string(panel.pin()) + " " + panel.log, "42 set_pin;"},
        {"show", shown.str(), R"({Count: 3, Name: "hall"})"},
    };
    return case_report::failures_in(cases) == 0 ? 0 : 1;
}
