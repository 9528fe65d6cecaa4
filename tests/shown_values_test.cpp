// valdoran::show writes each value as a C++ literal would spell it, on one
// line: strings and characters quoted and escaped, small integers as
// numbers.

#include "valdoran/show.hpp"

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

template <typename T>
struct Holder {
    valdoran::Property<T> V;
    VALDORAN_DESCRIBE(Holder, V);
};

// What `show` prints of an owner whose one property holds `value`.
template <typename T>
std::string shown(T value) {
    Holder<T> holder;
    holder.V = std::move(value);
    return valdoran::to_string(valdoran::show(holder));
}

struct Point {
    valdoran::Property<int> X{1};
    valdoran::Property<int> Y{-2};
    VALDORAN_DESCRIBE(Point, X, Y);
};

struct Row {
    const char* what;
    std::string shown;
    std::string expected;
};

TEST(ShowValue, EachValueAsALiteralSpellsIt) {
    using namespace std::string_literals;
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
        {"described", shown(Point{}), "{V: {X: 1, Y: -2}}"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.shown, row.expected) << row.what;
    }
}

}  // namespace
