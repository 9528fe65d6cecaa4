// Properties found by name at run time, typed and as text: what each access
// reports and writes, and that an access that is not `ok` calls no setter
// and leaves the owner, and what it reads into, as they were.

#include "valdoran/show.hpp"
#include "valdoran/text_access.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <limits>
#include <new>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "described_owners.hpp"

namespace {

using described_test::Panel;
using valdoran::access_status;

// What a panel holds, the setters it ran included.
std::string state_of(const Panel& panel) {
    // Reads go through each property's own `get`, while the write-only `Secret` and `Pin` are read
    // from the owner behind them. `Marks` shows only its size, as a vector has no `<<`, so a write
    // that kept two marks of other values would print the same state. `Serial` and `Reading` are
    // not printed.
    std::ostringstream out;
    out << std::boolalpha << "Mode=" << panel.Mode.get() << " Ratio=" << panel.Ratio.get()
        << " Lit=" << panel.Lit.get() << " Level=" << panel.Level.get()
        << " Marks=" << panel.Marks.get().size() << " secret=" << panel.secret()
        << " pin=" << panel.pin() << " log=" << panel.log;
    return out.str();
}

// The state every refused access must leave: `Mode=auto Ratio=0.5 Lit=false Level=50 Marks=2
// secret= pin=0 log=`. Because it is taken from a real panel, it follows a change of the panel's
// defaults, whereas the rows spelled out for `ok` have to be edited by hand.
const std::string untouched = state_of(Panel{});

// The status of an access on a fresh panel, and the panel after it.
template <typename Access>
std::string after(Access access) {
    // A panel per call keeps the log of one row out of the next.
    Panel panel;
    // The access must finish before `state_of` reads the panel, so its status is kept in a local
    // rather than called for inside the expression below.
    const access_status status = access(panel);
    return std::string(valdoran::to_string(status)) + " | " + state_of(panel);
}

// The text that `after` gives when an access is refused with `status`. As the log is part of it, a
// setter that ran and stored the value already there would still differ, by an entry such as
// `set_pin;`.
std::string refused(access_status status) {
    return std::string(valdoran::to_string(status)) + " | " + untouched;
}

// One row of a table whose `got` is computed while the table is being built, so every access has
// run before the first comparison.
struct Expected {
    const char* what;
    std::string got;
    std::string expected;
};

// Uses `EXPECT_EQ` rather than an assertion that stops, so one failing row doesn't hide those
// after it; `what` tells which row it was.
void expect_all(const std::vector<Expected>& cases) {
    for (const Expected& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
}

// The start of an expected text for an access that succeeds; the rows append the full state to it,
// in the order `state_of` prints.
const std::string ok = std::string(valdoran::to_string(access_status::ok)) + " | ";

// Conversions follow the types and don't parse: "5" is refused for the `int` behind `Pin`, which
// `write_text` would take. The literal for `Lit` matters because the language turns any non-null
// pointer into `true`, so a plain assignment rule would have stored "yes" as `true`.
TEST(ByName, WriteConvertsAsAnAssignmentWouldAndRefusesWhatItCannot) {
    // The first group gives the whole state after a write that succeeds, so a change to a second
    // property would show too. `Level` is written 150 and holds 100, since its own `set` limits
    // the value, and the write still reports `ok`. `Level` and `Marks` add nothing to the log;
    // only the accessor setters do.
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
    // Const, so the reads go through what a const owner offers.
    const Panel panel;
    // `start` is what must still be there after a failed read. Choose one that the property
    // doesn't hold: -1 for `Serial`, which reads 7, gives "ok 7" when read and the message
    // followed by -1 when refused.
    Out out = start;
    const access_status status = valdoran::read(panel, name, out);
    std::ostringstream text;
    text << valdoran::to_string(status) << " " << out;
    return text.str();
}

// A number is not formatted into a string here: `Reading` into `std::string` is a bad value,
// though `read_text` gives "19" for it. The row that reads into a `double` prints "19" as well,
// because a stream writes no fraction for a whole value by default.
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
    // `Marks` can't go through `read_as`, which prints its destination, so it is read into a
    // vector of its own. The owner is a temporary that is gone by the next statement; `marks` has
    // to hold its own elements by then.
    std::vector<int> marks;
    EXPECT_EQ(valdoran::read(Panel{}, "Marks", marks), access_status::ok);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

// Status and state are kept apart here, unlike in `Expected`, so that a failure shows which of the
// two was wrong.
struct TextWrite {
    const char* name;
    std::string_view text;
    access_status status;
    std::string state;  // after the write; the untouched state unless `ok`
};

// Each of the panel's kinds of value, parsed whole or refused.
TEST(ByName, WriteTextParsesTheWholeTextOrWritesNothing) {
    // Numbers may have white space around them, so " -5 " gives -5, but anything left over refuses
    // the text: "0x10" stops being decimal at the `x`, and "80 80" has a second number. A string
    // takes its text as it stands, spaces included, so "" is a value for `Mode` and none for
    // `Pin`. "99999999999" is all digits but beyond a 32-bit `int`. `Level` is parsed first and
    // limited afterwards, from 120 to 100.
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
        // Built anew for each row, since the expected states include the log and assume the
        // defaults.
        Panel panel;
        EXPECT_EQ(valdoran::write_text(panel, c.name, c.text), c.status)
            << c.name << " = '" << c.text << "'";
        EXPECT_EQ(state_of(panel), c.state) << c.name << " = '" << c.text << "'";
    }
}

// A pointer value would be read through: no text converts to one.
struct Pointing {
    // Before C++20, `>>` into a `char*` stores characters at the address it holds instead of
    // setting the pointer, so a check for a usable `>>` would not be enough to keep this type out.
    valdoran::Property<char*> Where;
    VALDORAN_DESCRIBE(Pointing, Where);
};

// The refusal must come before any extraction: the pointer is null at the start, so there is no
// storage that characters could go to.
TEST(ByName, WriteTextTakesNoPointer) {
    Pointing pointing;
    EXPECT_EQ(valdoran::write_text(pointing, "Where", "text"), access_status::bad_value);
    EXPECT_EQ(pointing.Where.get(), nullptr);
}

TEST(ByName, WriteTextReadsFalseAsWellAsTrue) {
    for (const std::string_view text : {"false", "0"}) {
        Panel panel;
        // `Lit` is false by default, so it is set first; otherwise a write that did nothing would
        // pass.
        panel.Lit = true;
        EXPECT_EQ(valdoran::write_text(panel, "Lit", text), access_status::ok) << text;
        EXPECT_FALSE(panel.Lit.get()) << text;
    }
}

// `Lit` reads as the word "false" rather than 0, and the spaces in `Mode` are kept at both ends
// and in the middle.
TEST(ByName, ReadTextWritesTheValueAsOutputWouldOrLeavesTheText) {
    Panel panel;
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
    // Reads go through a const reference, so every row shows what a const owner gives.
    const Panel& view = panel;
    for (const auto& c : cases) {
        // Stands for text the caller already had: a refused read must leave the "-" and not clear
        // it.
        std::string text = "-";
        EXPECT_EQ(valdoran::read_text(view, c.name, text), c.status) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// What read_text gives, write_text takes back.
TEST(ByName, TextRoundTrips) {
    // Each value set here differs from the default, so one that failed to travel would show in
    // `to`. 75 is within the range of `Level`; a value such as 150 would be limited at the
    // assignment, before any text was made.
    Panel from;
    from.Mode = " spaced  out ";
    from.Ratio = 0.25;
    from.Lit = true;
    from.Level = 75;
    Panel to;
    for (const std::string_view name : valdoran::property_names<Panel>()) {
        std::string text;
        // Decides by status which properties take part: `Secret` and `Pin` can't be read and
        // `Marks` has no text, so they are skipped. `Reading` and `Serial` do give text, and the
        // write then answers `read_only`, which is why that status is accepted below.
        if (valdoran::read_text(from, name, text) == access_status::ok) {
            const access_status status = valdoran::write_text(to, name, text);
            EXPECT_TRUE(status == access_status::ok || status == access_status::read_only) << name;
        }
    }
    // The log also fixes how often and in what order the setters ran: `Mode` once, then `Ratio`
    // once, as the names are listed.
    EXPECT_EQ(state_of(to),
              "Mode= spaced  out  Ratio=0.25 Lit=true Level=75 Marks=2 secret= pin=0 "
              "log=set_mode;set_ratio;");
}

// Setters of every kind that store the value and then throw what the
// owner was told to, so that a test sees which exceptions refuse a value,
// which propagate, and what the owner holds after either.
struct Fussy;

/// What a setter of `Fussy` throws after storing its value.
enum class Fault {
    none,
    invalid,
    domain,
    range,
    out_of_range,
    derived,
    length,
    runtime,
    memory,
    number
};

// The standard hierarchy doesn't divide these as the tests need: `invalid_argument`,
// `domain_error` and `out_of_range` share the base `logic_error` with `length_error`, and
// `range_error` shares `runtime_error` with the plain one. Catching either base as a refusal would
// therefore take in exceptions that must propagate. A new `Fault` needs a case here, or the
// function returns as it does for `none`.
void raise(Fault fault) {
    // A refusal of the library's own list, by a class of the user's.
    struct too_high : std::out_of_range {
        using std::out_of_range::out_of_range;
    };
    switch (fault) {
        case Fault::none:
            return;
        case Fault::invalid:
            throw std::invalid_argument("invalid");
        case Fault::domain:
            throw std::domain_error("domain");
        case Fault::range:
            throw std::range_error("range");
        case Fault::out_of_range:
            throw std::out_of_range("out of range");
        case Fault::derived:
            // Caught as an `out_of_range` only by a handler that matches derived classes, which is
            // what the row for `derived` checks.
            throw too_high("too high");
        case Fault::length:
            throw std::length_error("length");  // a logic_error, but of no value
        case Fault::runtime:
            throw std::runtime_error("runtime");
        case Fault::memory:
            throw std::bad_alloc();
        case Fault::number:
            // Not a `std::exception`, so a caller that catches only those lets it by;
            // `fussy_write` has a handler for `int` because of it.
            throw 42;
    }
}

/// A value property whose derived `set` stores and then throws.
class FussyValue : public valdoran::Property<int> {
public:
    // Points at the owner's `fault` and is dereferenced by every `set`, so it must be assigned
    // before the first write; the constructor of `Fussy` does that.
    Fault* fault = nullptr;
    int set(const int& value) override {
        // Stored before `raise`, in the same order as `Fussy::store`, so a value left behind by a
        // throwing setter looks alike on every kind of property.
        my_value = value;
        raise(*fault);
        return my_value;
    }
};

struct Fussy {
    Fault fault = Fault::none;
    // Shared by the four accessor properties; `Value` keeps its own number. The rows that expect
    // "holds 0" rely on this start.
    int stored = 0;

    int stored_value() const { return stored; }
    // The setter behind all four accessor properties, embedded and owner-pointer alike, so they
    // differ only in how the library reaches it.
    void store(int value) {
        stored = value;
        raise(fault);
    }

    VALDORAN_RW(Fussy, Embedded, stored_value, store);
    VALDORAN_WO(Fussy, EmbeddedWriteOnly, store);
    valdoran::RWProperty<int, Fussy, &Fussy::stored_value, &Fussy::store> Pointer{this};
    valdoran::WOProperty<int, Fussy, &Fussy::store> PointerWriteOnly{this};
    FussyValue Value;

    Fussy() { Value.fault = &fault; }
    // `Pointer` and `PointerWriteOnly` hold the address of their owner, and `Value` that of
    // `fault`. Member-by-member copies would go on using the object they were copied from, so
    // copying is ruled out.
    Fussy(const Fussy&) = delete;
    Fussy& operator=(const Fussy&) = delete;
    ~Fussy() = default;

    // Looks past the properties for what was stored, because two of them are write-only and can't
    // be read by name. Any name but "Value" gives `stored`, an unknown one included.
    int held(std::string_view name) const { return name == "Value" ? Value.get() : stored; }

    VALDORAN_DESCRIBE(Fussy, Embedded, EmbeddedWriteOnly, Pointer, PointerWriteOnly, Value);
};

// What a write of 7 by `access` gave on a setter that throws `fault`: its
// status, or what propagated, and the value the owner holds after it.
template <typename Access>
std::string fussy_write(std::string_view name, Fault fault, Access access) {
    // A new owner each time, so the held value is 0 unless this very write reached the setter.
    Fussy fussy;
    fussy.fault = fault;
    std::string outcome;
    // Only the write is inside the `try`: a status and an exception both end up as text in
    // `outcome`, and the held value is appended after either.
    try {
        outcome = std::string(valdoran::to_string(access(fussy, name)));
    } catch (const std::exception& error) {
        outcome = std::string("threw ") + error.what();
    } catch (int number) {
        outcome = "threw " + std::to_string(number);
    }
    return outcome + ", holds " + std::to_string(fussy.held(name));
}

// Runs the ten faults on each of the five properties, once typed and once as text. A refusal
// doesn't undo the setter: it is reported after the setter has stored 7, hence "holds 7" in every
// row. That differs from a value refused by its type, for which no setter runs.
TEST(ByName, ASetterRefusesAValueOnlyByAnExceptionOfABadValue) {
    // `typed` and `text` have one signature and both carry a 7, so the same expected outcome
    // serves for the two.
    const auto typed = [](Fussy& f, std::string_view name) { return valdoran::write(f, name, 7); };
    const auto text = [](Fussy& f, std::string_view name) {
        return valdoran::write_text(f, name, "7");
    };
    const struct {
        Fault fault;
        const char* outcome;  // the owner keeps what the setter stored before it threw
    } cases[] = {
        {Fault::none, "ok, holds 7"},
        {Fault::invalid, "not a valid value for this property, holds 7"},
        {Fault::domain, "not a valid value for this property, holds 7"},
        {Fault::range, "not a valid value for this property, holds 7"},
        {Fault::out_of_range, "not a valid value for this property, holds 7"},
        {Fault::derived, "not a valid value for this property, holds 7"},
        {Fault::length, "threw length, holds 7"},
        {Fault::runtime, "threw runtime, holds 7"},
        {Fault::memory, "threw std::bad_alloc, holds 7"},
        {Fault::number, "threw 42, holds 7"},
    };
    for (const std::string_view name : valdoran::property_names<Fussy>()) {
        for (const auto& c : cases) {
            // An `enum class` has no `<<`, so the message shows its number, counted from 0 for
            // `none`.
            const int fault = static_cast<int>(c.fault);
            EXPECT_EQ(fussy_write(name, c.fault, typed), c.outcome) << name << ", fault " << fault;
            EXPECT_EQ(fussy_write(name, c.fault, text), c.outcome) << name << ", fault " << fault;
        }
    }
}

// Writes of numbers by name, which come from outside: the property's type
// must hold the value exactly, where `owner.Name = value` would narrow.
struct Numbers {
    // Each member has a value type of its own, and `exact` depends on that: it picks the property
    // to prepare by type, not by name. A second property of one of these types would be given the
    // start value as well.
    valdoran::Property<bool> Bool;
    valdoran::Property<char> Char;
    valdoran::Property<signed char> SignedChar;
    valdoran::Property<unsigned char> UnsignedChar;
    valdoran::Property<short> Short;
    valdoran::Property<unsigned short> UnsignedShort;
    valdoran::Property<int> Int;
    valdoran::Property<unsigned> Unsigned;
    valdoran::Property<long long> LongLong;
    valdoran::Property<unsigned long long> UnsignedLongLong;
    valdoran::Property<float> Float;
    valdoran::Property<double> Double;
    valdoran::Property<long double> LongDouble;
    VALDORAN_DESCRIBE(Numbers, Bool, Char, SignedChar, UnsignedChar, Short, UnsignedShort, Int,
                      Unsigned, LongLong, UnsignedLongLong, Float, Double, LongDouble);
};

// The outcome of one write, taken apart from the status expected of it, which the table holds next
// to it.
struct Exact {
    std::string what;
    access_status status;
    bool held;  // the property holds the value written, or was left as it was
};

// `exact` calls it on the value written and on the one read back, whose types may differ, so it
// has to compile for integers and `bool` too; these have no NaN.
template <typename V>
bool is_nan(V value) {
    if constexpr (std::is_floating_point_v<V>) {
        return std::isnan(value);
    } else {
        return false;
    }
}

// Writes `value` to the property `name`, of type `T`, of numbers whose
// properties start at a value that no row refused writes.
template <typename T, typename V>
Exact exact(const char* name, V value) {
    // 9 for the numbers and `true` for `bool`: what a refused write has to leave in place.
    const T before = static_cast<T>(std::is_same_v<T, bool> ? 1 : 9);
    Numbers numbers;
    valdoran::for_each_property(numbers, [before](std::string_view, auto& property) {
        using P = std::remove_reference_t<decltype(property)>;
        // `if constexpr` drops the assignment for the other twelve properties at compile time, so
        // `before` is never converted to a type other than its own.
        if constexpr (std::is_same_v<typename P::value_type, T>) {
            property = before;
        }
    });
    const access_status status = valdoran::write(numbers, name, value);
    // Read as `T`, the property's own type, so that the read converts nothing and can't hide a
    // wrong value. `T` must therefore match `name` in every row.
    T after{};
    EXPECT_EQ(valdoran::read(numbers, name, after), access_status::ok) << name;
    // After `ok` the property must equal the value converted to `T`, or both be NaN, as NaN
    // compares unequal to itself. After a refusal it must still be `before`: 3.7 into `Int` leaves
    // 9. Only the chosen branch is evaluated, which matters for rows such as 2147483648.0 into
    // `int`, where the cast itself would be undefined.
    const bool held = status == access_status::ok
                          ? after == static_cast<T>(value) || (is_nan(after) && is_nan(value))
                          : after == before;
    std::ostringstream what;
    // The unary plus promotes the character types to `int`, so -128 is printed as a number and not
    // as a character. 21 digits are enough to print 18446744073709549568.0 in full, so
    // neighbouring rows can be told apart.
    what << std::setprecision(21) << name << " = " << +value;
    return {what.str(), status, held};
}

// Converting and converting back is not a sufficient test of fit, which is why signs have rows of
// their own: -1 becomes 4294967295 as a 32-bit `unsigned` and returns as -1, yet the property
// would not hold -1.
TEST(ByName, WriteTakesANumberOnlyWhereThePropertyHoldsItExactly) {
    using limits_ll = std::numeric_limits<long long>;
    using limits_ull = std::numeric_limits<unsigned long long>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity and NaN exist in every floating type here, so `Float` takes both from a `double`;
    // an integer type has neither and refuses them.
    const double infinity = std::numeric_limits<double>::infinity();
    // A status, not to be confused with the `held` flag of `Exact`, which must be true in the rows
    // that expect `bad` too.
    const access_status held = access_status::ok;
    const access_status bad = access_status::bad_value;
    // Large literals are rounded before they are written: 9223372036854775807.0 is 2^63, one more
    // than `long long` holds, and 18446744073709551615.0 is 2^64. The next `double` below that,
    // 2^64 - 2048, fits. A `double` holds whole numbers without gaps up to 2^53, so
    // 9007199254740993 is refused, and a `float` up to 2^24, so 16777217 is. The smallest `long
    // long`, -2^63, is a power of two and exact. The `LongDouble` row of 2^53 + 1 needs a `long
    // double` more precise than `double`.
    const struct {
        Exact got;
        access_status expected;
    } cases[] = {
        // integers into narrower integers, at the limits of the property's type
        {exact<int>("Int", 2147483647LL), held},
        {exact<int>("Int", 2147483648LL), bad},
        {exact<int>("Int", -2147483648LL), held},
        {exact<int>("Int", -2147483649LL), bad},
        {exact<int>("Int", 5000000000LL), bad},
        {exact<short>("Short", 32767), held},
        {exact<short>("Short", 32768), bad},
        {exact<short>("Short", -32769), bad},
        {exact<signed char>("SignedChar", -128), held},
        {exact<signed char>("SignedChar", 128), bad},
        {exact<unsigned char>("UnsignedChar", 255), held},
        {exact<unsigned char>("UnsignedChar", 256), bad},
        {exact<char>("Char", 'a'), held},
        // across signedness
        {exact<unsigned>("Unsigned", -1), bad},
        {exact<unsigned>("Unsigned", 0), held},
        {exact<unsigned>("Unsigned", 4294967295LL), held},
        {exact<unsigned>("Unsigned", 4294967296LL), bad},
        {exact<unsigned char>("UnsignedChar", static_cast<signed char>(-1)), bad},
        {exact<int>("Int", 2147483647U), held},
        {exact<int>("Int", 2147483648U), bad},
        {exact<unsigned short>("UnsignedShort", 65535U), held},
        {exact<short>("Short", static_cast<unsigned short>(32768)), bad},
        {exact<long long>("LongLong", static_cast<unsigned long long>(limits_ll::max())), held},
        {exact<long long>("LongLong", static_cast<unsigned long long>(limits_ll::max()) + 1), bad},
        {exact<unsigned long long>("UnsignedLongLong", limits_ll::max()), held},
        {exact<unsigned long long>("UnsignedLongLong", -1LL), bad},
        // wider integers of a value in range
        {exact<long long>("LongLong", limits_ll::min()), held},
        {exact<unsigned long long>("UnsignedLongLong", limits_ull::max()), held},
        // floating values into integers: whole and in range only
        {exact<int>("Int", 3.0), held},
        {exact<int>("Int", 3.7), bad},
        {exact<int>("Int", -0.5), bad},
        {exact<int>("Int", 2147483647.0), held},
        {exact<int>("Int", 2147483648.0), bad},
        {exact<int>("Int", -2147483648.0), held},
        {exact<int>("Int", -2147483649.0), bad},
        {exact<int>("Int", nan), bad},
        {exact<int>("Int", infinity), bad},
        {exact<unsigned>("Unsigned", -1.0), bad},
        {exact<unsigned>("Unsigned", 4294967295.0), held},
        {exact<unsigned>("Unsigned", 4294967296.0), bad},
        {exact<long long>("LongLong", 9223372036854775807.0), bad},  // 2^63 as a double
        {exact<long long>("LongLong", -9223372036854775808.0), held},
        {exact<unsigned long long>("UnsignedLongLong", 18446744073709551615.0), bad},
        {exact<unsigned long long>("UnsignedLongLong", 18446744073709549568.0), held},
        {exact<int>("Int", 3.0F), held},
        // integers into floating types: where they are held without rounding
        {exact<double>("Double", 9007199254740992LL), held},
        {exact<double>("Double", 9007199254740993LL), bad},
        {exact<double>("Double", limits_ll::min()), held},
        {exact<double>("Double", limits_ll::max()), bad},
        {exact<double>("Double", limits_ull::max()), bad},
        {exact<float>("Float", 16777216), held},
        {exact<float>("Float", 16777217), bad},
        {exact<long double>("LongDouble", 9007199254740993LL), held},
        // between floating types
        {exact<float>("Float", 0.5), held},
        {exact<float>("Float", 0.1), bad},
        {exact<float>("Float", 1e300), bad},
        {exact<float>("Float", static_cast<double>(std::numeric_limits<float>::max())), held},
        {exact<float>("Float", static_cast<double>(std::numeric_limits<float>::lowest())), held},
        {exact<float>("Float", infinity), held},
        {exact<float>("Float", nan), held},
        {exact<double>("Double", 0.1F), held},
        {exact<double>("Double", 0.5L), held},
        {exact<long double>("LongDouble", 0.1), held},
        // bool: 0 and 1 alone; and a bool into any number
        {exact<bool>("Bool", 0), held},
        {exact<bool>("Bool", 1), held},
        {exact<bool>("Bool", 2), bad},
        {exact<bool>("Bool", -1), bad},
        {exact<bool>("Bool", 1.0), held},
        {exact<bool>("Bool", 0.5), bad},
        {exact<int>("Int", true), held},
        {exact<double>("Double", false), held},
    };
    for (const auto& c : cases) {
        // Compared as messages, so a failure prints words in place of the enumerator's number.
        EXPECT_EQ(valdoran::to_string(c.got.status), valdoran::to_string(c.expected)) << c.got.what;
        EXPECT_TRUE(c.got.held) << c.got.what;
    }
}
// "holds 0" proves that the setter was not called, since both setters store before anything else.
// Narrowed instead, 5000000000 would have left 705032704 in a 32-bit `int`, and 3.7 would have
// left 3. The last write shows that a wider type alone is no reason to refuse: 7 fits.
TEST(ByName, WriteRefusesANarrowedNumberOnEveryKind) {
    for (const std::string_view name : valdoran::property_names<Fussy>()) {
        // Makes an access for `fussy_write` that carries `value` in its own type; turning it into
        // an `int` on the way would narrow it before the library saw it.
        const auto write = [](auto value) {
            return [value](Fussy& f, std::string_view n) { return valdoran::write(f, n, value); };
        };
        EXPECT_EQ(fussy_write(name, Fault::none, write(5000000000LL)),
                  "not a valid value for this property, holds 0")
            << name;
        EXPECT_EQ(fussy_write(name, Fault::none, write(3.7)),
                  "not a valid value for this property, holds 0")
            << name;
        EXPECT_EQ(fussy_write(name, Fault::none, write(7LL)), "ok, holds 7") << name;
    }
}

// Properties over getters that are not const, of each kind, and one over a
// getter overloaded on const: a non-const owner reads them all by name,
// through the getters a hand-written call on it would call.
class Counters {
    // Changes on each call, so the numbers read show how many times the getter ran.
    int hits() { return ++my_hits; }  // counts its own reads
    int level() { return my_level; }
    // The opposite sign tells the overloads apart: a `Level` of -4 would mean that a non-const
    // owner had been read as const.
    int level() const { return -my_level; }
    int peak() { return my_peak; }
    void set_peak(int value) { my_peak = value; }

    int my_hits = 0;
    int my_level = 4;
    int my_peak = 9;

public:
    // `Hits` and `PointerHits` count in the same `my_hits`, and both peak properties share
    // `my_peak`, so a read or write through one shows in the other.
    VALDORAN_RO(Counters, Hits, hits);
    VALDORAN_RO(Counters, Level, level);
    VALDORAN_RW(Counters, Peak, peak, set_peak);
    valdoran::ROProperty<int, Counters, &Counters::hits> PointerHits{this};
    valdoran::RWProperty<int, Counters, &Counters::peak, &Counters::set_peak> PointerPeak{this};
    VALDORAN_DESCRIBE(Counters, Hits, Level, Peak, PointerHits, PointerPeak);
};

TEST(ByName, ANonConstOwnerReadsThroughGettersThatAreNotConst) {
    const struct {
        const char* name;
        const char* read;  // what `read` and then `read_text` read
    } cases[] = {
        {"Hits", "1 2"},        {"Level", "4 4"},       {"Peak", "9 9"},
        {"PointerHits", "1 2"}, {"PointerPeak", "9 9"},
    };
    for (const auto& c : cases) {
        // New for each row, so that `Hits` and `PointerHits` both start from 1.
        Counters counters;
        int value = 0;
        std::string text;
        // `read` goes first and `read_text` second, each calling the getter once: that gives "1 2"
        // for the counting getter. A library that called it an extra time, for instance to test a
        // status, would give other numbers.
        EXPECT_EQ(valdoran::read(counters, c.name, value), access_status::ok) << c.name;
        EXPECT_EQ(valdoran::read_text(counters, c.name, text), access_status::ok) << c.name;
        EXPECT_EQ(std::to_string(value) + " " + text, c.read) << c.name;
    }
    Counters counters;
    EXPECT_EQ(valdoran::write(counters, "Peak", 3), access_status::ok);
    // `show` reads in the order of the description and each property once, so `Hits` gives 1 and
    // `PointerHits`, on the same counter, 2. The write before it ran only `set_peak` and counted
    // nothing, and its 3 appears under both peak properties.
    EXPECT_EQ(valdoran::to_string(valdoran::show(counters)),
              "{Hits: 1, Level: 4, Peak: 3, PointerHits: 2, PointerPeak: 3}");
    int value = 0;
    EXPECT_EQ(valdoran::read(Counters{}, "Hits", value), access_status::ok);  // a temporary too
    EXPECT_EQ(value, 1);
}

// A description of no properties lists none and finds none by name.
struct Bare {
    // A plain member that the description leaves out, so its name must not be found.
    int field = 0;
    // The empty argument after the comma is the list of no properties.
    VALDORAN_DESCRIBE(Bare, );
};

TEST(ByName, AnEmptyDescriptionHasNoName) {
    // Evaluated by the compiler, so the list of names must be a constant even when it is empty.
    static_assert(valdoran::property_names<Bare>().empty());
    static_assert(valdoran::is_described_v<Bare>);
    Bare bare;
    int visits = 0;
    valdoran::for_each_property(bare, [&visits](std::string_view, auto&) { ++visits; });
    EXPECT_EQ(visits, 0);
    // Neither start value is touched by any read in the loop, so one check after it covers every
    // name.
    int value = 7;
    std::string text = "-";
    // The empty name, a member that is not described and the name of the type itself: each could
    // match by accident in a lookup over no entries.
    for (const std::string_view name : {"", "field", "Bare"}) {
        EXPECT_EQ(valdoran::write(bare, name, 1), access_status::unknown_name) << name;
        EXPECT_EQ(valdoran::write_text(bare, name, "1"), access_status::unknown_name) << name;
        EXPECT_EQ(valdoran::read(bare, name, value), access_status::unknown_name) << name;
        EXPECT_EQ(valdoran::read_text(bare, name, text), access_status::unknown_name) << name;
    }
    EXPECT_EQ(value, 7);
    EXPECT_EQ(text, "-");
    EXPECT_EQ(bare.field, 0);
    EXPECT_EQ(valdoran::to_string(valdoran::show(bare)), "{}");
    // The const owner is shown as well, since an empty description must compile and print on both
    // paths.
    EXPECT_EQ(valdoran::to_string(valdoran::show(std::as_const(bare))), "{}");
}

// Many names alike, of one length and differing in one place, beside long
// names that share their first and last eight bytes, whose keys are one:
// each is found as itself, and nothing near one of them is.
// clang-format off
#define VALDORAN_TEST_NAMES(X) \
    X(Channel00) \
    X(Channel01) \
    X(Channel02) \
    X(Channel03) \
    X(Channel04) \
    X(Channel05) \
    X(Channel06) \
    X(Channel07) \
    X(Channel08) \
    X(Channel09) \
    X(Channel10) \
    X(Channel11) \
    X(Channel12) \
    X(Channel13) \
    X(Channel14) \
    X(Channel15) \
    X(Channel16) \
    X(Channel17) \
    X(Channel18) \
    X(Channel19) \
    X(Channel20) \
    X(Channel21) \
    X(Channel22) \
    X(Channel23) \
    X(Channel24) \
    X(Channel25) \
    X(Channel26) \
    X(Channel27) \
    X(Channel28) \
    X(Channel29) \
    X(Channel30) \
    X(Channel31) \
    X(Channel32) \
    X(Channel33) \
    X(Channel34) \
    X(Channel35) \
    X(Channel36) \
    X(Channel37) \
    X(Channel38) \
    X(Channel39) \
    X(sensor_reading_a_temperature) \
    X(sensor_reading_b_temperature) \
    X(sensor_reading_c_temperature) \
    X(sensor_reading_d_temperature) \
    X(A) \
    X(B) \
    X(Ab) \
    X(Ba) \
    X(Abc) \
    X(Acb) \
    X(Abcd) \
    X(Abce) \
    X(Abcdefg) \
    X(Abcdefh) \
    X(Abcdefgh) \
    X(Abcdefgi) \
    X(Xbcdefgh) \
    X(Abcdefghijklmnop) \
    X(Abcdefghijklmnoq) \
    X(Abcdefghijklmnopq) \
    X(Port) \
    X(Host)
// clang-format on
#define VALDORAN_TEST_PROPERTY(Name) valdoran::Property<int> Name;
// The comma after each name lets the whole list stand inside braces, where a trailing comma is
// allowed.
#define VALDORAN_TEST_NAME(Name) #Name,

struct Crowded {
    // Declares a property for each name in the list. The description below repeats the names by
    // hand, so a name added to the one must be added to the other; the size check in
    // `expect_each_found_as_itself` fails if they differ in number.
    VALDORAN_TEST_NAMES(VALDORAN_TEST_PROPERTY)
    VALDORAN_DESCRIBE(Crowded, Channel00, Channel01, Channel02, Channel03, Channel04, Channel05,
                      Channel06, Channel07, Channel08, Channel09, Channel10, Channel11, Channel12,
                      Channel13, Channel14, Channel15, Channel16, Channel17, Channel18, Channel19,
                      Channel20, Channel21, Channel22, Channel23, Channel24, Channel25, Channel26,
                      Channel27, Channel28, Channel29, Channel30, Channel31, Channel32, Channel33,
                      Channel34, Channel35, Channel36, Channel37, Channel38, Channel39,
                      sensor_reading_a_temperature, sensor_reading_b_temperature,
                      sensor_reading_c_temperature, sensor_reading_d_temperature, A, B, Ab, Ba, Abc,
                      Acb, Abcd, Abce, Abcdefg, Abcdefh, Abcdefgh, Abcdefgi, Xbcdefgh,
                      Abcdefghijklmnop, Abcdefghijklmnoq, Abcdefghijklmnopq, Port, Host);
};

// Owners of one, three and five names: compared in order, then by key.
struct One {
    valdoran::Property<int> Only;
    VALDORAN_DESCRIBE(One, Only);
};
struct Three {
    valdoran::Property<int> Up, Down, Left;
    VALDORAN_DESCRIBE(Three, Up, Down, Left);
};
struct Five {
    valdoran::Property<int> Up, Down, Left, Right, Centre;
    VALDORAN_DESCRIBE(Five, Up, Down, Left, Right, Centre);
};

// Writes each name's index to it, then reads every name back and checks
// that what it holds is its own; and that no name near one is found.
template <typename Owner>
void expect_each_found_as_itself(const std::vector<std::string>& names) {
    // Stops here on a mismatch, as the checks below assume that `names` is the full list: a
    // described name missing from it would be reported as a near name wrongly found.
    ASSERT_EQ(valdoran::property_names<Owner>().size(), names.size());
    Owner owner;
    // All names are written before any is read. If "Channel01" were taken for "Channel00", the
    // second write would replace the 1 there with 2, and the read of "Channel00" below would show
    // it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(valdoran::write(owner, names[i], static_cast<int>(i) + 1), access_status::ok)
            << names[i];
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // 0 is never among the values written, which start at 1, so a read that stored nothing
        // can't pass for a right one.
        int value = 0;
        EXPECT_EQ(valdoran::read(owner, names[i], value), access_status::ok) << names[i];
        EXPECT_EQ(value, static_cast<int>(i) + 1) << names[i];
        // For "Port" the neighbours are "Portx", "ort", "Por", "_Port" and "AAAA": one longer, one
        // shorter at either end, and one of the same length. Cutting one character from "A" gives
        // the empty name, which must be unknown as well.
        std::string near = names[i];
        for (const std::string& other :
             {near + "x", near.substr(1), near.substr(0, near.size() - 1), "_" + near,
              std::string(near.size(), 'A')}) {
            // Some neighbours are names in their own right: "Abc" without its last letter is "Ab",
            // and "B" gives "A". These are skipped, as finding them is correct.
            if (std::find(names.begin(), names.end(), other) == names.end()) {
                EXPECT_EQ(valdoran::write(owner, other, 0), access_status::unknown_name) << other;
            }
        }
        // Flips one bit of the last character, which for an ASCII letter changes its case: "Port"
        // becomes "PorT". Length and all other characters stay the same, so only an exact
        // comparison tells them apart. The names must not be empty, or `back` would be undefined.
        near.back() = static_cast<char>(near.back() ^ 0x20);
        if (std::find(names.begin(), names.end(), near) == names.end()) {
            EXPECT_EQ(valdoran::read(owner, near, value), access_status::unknown_name) << near;
        }
    }
}

TEST(ByName, FindsEachNameAsItselfAmongNamesAlike) {
    // The values written follow the order of this list, 1 for `Channel00`, and needn't follow that
    // of the description, as every lookup is by name.
    expect_each_found_as_itself<Crowded>({VALDORAN_TEST_NAMES(VALDORAN_TEST_NAME)});
    expect_each_found_as_itself<One>({"Only"});
    expect_each_found_as_itself<Three>({"Up", "Down", "Left"});
    expect_each_found_as_itself<Five>({"Up", "Down", "Left", "Right", "Centre"});
}
#undef VALDORAN_TEST_NAMES
#undef VALDORAN_TEST_PROPERTY
#undef VALDORAN_TEST_NAME

TEST(ByName, EachStatusHasAShortMessageOfItsOwn) {
    // The last row casts a number that none of the listed statuses has, so `to_string` must answer
    // for such a value too, with a message unlike the others.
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
    // Holds views, not copies, so the messages must outlive the calls that return them.
    std::set<std::string_view> messages;
    for (const auto& c : cases) {
        EXPECT_EQ(valdoran::to_string(c.status), c.message);
        messages.insert(valdoran::to_string(c.status));
    }
    // A set keeps equal messages once, so two statuses with the same text would make it smaller
    // than the table.
    EXPECT_EQ(messages.size(), std::size(cases));
    static_assert(valdoran::to_string(access_status::ok) == "ok");
}

}  // namespace
