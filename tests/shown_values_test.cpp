// valdoran::show writes each value as a C++ literal would spell it, on one
// line: strings and characters quoted and escaped, small integers as
// numbers, enums through their own << or as numbers, and optionals, pairs
// and ranges element by element.

#include "valdoran/show.hpp"

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <locale>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Named, not anonymous, so that an operator no row reaches is no unused
// function, and a row that stops reaching it fails rather than not compiling.
namespace shown_values_test {

// No << is declared for this enum and a scoped enum has no implicit conversion to int, so its row
// expects the number: Scoped::on gives {V: 1}.
enum class Scoped { off, on };
// The value 7 is also the BEL character code, so writing the underlying std::uint8_t straight to a
// stream would emit a control character. The row expects the digit 7.
enum class ScopedByte : std::uint8_t { bell = 7 };
enum Unscoped { zero, one };
enum UnscopedByte : std::uint8_t { byte_bell = 7 };  // promoted, << would write the byte

enum class Named { off, on };
// This must stay in the enum's own namespace, where argument-dependent lookup finds it from inside
// the library. Its text is expected bare, without quotes: {V: on}.
std::ostream& operator<<(std::ostream& out, Named named) {
    return out << (named == Named::on ? "on" : "off");
}

enum NamedUnscoped : std::uint8_t { named_bell = 7 };
// Binding the enum to a const reference is an exact match, so this overload beats the standard
// integer ones, which need a promotion. The row therefore expects bell where byte_bell, which has
// no << of its own, gives 7.
std::ostream& operator<<(std::ostream& out, const NamedUnscoped&) { return out << "bell"; }

// An enum's own << may be a template too.
enum class NamedByTemplate { on };
// Stream is deduced from the stream at the call, so no conversion to std::ostream& takes part in
// choosing this overload.
template <typename Stream>
Stream& operator<<(Stream& out, NamedByTemplate) {
    out << "by template";
    return out;
}

// A range with a << of its own is written with it, as a path is.
struct Word {
    // begin and end make this a range of char, so it could also be shown element by element. The
    // angle brackets added by its << tell the two apart: Word{"ab"} must give <ab>.
    std::string text;
    [[nodiscard]] std::string::const_iterator begin() const { return text.begin(); }
    [[nodiscard]] std::string::const_iterator end() const { return text.end(); }
};
std::ostream& operator<<(std::ostream& out, const Word& word) {
    return out << '<' << word.text << '>';
}

}  // namespace shown_values_test

namespace {

using namespace shown_values_test;

// The property's name is part of the output, which is why each expected text in the table has the
// form {V: ...}. Renaming V breaks every row.
template <typename T>
struct Holder {
    valdoran::Property<T> V;
    VALDORAN_DESCRIBE(Holder, V);
};

// What `show` prints of an owner whose one property holds `value`.
template <typename T>
std::string shown(T value) {
    // The holder starts without a value and is then assigned, so Property<T> must be default
    // constructible for each type tried here.
    Holder<T> holder;
    holder.V = std::move(value);
    return valdoran::to_string(valdoran::show(holder));
}

// The defaults let a bare Point{} show as {X: 1, Y: -2}. They are in braces because a property's
// constructor from a value is explicit.
struct Point {
    valdoran::Property<int> X{1};
    valdoran::Property<int> Y{-2};
    VALDORAN_DESCRIBE(Point, X, Y);
};

struct Row {
    // Points at a string literal and owns nothing; it only labels a failure.
    const char* what;
    std::string shown;
    std::string expected;
};

TEST(ShowValue, EachValueAsALiteralSpellsIt) {
    using namespace std::string_literals;
    // Every shown call runs while this array is built, before the first comparison, so an
    // exception in one row ends the test with none compared. The s suffix keeps the length of
    // "a\0b" at 3, where a plain const char* would end at the zero. "\x1b"s + "1m" is split
    // because a hex escape takes every hex digit after it and would swallow the 1. An octal escape
    // stops at three digits, so the expected \0331m reads back as \033 followed by 1m.
    const Row rows[] = {
        {"newline", shown("two\nlines"s), R"({V: "two\nlines"})"},
        {"named escapes", shown("\t\r\a\b\f\v"s), R"({V: "\t\r\a\b\f\v"})"},
        {"quote and backslash", shown(R"(say "a\b")"s), R"({V: "say \"a\\b\""})"},
        {"apostrophe in a string", shown("it's"s), R"({V: "it's"})"},
        {"control character as three octal digits", shown("\x01"s), R"({V: "\001"})"},
        {"digit after an escape stays apart", shown("\x1b"s + "1m"), R"({V: "\0331m"})"},
        {"delete", shown("\x7f"s), R"({V: "\177"})"},
        {"embedded zero", shown("a\0b"s), R"({V: "a\000b"})"},
        {"UTF-8 as it is", shown("caf\xc3\xa9"s), "{V: \"caf\xc3\xa9\"}"},
        {"string_view", shown(std::string_view("a\nb")), R"({V: "a\nb"})"},
        {"const char*", shown(static_cast<const char*>("a\tb")), R"({V: "a\tb"})"},
        {"null const char*", shown(static_cast<const char*>(nullptr)), "{V: nullptr}"},
        {"char", shown('a'), "{V: 'a'}"},
        {"char newline", shown('\n'), R"({V: '\n'})"},
        {"char apostrophe", shown('\''), R"({V: '\''})"},
        {"char quote", shown('"'), R"({V: '"'})"},
        {"char backslash", shown('\\'), R"({V: '\\'})"},
        {"char zero", shown('\0'), R"({V: '\000'})"},
        {"int8_t", shown(std::int8_t{7}), "{V: 7}"},
        {"negative int8_t", shown(std::int8_t{-128}), "{V: -128}"},
        {"uint8_t", shown(std::uint8_t{200}), "{V: 200}"},
        {"signed char", shown(static_cast<signed char>('A')), "{V: 65}"},
        {"unsigned char", shown(static_cast<unsigned char>('A')), "{V: 65}"},
        {"bool", shown(false), "{V: false}"},
        {"int", shown(-3), "{V: -3}"},
        {"double, every digit it needs", shown(1.0 / 3), "{V: 0.3333333333333333}"},
        {"float, no more than it needs", shown(0.1F), "{V: 0.1}"},
        {"infinity", shown(-std::numeric_limits<double>::infinity()), "{V: -inf}"},
        {"vector", shown(std::vector<int>{1, 2, 3}), "{V: [1, 2, 3]}"},
        {"empty vector", shown(std::vector<int>{}), "{V: []}"},
        {"nested vectors", shown(std::vector<std::vector<int>>{{1, 2}, {}}), "{V: [[1, 2], []]}"},
        {"vector of strings", shown(std::vector<std::string>{"a", "b\"c"}),
         R"({V: ["a", "b\"c"]})"},
        {"vector of char", shown(std::vector<char>{'a', '\n'}), R"({V: ['a', '\n']})"},
        {"vector of bool", shown(std::vector<bool>{true, false}), "{V: [true, false]}"},
        {"array of uint8_t", shown(std::array<std::uint8_t, 2>{7, 200}), "{V: [7, 200]}"},
        {"map", shown(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
         R"({V: [{"a", 1}, {"b", 2}]})"},
        {"pair", shown(std::pair<char, std::string>{'x', "y"}), R"({V: {'x', "y"}})"},
        {"empty optional", shown(std::optional<int>{}), "{V: nullopt}"},
        {"full optional", shown(std::optional<std::string>{"a\n"}), R"({V: "a\n"})"},
        {"optionals in a vector", shown(std::vector<std::optional<int>>{1, std::nullopt}),
         "{V: [1, nullopt]}"},
        {"scoped enum", shown(Scoped::on), "{V: 1}"},
        {"scoped enum over uint8_t", shown(ScopedByte::bell), "{V: 7}"},
        {"unscoped enum", shown(one), "{V: 1}"},
        {"unscoped enum over uint8_t", shown(byte_bell), "{V: 7}"},
        {"scoped enum with <<", shown(Named::on), "{V: on}"},
        {"unscoped enum with <<", shown(named_bell), "{V: bell}"},
        {"enum with a template <<", shown(NamedByTemplate::on), "{V: by template}"},
        {"range with <<", shown(Word{"ab"}), "{V: <ab>}"},
        {"described", shown(Point{}), "{V: {X: 1, Y: -2}}"},
        {"described in a vector", shown(std::vector<Point>(2)),
         "{V: [{X: 1, Y: -2}, {X: 1, Y: -2}]}"},
        {"described in an optional", shown(std::optional<Point>(Point{})), "{V: {X: 1, Y: -2}}"},
    };
    for (const Row& row : rows) {
        // EXPECT_EQ does not stop the loop, so one run reports all the rows that differ.
        EXPECT_EQ(row.shown, row.expected) << row.what;
    }
}

// A stream's locale does not reach the numbers: they read back as the text
// forms read them.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one char of value 3, not the digit '3', and means groups of three digits:
    // 1234567 becomes 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ShowValue, NumbersWhateverTheStreamsLocale) {
    // A class local to a function cannot have member templates, so VALDORAN_DESCRIBE has to expand
    // without any for this to compile.
    struct Reading {
        valdoran::Property<double> Ratio{0.5};
        valdoran::Property<long> Count{1234567};
        VALDORAN_DESCRIBE(Reading, Ratio, Count);
    };
    std::ostringstream out;
    // The locale takes ownership of the facet, whose reference count starts at zero, and deletes
    // it with the last locale that uses it. No delete belongs here.
    out.imbue(std::locale(std::locale::classic(), new DecimalComma));
    out << valdoran::show(Reading{});
    // If the facet did reach the numbers, this would read {Ratio: 0,5, Count: 1.234.567}.
    EXPECT_EQ(out.str(), "{Ratio: 0.5, Count: 1234567}");
}

}  // namespace
