// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_TEXT_ACCESS_HPP
#define VALDORAN_TEXT_ACCESS_HPP

/// \file
/// A described owner's properties read and written by name as text, for
/// settings files, command lines and the like:
/// `valdoran::write_text(server, "Port", "8080")` parses the text into the
/// property's value type and writes it through the setter;
/// `valdoran::read_text(server, "Port", text)` reads the property and writes
/// its text. Both return an `access_status` and never throw for a bad name
/// or a bad value, also where exceptions are disabled.
///
/// The text of each value type, the same on every standard library and in
/// every locale (what is written is read back; the rest of what is read is
/// said):
/// - `std::string`: the whole text, as it is;
/// - `bool`: `true` or `false`; `1` and `0` are read too;
/// - `char`: exactly one character, as it is;
/// - every other integer type, `signed char` and `unsigned char` (so
///   `int8_t` and `uint8_t`) among them: the number in decimal; a `+` is
///   read too, and a number outside the type's range is refused, a `-` into
///   an unsigned type among it;
/// - `float`, `double`, `long double`: the shortest text that reads back to
///   the same bits, fixed or scientific as `std::to_chars` writes it
///   (`0.1`, `1e+22`, `-0`), and `inf`, `-inf`, `nan`, `-nan`; exponents,
///   `infinity`, `nan(...)` and either case are read too, and a text too
///   large for the type, or too small for any value but zero, is refused;
/// - an enum with a `<<` and a `>>` of its own: what they write and read;
///   any other enum with a fixed underlying type (every `enum class`, and
///   `enum E : int`): the number of its value;
/// - a duration (`std::chrono::milliseconds`, or any type with `rep`,
///   `period`, `count()` and `zero()`): its count;
/// - an optional (`std::optional`, or any type with `value_type`,
///   `has_value()`, `*`, `reset()` and `emplace`) of a `bool`, a number, an
///   enum read as a number or a duration: the empty text where it is empty;
/// - any other class type with a `<<` and a `>>` of its own and a default
///   constructor: what they write and read, on streams in the classic
///   locale (where the unit includes `<istream>` and `<ostream>`).
///
/// Any other type has no text, and is `bad_value` both ways: one with only
/// one of those operators, or reaching them only by a conversion, and an
/// enum without a fixed type, as a number outside the range of its
/// enumerators is none of its values. White space around a value that is no
/// string or `char` is ignored.
///
/// Kept apart from valdoran/described.hpp, as it includes `<charconv>`; it
/// includes no stream.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <string>
#include <string_view>
#include <type_traits>

#include "valdoran/described.hpp"
#include "valdoran/detail/number_text.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/streamed_text.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran {
namespace detail {

// What the text of a value type is.
enum class text_kind {
    none,        // no text: bad_value both ways
    string,      // the whole text
    character,   // exactly one character
    word,        // a bool: true or false
    number,      // an integer or floating-point value
    enumerator,  // an enum as the number of its underlying value
    duration,    // a duration as its count
    optional,    // empty, or the text of what it holds
    streamed,    // its own >> and <<
};

// The integer type that an enum's text is the number of: its underlying
// type, a character type as the integer of its size and sign.
template <typename U, bool = is_character_v<U>>
struct number_of {
    using type = U;
};
template <typename U>
struct number_of<U, true> {
    using type =
        std::conditional_t<std::is_signed_v<U>, std::make_signed_t<U>, std::make_unsigned_t<U>>;
};
template <typename E>
using enum_number_t = typename number_of<std::underlying_type_t<E>>::type;

// Whether an enum's values are all of its underlying type's, which is so
// where that type is fixed (`enum class E`, `enum E : int`), and which a
// list-initialization from an integer asks: without a fixed type, a number
// outside the range of the enumerators is no value of the enum.
template <typename E, typename = void>
inline constexpr bool has_fixed_type_v = false;
template <typename E>
inline constexpr bool
    has_fixed_type_v<E, std::void_t<decltype(E{declval<std::underlying_type_t<E>>()})>> = true;

// A duration and an optional are known by their members, so that this
// header includes neither <chrono> (most of a unit's compile time from
// C++20 on) nor <optional>.
template <typename V>
constexpr bool is_duration_like() {
    using rep = typename V::rep;
    return std::is_same_v<decltype(declval<const V&>().count()), rep> &&
           std::is_constructible_v<V, const rep&> && is_number_v<rep>;
}

template <typename V, typename = void>
inline constexpr bool is_duration_shape_v = false;
template <typename V>
inline constexpr bool
    is_duration_shape_v<V, std::void_t<typename V::rep, decltype(V::period::num),
                                       decltype(V::period::den), decltype(V::zero())>> =
        is_duration_like<V>();

template <typename V>
constexpr bool is_optional_like() {
    using held = typename V::value_type;
    return std::is_same_v<decltype(*declval<const V&>()), const held&> &&
           std::is_same_v<decltype(declval<const V&>().has_value()), bool>;
}

template <typename V, typename = void>
inline constexpr bool is_optional_shape_v = false;
template <typename V>
inline constexpr bool is_optional_shape_v<
    V, std::void_t<typename V::value_type, decltype(declval<V&>().reset()),
                   decltype(declval<V&>().emplace(declval<typename V::value_type>()))>> =
    is_optional_like<V>();

template <typename V>
constexpr text_kind text_kind_of();

// What an optional may hold: a type whose text is never empty, so that the
// empty text is the empty optional's alone.
template <typename V>
constexpr bool optional_has_text() {
    constexpr text_kind held = text_kind_of<typename V::value_type>();
    return held == text_kind::word || held == text_kind::number || held == text_kind::enumerator ||
           held == text_kind::duration;
}

// The text of a class or enum type, which write_text parses into a value
// it makes first.
template <typename V>
constexpr text_kind made_text_kind() {
    if constexpr (std::is_default_constructible_v<V>) {
        if constexpr (has_own_streams_v<V>) {
            return text_kind::streamed;
        } else if constexpr (std::is_enum_v<V>) {
            if (has_fixed_type_v<V> && is_number_v<enum_number_t<V>>) {
                return text_kind::enumerator;
            }
        } else if constexpr (is_duration_shape_v<V>) {
            return text_kind::duration;
        } else if constexpr (is_optional_shape_v<V>) {
            if (optional_has_text<V>()) {
                return text_kind::optional;
            }
        }
    }
    return text_kind::none;
}

template <typename V>
constexpr text_kind text_kind_of() {
    if constexpr (is_string_v<V>) {
        return text_kind::string;
    } else if constexpr (std::is_same_v<V, char>) {
        return text_kind::character;
    } else if constexpr (std::is_same_v<V, bool>) {
        return text_kind::word;
    } else if constexpr (is_number_v<V>) {
        return text_kind::number;
    } else if constexpr (std::is_class_v<V> || std::is_enum_v<V>) {
        return made_text_kind<V>();
    }
    return text_kind::none;
}

template <typename V>
inline constexpr text_kind text_kind_v = text_kind_of<V>();

// White space as the C locale has it.
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Parses `text`, its white space trimmed, into `value`.
template <typename V>
bool parse_trimmed(std::string_view text, V& value) {
    constexpr text_kind kind = text_kind_v<V>;
    if constexpr (kind == text_kind::word) {
        const bool is_true = text == "true" || text == "1";
        value = is_true;
        return is_true || text == "false" || text == "0";
    } else if constexpr (kind == text_kind::number) {
        return parse_number(text, value);
    } else if constexpr (kind == text_kind::enumerator) {
        enum_number_t<V> number{};
        if (!parse_number(text, number)) {
            return false;
        }
        value = static_cast<V>(number);
        return true;
    } else if constexpr (kind == text_kind::duration) {
        typename V::rep count{};
        if (!parse_number(text, count)) {
            return false;
        }
        value = V(count);
        return true;
    } else if constexpr (kind == text_kind::optional) {
        if (text.empty()) {
            value.reset();
            return true;
        }
        typename V::value_type held{};
        if (!parse_trimmed(text, held)) {
            return false;
        }
        value.emplace(static_cast<typename V::value_type&&>(held));
        return true;
    } else {
        static_assert(kind == text_kind::streamed);
        return parse_streamed(text, value);
    }
}

/// Parses all of `text` into `value`, as the file's comment says for `V`:
/// false, with `value` unspecified, where it does not parse whole.
template <typename V>
bool parse_text(std::string_view text, V& value) {
    constexpr text_kind kind = text_kind_v<V>;
    static_assert(kind != text_kind::none, "valdoran: this value type has no text");
    if constexpr (kind == text_kind::string) {
        value.assign(text.data(), text.size());
        return true;
    } else if constexpr (kind == text_kind::character) {
        if (text.size() != 1) {
            return false;
        }
        value = text.front();
        return true;
    } else {
        return parse_trimmed(trim(text), value);
    }
}

/// Writes the text of `value` into `text`, as the file's comment says for
/// `V`: false, with `text` untouched, where a type's own `<<` failed.
template <typename V>
bool print_text(const V& value, std::string& text) {
    constexpr text_kind kind = text_kind_v<V>;
    static_assert(kind != text_kind::none, "valdoran: this value type has no text");
    if constexpr (kind == text_kind::string) {
        text = value;
    } else if constexpr (kind == text_kind::character) {
        text.assign(1, value);
    } else if constexpr (kind == text_kind::word) {
        text = value ? "true" : "false";
    } else if constexpr (kind == text_kind::number) {
        text.clear();
        append_number(text, value);
    } else if constexpr (kind == text_kind::enumerator) {
        text.clear();
        append_number(text, static_cast<enum_number_t<V>>(value));
    } else if constexpr (kind == text_kind::duration) {
        text.clear();
        append_number(text, value.count());
    } else if constexpr (kind == text_kind::optional) {
        if (!value.has_value()) {
            text.clear();
            return true;
        }
        return print_text(*value, text);
    } else {
        return print_streamed(value, text);
    }
    return true;
}

// Whether a property whose value type is `V` is read and written as text.
template <typename V>
inline constexpr bool has_text_v = text_kind_v<V> != text_kind::none;

}  // namespace detail

/// Parses `text` into the value type of the property named `name` and
/// writes it through the setter: `ok`, or `unknown_name`, `read_only`, or
/// `bad_value` where the value type has no text, the text does not parse as
/// a whole (white space around a value that is no string or `char` aside),
/// or the setter refused the value by throwing. Only an `ok` write calls
/// the setter.
template <typename Owner>
access_status write_text(Owner& owner, std::string_view name, std::string_view text) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    static_assert(!std::is_const_v<Owner>, VALDORAN_DETAIL_CONST_OWNER_WRITE);
    return detail::description::at(
        owner, name, access_status::unknown_name, [text](auto& property) {
            using V = detail::plain_value_t<detail::remove_cvref_t<decltype(property)>>;
            if constexpr (!is_writable_v<decltype(property)>) {
                return access_status::read_only;
            } else if constexpr (!detail::has_text_v<V>) {
                return access_status::bad_value;
            } else {
                V value{};
                if (!detail::parse_text(text, value)) {
                    return access_status::bad_value;
                }
                return detail::set_refusable(property, static_cast<V&&>(value));
            }
        });
}

/// Reads the property named `name` and writes its text into `text`: `ok`,
/// or `unknown_name`, `write_only`, or `bad_value` where the value type has
/// no text or its own `<<` failed. `text` is untouched unless the result is
/// `ok`.
template <typename Owner>
access_status read_text(Owner&& owner, std::string_view name, std::string& text) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    return detail::description::at(
        owner, name, access_status::unknown_name, [&text](auto& property) {
            using V = detail::plain_value_t<detail::remove_cvref_t<decltype(property)>>;
            if constexpr (!is_readable_v<decltype(property)>) {
                return access_status::write_only;
            } else if constexpr (!detail::has_text_v<V>) {
                return access_status::bad_value;
            } else {
                return detail::print_text<V>(property.get(), text) ? access_status::ok
                                                                   : access_status::bad_value;
            }
        });
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_TEXT_ACCESS_HPP
