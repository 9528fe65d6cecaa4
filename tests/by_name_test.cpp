// Properties found by name at run time, typed and as text: what each access
// reports and writes, and that an access that is not `ok` calls no setter
// and leaves the owner, and what it reads into, as they were.

#include "valdoran/text_access.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "described_owners.hpp"

namespace {

using described_test::Panel;
using valdoran::access_status;

// What a panel holds, the setters it ran included.
std::string state_of(const Panel& panel) {
    // Booleans print as words, and `Marks` as its size because a vector has no `<<`. The
    // write-only values come from `secret()` and `pin()`, since their properties cannot be read.
    std::ostringstream out;
    out << std::boolalpha << "Mode=" << panel.Mode.get() << " Ratio=" << panel.Ratio.get()
        << " Lit=" << panel.Lit.get() << " Level=" << panel.Level.get()
        << " Marks=" << panel.Marks.get().size() << " secret=" << panel.secret()
        << " pin=" << panel.pin() << " log=" << panel.log;
    return out.str();
}

// Its log is empty, so a comparison with this text also catches a logging setter that ran without
// changing a value.
const std::string untouched = state_of(Panel{});

// The status of an access on a fresh panel, and the panel after it.
template <typename Access>
std::string after(Access access) {
    Panel panel;
    // The access is a statement of its own: inside the expression below, nothing would order it
    // before `state_of`.
    const access_status status = access(panel);
    return std::string(valdoran::to_string(status)) + " | " + state_of(panel);
}

std::string refused(access_status status) {
    return std::string(valdoran::to_string(status)) + " | " + untouched;
}

// `got` is filled while the list of cases is built, so every access in a list has run before its
// first comparison.
struct Expected {
    const char* what;
    std::string got;
    std::string expected;
};

void expect_all(const std::vector<Expected>& cases) {
    for (const Expected& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
}

const std::string ok = std::string(valdoran::to_string(access_status::ok)) + " | ";

// The literal "yes" would convert to bool in plain C++, as a non-null pointer, yet it is refused.
// `Level` takes 150 and holds 100 with status `ok`, so `ok` reports that the set ran, not that the
// value was kept as given. Neither `Level` nor `Marks` adds to the log, so an empty log in those
// rows does not mean a refusal.
TEST(ByName, WriteConvertsAsAnAssignmentWouldAndRefusesWhatItCannot) {
    expect_all({
        {"int to int", after([](Panel& p) { return valdoran::write(p, "Pin", 5); }),
         ok + "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=5 log=set_pin;"},
        {"long to int", after([](Panel& p) { return valdoran::write(p, "Pin", 6L); }),
         ok + "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=6 log=set_pin;"},
        {"literal to string", after([](Panel& p) { return valdoran::write(p, "Mode", "heat"); }),
         ok + "Mode=heat Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=0 log=set_mode;"},
        {"string to write-only",
         after([](Panel& p) { return valdoran::write(p, "Secret", std::string("s")); }),
         ok + "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2 secret=s pin=0 log=set_secret;"},
        {"through a derived set", after([](Panel& p) { return valdoran::write(p, "Level", 150); }),
         ok + "Mode=auto Ratio=0.5 Lit=false Level=100 Marks=2 secret= pin=0 log="},
        {"value property",
         after([](Panel& p) { return valdoran::write(p, "Marks", std::vector<int>{3}); }),
         ok + "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=1 secret= pin=0 log="},
        {"int to double", after([](Panel& p) { return valdoran::write(p, "Ratio", 2); }),
         ok + "Mode=auto Ratio=2 Lit=false Level=50 Marks=2 secret= pin=0 log=set_ratio;"},

        {"text to int", after([](Panel& p) { return valdoran::write(p, "Pin", "5"); }),
         refused(access_status::bad_value)},
        {"int to string", after([](Panel& p) { return valdoran::write(p, "Mode", 5); }),
         refused(access_status::bad_value)},
        {"literal to bool", after([](Panel& p) { return valdoran::write(p, "Lit", "yes"); }),
         refused(access_status::bad_value)},
        {"embedded read-only", after([](Panel& p) { return valdoran::write(p, "Reading", 5); }),
         refused(access_status::read_only)},
        {"owner-pointer read-only", after([](Panel& p) { return valdoran::write(p, "Serial", 5); }),
         refused(access_status::read_only)},
        {"unknown name", after([](Panel& p) { return valdoran::write(p, "Pins", 5); }),
         refused(access_status::unknown_name)},
        {"names are exact", after([](Panel& p) { return valdoran::write(p, "pin", 5); }),
         refused(access_status::unknown_name)},
        {"empty name", after([](Panel& p) { return valdoran::write(p, "", 5); }),
         refused(access_status::unknown_name)},
    });
}

// A read into a destination that says what it read.
template <typename Out>
std::string read_as(std::string_view name, Out start) {
    const Panel panel;
    // `out` begins as a value that the property does not hold, such as -1 or "-". If that value is
    // printed after the status, the read left its destination alone: reading `Pin` gives "the
    // property is write-only -1".
    Out out = start;
    const access_status status = valdoran::read(panel, name, out);
    std::ostringstream text;
    text << valdoran::to_string(status) << " " << out;
    return text.str();
}

// The long that `Reading` gives can initialise a double, hence "ok 19", but not a string, so that
// row is a bad value and keeps "-".
TEST(ByName, ReadConvertsAsAnInitialisationWouldAndLeavesTheDestinationOnFailure) {
    expect_all({
        {"embedded read-only", read_as<long>("Reading", -1), "ok 19"},
        {"embedded read-write", read_as<std::string>("Mode", "-"), "ok auto"},
        {"owner-pointer read-only", read_as<int>("Serial", -1), "ok 7"},
        {"derived value property", read_as<int>("Level", -1), "ok 50"},
        {"long to double", read_as<double>("Reading", -1), "ok 19"},
        {"long to string", read_as<std::string>("Reading", "-"),
         "not a valid value for this property -"},
        {"embedded write-only", read_as<std::string>("Secret", "-"),
         "the property is write-only -"},
        {"owner-pointer write-only", read_as<int>("Pin", -1), "the property is write-only -1"},
        {"unknown name", read_as<int>("Serials", -1), "no property of that name -1"},
    });
    std::vector<int> marks;
    // Checked apart from the table because `read_as` streams its result and a vector has no `<<`.
    EXPECT_EQ(valdoran::read(Panel{}, "Marks", marks), access_status::ok);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

struct TextWrite {
    const char* name;
    std::string_view text;
    access_status status;
    std::string state;  // after the write; the untouched state unless `ok`
};

// Each of the panel's kinds of value, parsed whole or refused.
TEST(ByName, WriteTextParsesTheWholeTextOrWritesNothing) {
    // Numbers may have white space around them, so " -5 " gives -5, but anything left over refuses
    // the text: "80 80", "8080x" and "0x10" all fail. 99999999999 is refused because it exceeds a
    // 32-bit int. Strings are taken as they are, with outer blanks kept, and an empty text is a
    // value for `Mode` though not for `Pin`. For `Lit`, "true" and "1" are accepted, while "2" and
    // "yes" are not.
    const TextWrite cases[] = {
        {"Pin", "8080", access_status::ok,
         "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=8080 log=set_pin;"},
        {"Pin", " -5 ", access_status::ok,
         "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=-5 log=set_pin;"},
        {"Ratio", "\t2.25\n", access_status::ok,
         "Mode=auto Ratio=2.25 Lit=false Level=50 Marks=2 secret= pin=0 log=set_ratio;"},
        {"Mode", "  two words ", access_status::ok,
         "Mode=  two words  Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=0 log=set_mode;"},
        {"Mode", "", access_status::ok,
         "Mode= Ratio=0.5 Lit=false Level=50 Marks=2 secret= pin=0 log=set_mode;"},
        {"Secret", "a=b c", access_status::ok,
         "Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2 secret=a=b c pin=0 log=set_secret;"},
        {"Lit", "true", access_status::ok,
         "Mode=auto Ratio=0.5 Lit=true Level=50 Marks=2 secret= pin=0 log="},
        {"Lit", "1", access_status::ok,
         "Mode=auto Ratio=0.5 Lit=true Level=50 Marks=2 secret= pin=0 log="},
        {"Level", "120", access_status::ok,
         "Mode=auto Ratio=0.5 Lit=false Level=100 Marks=2 secret= pin=0 log="},

        {"Pin", "80 80", access_status::bad_value, untouched},
        {"Pin", "8080x", access_status::bad_value, untouched},
        {"Pin", "0x10", access_status::bad_value, untouched},
        {"Pin", "99999999999", access_status::bad_value, untouched},
        {"Pin", "", access_status::bad_value, untouched},
        {"Pin", "   ", access_status::bad_value, untouched},
        {"Ratio", "2.25.1", access_status::bad_value, untouched},
        {"Lit", "yes", access_status::bad_value, untouched},
        {"Lit", "2", access_status::bad_value, untouched},
        {"Lit", "truest", access_status::bad_value, untouched},
        {"Lit", "t1", access_status::bad_value, untouched},     // no number after a word's start
        {"Marks", "1 2", access_status::bad_value, untouched},  // a vector has no `>>`
        {"Reading", "3", access_status::read_only, untouched},
        {"Serial", "3", access_status::read_only, untouched},
        {"Port", "3", access_status::unknown_name, untouched},
    };
    for (const TextWrite& c : cases) {
        // A new panel per row, so one row's write cannot show up in the next row's state.
        Panel panel;
        EXPECT_EQ(valdoran::write_text(panel, c.name, c.text), c.status)
            << c.name << " = '" << c.text << "'";
        EXPECT_EQ(state_of(panel), c.state) << c.name << " = '" << c.text << "'";
    }
}

// A pointer value would be read through: no text converts to one.
struct Pointing {
    valdoran::Property<char*> Where;
    VALDORAN_DESCRIBE(Pointing, Where);
};

TEST(ByName, WriteTextTakesNoPointer) {
    Pointing pointing;
    // Before C++20, stream extraction into a `char*` stores characters at the address it holds,
    // here null, so the refusal has to come before any extraction is tried.
    EXPECT_EQ(valdoran::write_text(pointing, "Where", "text"), access_status::bad_value);
    EXPECT_EQ(pointing.Where.get(), nullptr);
}

TEST(ByName, WriteTextReadsFalseAsWellAsTrue) {
    for (const std::string_view text : {"false", "0"}) {
        Panel panel;
        // `Lit` starts false, so without this step the check below would pass even if nothing were
        // written.
        panel.Lit = true;
        EXPECT_EQ(valdoran::write_text(panel, "Lit", text), access_status::ok) << text;
        EXPECT_FALSE(panel.Lit.get()) << text;
    }
}

TEST(ByName, ReadTextWritesTheValueAsOutputWouldOrLeavesTheText) {
    Panel panel;
    // Inner and outer blanks show that a string is given whole, neither trimmed nor cut at the
    // first space.
    panel.Mode = " spaced  out ";
    const struct {
        const char* name;
        access_status status;
        const char* text;
    } cases[] = {
        {"Reading", access_status::ok, "19"},         {"Mode", access_status::ok, " spaced  out "},
        {"Serial", access_status::ok, "7"},           {"Ratio", access_status::ok, "0.5"},
        {"Lit", access_status::ok, "false"},          {"Level", access_status::ok, "50"},
        {"Secret", access_status::write_only, "-"},   {"Pin", access_status::write_only, "-"},
        {"Marks", access_status::bad_value, "-"},  // a vector has no `<<`
        {"Levels", access_status::unknown_name, "-"},
    };
    const Panel& view = panel;
    for (const auto& c : cases) {
        // Reset for each row, so "-" afterwards shows that a failed read left the text alone.
        std::string text = "-";
        EXPECT_EQ(valdoran::read_text(view, c.name, text), c.status) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// What read_text gives, write_text takes back.
TEST(ByName, TextRoundTrips) {
    Panel from;
    // These four values differ from a new panel's auto, 0.5, false and 50, so a property that
    // failed to travel shows in the final state. 75 stays under the 100 at which `Level` stops.
    from.Mode = " spaced  out ";
    from.Ratio = 0.25;
    from.Lit = true;
    from.Level = 75;
    Panel to;
    for (const std::string_view name : valdoran::property_names<Panel>()) {
        std::string text;
        // `Secret` and `Pin` are write-only and `Marks` has no text form, so they are skipped here
        // and keep their defaults in `to`.
        if (valdoran::read_text(from, name, text) == access_status::ok) {
            const access_status status = valdoran::write_text(to, name, text);
            // `Reading` and `Serial` can be read but not written, so `read_only` is as good an
            // outcome as `ok`.
            EXPECT_TRUE(status == access_status::ok || status == access_status::read_only) << name;
        }
    }
    // The log shows that `set_mode` and `set_ratio` ran once each, in the order the loop met their
    // names; `Lit` and `Level` leave no entry.
    EXPECT_EQ(state_of(to),
              "Mode= spaced  out  Ratio=0.25 Lit=true Level=75 Marks=2 secret= pin=0 "
              "log=set_mode;set_ratio;");
}

// A setter that throws has refused the value.
class Strict {
    int limit() const { return my_limit; }
    void set_limit(int value) {
        // Both checks come before the assignment, so a throw leaves `my_limit` at its earlier
        // value.
        if (value < 0) {
            throw std::out_of_range("negative limit");
        }
        if (value == 13) {
            throw 13;  // not a std::exception
        }
        my_limit = value;
    }
    int my_limit = 1;

public:
    VALDORAN_RW(Strict, Limit, limit, set_limit);
    VALDORAN_DESCRIBE(Strict, Limit);
};

TEST(ByName, ASetterThatThrowsRefusesTheValue) {
    Strict strict;
    // The text parses as a number; it is the setter's exception that turns the access into
    // `bad_value`.
    EXPECT_EQ(valdoran::write_text(strict, "Limit", "-1"), access_status::bad_value);
    EXPECT_EQ(valdoran::write(strict, "Limit", -1), access_status::bad_value);
    // 13 makes the setter throw an int, so catching `std::exception` alone in `write` would let it
    // escape.
    EXPECT_EQ(valdoran::write(strict, "Limit", 13), access_status::bad_value);
    EXPECT_EQ(strict.Limit.get(), 1);
    // The same object accepts 4 after three refusals, so a refusal leaves nothing behind that
    // blocks later writes.
    EXPECT_EQ(valdoran::write_text(strict, "Limit", "4"), access_status::ok);
    EXPECT_EQ(strict.Limit.get(), 4);
}

TEST(ByName, EachStatusHasAShortMessageOfItsOwn) {
    // 99 names none of the statuses, so `to_string` needs an answer for values outside the list as
    // well.
    const struct {
        access_status status;
        std::string_view message;
    } cases[] = {
        {access_status::ok, "ok"},
        {access_status::unknown_name, "no property of that name"},
        {access_status::read_only, "the property is read-only"},
        {access_status::write_only, "the property is write-only"},
        {access_status::bad_value, "not a valid value for this property"},
        {static_cast<access_status>(99), "not an access status"},
    };
    std::set<std::string_view> messages;
    for (const auto& c : cases) {
        EXPECT_EQ(valdoran::to_string(c.status), c.message);
        messages.insert(valdoran::to_string(c.status));
    }
    // A set drops duplicates, so two statuses sharing a message would leave fewer entries than the
    // six rows.
    EXPECT_EQ(messages.size(), std::size(cases));
    // Compiles only if `to_string` can be evaluated at compile time.
    static_assert(valdoran::to_string(access_status::ok) == "ok");
}

}  // namespace
