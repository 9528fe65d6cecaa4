// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_SHOW_HPP
#define VALDORAN_SHOW_HPP

/// \file
/// A described owner printed whole, for logs and messages:
/// `std::cout << valdoran::show(thermostat)` prints
/// `{Reading: 19, Mode: "auto", Secret: <write-only>}`, each property by its
/// name in the order of its description, on one line. Each value is written
/// as a C++ literal would spell it: a string (`std::string`,
/// `std::string_view`, `const char*`) in `"`, a `char` in `'`, with `\n`,
/// `\t`, `\r`, `\a`, `\b`, `\f`, `\v`, `\\` and the quote escaped by name and
/// any other control character as three octal digits (`\033`); a `bool` as
/// `true` or `false`; `signed char` and `unsigned char` as numbers. Any other
/// value is written with `<<`. A described value is shown the same way,
/// nested, and a write-only property is marked. `std::format` takes it with
/// valdoran/std_format.hpp, where the standard library has `<format>`, and
/// {fmt} with valdoran/fmt.hpp, with the options of a string:
/// `std::format("{:>40}", valdoran::show(thermostat))`.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>

#include "valdoran/described.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran {

/// A described owner, to be printed whole: what `show(owner)` returns. It
/// refers to the owner, which must outlive it, and reads the properties
/// each time it is printed.
template <typename Owner>
class shown {
public:
    /// Shows `owner`.
    explicit shown(const Owner& owner) noexcept : my_owner(&owner) {}

    /// The owner shown.
    [[nodiscard]] const Owner& owner() const noexcept { return *my_owner; }

private:
    const Owner* my_owner;
};

namespace detail {

// Whether a `V` is written to a stream with `<<`.
template <typename V, typename = void>
inline constexpr bool has_output_v = false;

template <typename V>
inline constexpr bool
    has_output_v<V, std::void_t<decltype(declval<std::ostream&>() << declval<const V&>())>> = true;

template <typename V>
inline constexpr bool is_text_v = std::is_same_v<V, const char*> || std::is_same_v<V, char*>;

template <typename Traits, typename Allocator>
inline constexpr bool is_text_v<std::basic_string<char, Traits, Allocator>> = true;

template <typename Traits>
inline constexpr bool is_text_v<std::basic_string_view<char, Traits>> = true;

// Every number is written here, and only here.
template <typename N>
void show_number(std::ostream& out, N number) {
    out << +number;  // promoted, so that a `signed char` is a number and no byte
}

// The letter that escapes `c` by name inside a literal quoted with `quote`,
// or none.
constexpr char escape_letter(char c, char quote) noexcept {
    switch (c) {
        case '\n':
            return 'n';
        case '\t':
            return 't';
        case '\r':
            return 'r';
        case '\a':
            return 'a';
        case '\b':
            return 'b';
        case '\f':
            return 'f';
        case '\v':
            return 'v';
        case '\\':
            return '\\';
        default:
            return c == quote ? quote : '\0';
    }
}

// The last octal digit of `code`.
constexpr char octal_digit(unsigned code) noexcept { return static_cast<char>('0' + (code & 7U)); }

// `text` as a C++ literal quoted with `quote` spells it. A control character
// without a name takes all three octal digits, so that a digit after it
// cannot be read as a part of it; a byte from 0x80 up is written as it is,
// so that UTF-8 text stays readable.
inline void show_quoted(std::ostream& out, std::string_view text, char quote) {
    out.put(quote);
    for (const char c : text) {
        const auto code = static_cast<unsigned>(static_cast<unsigned char>(c));
        if (const char letter = escape_letter(c, quote); letter != '\0') {
            out.put('\\').put(letter);
        } else if (code < 0x20U || code == 0x7fU) {
            out.put('\\')
                .put(octal_digit(code >> 6U))
                .put(octal_digit(code >> 3U))
                .put(octal_digit(code));
        } else {
            out.put(c);
        }
    }
    out.put(quote);
}

template <typename V>
void show_value(std::ostream& out, const V& value);

template <typename Owner>
void show_owner(std::ostream& out, const Owner& owner) {
    const char* separator = "{";
    for_each_property(owner, [&out, &separator](std::string_view name, const auto& property) {
        out << separator << name << ": ";
        separator = ", ";
        if constexpr (is_readable_v<decltype(property)>) {
            show_value(out, property.get());
        } else {
            out << "<write-only>";
        }
    });
    out << '}';
}

template <typename V>
void show_value(std::ostream& out, const V& value) {
    if constexpr (is_described_v<V>) {
        show_owner(out, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        out << (value ? "true" : "false");
    } else if constexpr (std::is_same_v<V, char>) {
        show_quoted(out, std::string_view(&value, 1), '\'');
    } else if constexpr (is_text_v<V>) {
        if constexpr (std::is_pointer_v<V>) {
            if (value == nullptr) {
                out << "nullptr";
            } else {
                show_quoted(out, value, '"');
            }
        } else {
            show_quoted(out, std::string_view(value.data(), value.size()), '"');
        }
    } else if constexpr (std::is_arithmetic_v<V>) {
        show_number(out, value);
    } else if constexpr (has_output_v<V>) {
        out << value;
    } else {
        static_assert(always_false_v<V>,
                      "valdoran::show: a readable property's value has no operator<<; leave it "
                      "out of the description, or give its type one");
    }
}

// Appends what a stream writes to a string, as `std::ostringstream` would
// without costing each unit that shows an owner the whole of <sstream>.
class string_sink final : public std::streambuf {
public:
    explicit string_sink(std::string& text) noexcept : my_text(&text) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            my_text->push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        my_text->append(text, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string* my_text;
};

}  // namespace detail

/// What `std::cout << valdoran::show(owner)` prints, for `owner` described
/// with `VALDORAN_DESCRIBE`: `{Name: value, ...}`.
template <typename Owner>
shown<Owner> show(const Owner& owner) noexcept {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    return shown<Owner>(owner);
}

/// Prints the owner: `{Reading: 19, Mode: "auto", Secret: <write-only>}`.
template <typename Owner>
std::ostream& operator<<(std::ostream& out, const shown<Owner>& owner) {
    detail::show_owner(out, owner.owner());
    return out;
}

/// The text `<<` prints, as a string.
template <typename Owner>
std::string to_string(const shown<Owner>& owner) {
    std::string text;
    detail::string_sink sink(text);
    std::ostream out(&sink);
    detail::show_owner(out, owner.owner());
    return text;
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_SHOW_HPP
