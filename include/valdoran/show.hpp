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
/// `true` or `false`; `signed char` and `unsigned char` as numbers; an enum
/// with its own `<<`, or else as its underlying number. Any other value with
/// a `<<` is written with it; else a `std::optional` is its value or
/// `nullopt`, a `std::pair` `{first, second}`, and a range (anything with
/// `begin` and `end`) `[a, b, c]`, each element shown the same way. A
/// described value is shown the same way, nested, and a write-only property
/// is marked. `std::format` takes it with valdoran/std_format.hpp, where the
/// standard library has `<format>`, and {fmt} with valdoran/fmt.hpp, with
/// the options of a string: `std::format("{:>40}", valdoran::show(thermostat))`.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <cstddef>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "valdoran/described.hpp"
#include "valdoran/detail/number_text.hpp"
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
    explicit shown(Owner& owner) noexcept : my_owner(&owner) {}

    /// The owner shown.
    [[nodiscard]] Owner& owner() const noexcept { return *my_owner; }

private:
    Owner* my_owner;
};

namespace detail::show_lookup {

// A candidate for `out << e` that every enum matches exactly: a template, so
// that an enum's own `<<` beats it, while the promotion to an integer (which
// prints an enum over `std::uint8_t` as a raw byte) loses to it.
struct no_own_output {};

template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
no_own_output operator<<(std::ostream& out, const E& value);

template <typename E, typename = void>
inline constexpr bool has_no_own_output_v = false;

template <typename E>
inline constexpr bool has_no_own_output_v<
    E, std::enable_if_t<std::is_same_v<decltype(declval<std::ostream&>() << declval<const E&>()),
                                       no_own_output>>> = true;

// Only what argument-dependent lookup finds, as a range-based `for` looks.
void begin() = delete;
void end() = delete;

template <typename V, typename = void>
inline constexpr bool has_member_range_v = false;

template <typename V>
inline constexpr bool has_member_range_v<
    V, std::void_t<decltype(declval<const V&>().begin(), declval<const V&>().end())>> = true;

template <typename V, typename = void>
inline constexpr bool has_free_range_v = false;

template <typename V>
inline constexpr bool has_free_range_v<
    V, std::void_t<decltype(begin(declval<const V&>()), end(declval<const V&>()))>> = true;

template <typename V, bool = has_member_range_v<V>>
struct first_element {
    using type = decltype(*declval<const V&>().begin());
};

template <typename V>
struct first_element<V, false> {
    using type = decltype(*begin(declval<const V&>()));
};

}  // namespace detail::show_lookup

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

template <typename V>
inline constexpr bool is_std_optional_v = false;

template <typename V>
inline constexpr bool is_std_optional_v<std::optional<V>> = true;

template <typename V>
inline constexpr bool is_std_pair_v = false;

template <typename First, typename Second>
inline constexpr bool is_std_pair_v<std::pair<First, Second>> = true;

template <typename V>
inline constexpr bool is_range_v =
    show_lookup::has_member_range_v<V> || show_lookup::has_free_range_v<V>;

// What a range's elements are shown as: its `value_type` where it names one,
// so that a proxy for a const element (libc++'s `std::vector<bool>` gives
// one, which `<<` would print as 1 or 0) shows as its value.
template <typename V, typename = void>
struct range_element {
    using type = remove_cvref_t<typename show_lookup::first_element<V>::type>;
};

template <typename V>
struct range_element<V, std::void_t<typename V::value_type>> {
    using type = typename V::value_type;
};

template <typename V>
using range_element_t = typename range_element<V>::type;

// How a value is shown, the first form that fits in this order.
enum class shown_form {
    described,
    boolean,
    character,
    text,
    number,
    enumeration,
    own_output,
    optional,
    pair,
    range,
    none,
};

template <typename V>
constexpr shown_form form_of() noexcept {
    if constexpr (is_described_v<V>) {
        return shown_form::described;
    } else if constexpr (std::is_same_v<V, bool>) {
        return shown_form::boolean;
    } else if constexpr (std::is_same_v<V, char>) {
        return shown_form::character;
    } else if constexpr (is_text_v<V>) {
        return shown_form::text;
    } else if constexpr (std::is_arithmetic_v<V>) {
        return shown_form::number;
    } else if constexpr (std::is_enum_v<V> && show_lookup::has_no_own_output_v<V>) {
        return shown_form::enumeration;
    } else if constexpr (std::is_enum_v<V> || has_output_v<V>) {
        return shown_form::own_output;
    } else if constexpr (is_std_optional_v<V>) {
        return shown_form::optional;
    } else if constexpr (is_std_pair_v<V>) {
        return shown_form::pair;
    } else if constexpr (is_range_v<V>) {
        // A range of its own type (a path of paths, say) would never end.
        if constexpr (std::is_same_v<range_element_t<V>, V>) {
            return shown_form::none;
        } else {
            return shown_form::range;
        }
    } else {
        return shown_form::none;
    }
}

// Whether a `V` is shown, each of its elements too: asked of a property's
// value type, so that what cannot be shown is refused at that property.
template <typename V>
constexpr bool is_shown() noexcept {
    constexpr shown_form form = form_of<V>();
    if constexpr (form == shown_form::optional) {
        return is_shown<typename V::value_type>();
    } else if constexpr (form == shown_form::pair) {
        return is_shown<remove_cvref_t<typename V::first_type>>() &&
               is_shown<remove_cvref_t<typename V::second_type>>();
    } else if constexpr (form == shown_form::range) {
        return is_shown<remove_cvref_t<range_element_t<V>>>();
    } else {
        return form != shown_form::none;
    }
}

// Every number is written here, and only here: as the text forms write it,
// exactly and whatever the stream's locale (a `signed char` as a number).
template <typename N>
void show_number(std::ostream& out, N number) {
    if constexpr (is_number_v<N>) {
        number_buffer<N> buffer{};
        const std::string_view text = number_text(buffer, number);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    } else {
        out << +number;  // a wide character type, as its code
    }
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

template <typename Owner>
void show_owner(std::ostream& out, Owner& owner);

template <typename V>
void show_value(std::ostream& out, const V& value) {
    constexpr shown_form form = form_of<V>();
    if constexpr (form == shown_form::described) {
        show_owner(out, value);
    } else if constexpr (form == shown_form::boolean) {
        out << (value ? "true" : "false");
    } else if constexpr (form == shown_form::character) {
        show_quoted(out, std::string_view(&value, 1), '\'');
    } else if constexpr (form == shown_form::text) {
        if constexpr (std::is_pointer_v<V>) {
            if (value == nullptr) {
                out << "nullptr";
            } else {
                show_quoted(out, value, '"');
            }
        } else {
            show_quoted(out, std::string_view(value.data(), value.size()), '"');
        }
    } else if constexpr (form == shown_form::number) {
        show_number(out, value);
    } else if constexpr (form == shown_form::enumeration) {
        show_number(out, static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (form == shown_form::own_output) {
        out << value;
    } else if constexpr (form == shown_form::optional) {
        if (value.has_value()) {
            show_value(out, *value);
        } else {
            out << "nullopt";
        }
    } else if constexpr (form == shown_form::pair) {
        out << '{';
        show_value(out, value.first);
        out << ", ";
        show_value(out, value.second);
        out << '}';
    } else if constexpr (form == shown_form::range) {
        out << '[';
        const char* separator = "";
        for (const auto& element : value) {
            out << separator;
            separator = ", ";
            show_value(out, static_cast<const range_element_t<V>&>(element));
        }
        out << ']';
    }
}

// A property's value: refused here, at the property, where it cannot be
// shown, its elements and all.
template <typename V>
void show_property_value(std::ostream& out, const V& value) {
    static_assert(is_shown<V>(),
                  "valdoran::show: a readable property's value cannot be shown: give its type an "
                  "operator<< (or its elements one, for an optional, a pair or a range), or leave "
                  "the property out of the description");
    if constexpr (is_shown<V>()) {
        show_value(out, value);
    }
}

template <typename Owner>
void show_owner(std::ostream& out, Owner& owner) {
    out << '{';
    const char* separator = "";
    for_each_property(owner, [&out, &separator](std::string_view name, auto& property) {
        out << separator << name << ": ";
        separator = ", ";
        if constexpr (is_readable_v<decltype(property)>) {
            show_property_value(out, property.get());
        } else {
            out << "<write-only>";
        }
    });
    out << '}';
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
shown<std::remove_reference_t<Owner>> show(Owner&& owner) noexcept {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    return shown<std::remove_reference_t<Owner>>(owner);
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
