// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_TEXT_ACCESS_HPP
#define VALDORAN_TEXT_ACCESS_HPP

/// \file
/// A described owner's properties read and written by name as text, for
/// settings files, command lines and the like:
/// `valdoran::write_text(server, "Port", "8080")` parses the text with `>>`
/// into the property's value type and writes it through the setter;
/// `valdoran::read_text(server, "Port", text)` reads the property and writes
/// it with `<<`. Both return an `access_status` and never throw for a bad
/// name or a bad value, also where exceptions are disabled. A `std::string`
/// value is the whole text, spaces included, and a `bool` is `true` or
/// `false` (or `1` or `0` when written).
///
/// Kept apart from valdoran/described.hpp, as it includes the string
/// streams.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <sstream>
#include <string>
#include <string_view>

#include "valdoran/described.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/text_streams.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran {
namespace detail {

// Whether `>>` read the stream's whole text: nothing but white space may
// follow the value.
inline bool read_whole(std::istream& in) {
    if (in.fail()) {
        return false;
    }
    if (!in.eof()) {
        in >> std::ws;
    }
    return in.eof();
}

// The value types that the text forms read and write: the others give
// `bad_value`, as no text converts to or from them.
template <typename V>
inline constexpr bool parses_v = is_string_v<V> || extracts_v<V>;

template <typename V>
inline constexpr bool prints_v = is_string_v<V> || inserts_v<V>;

/// Parses all of `text` into `value`; false, with `value` unspecified, where
/// it does not parse whole.
template <typename V>
bool parse_text(std::string_view text, V& value) {
    if constexpr (is_string_v<V>) {
        value.assign(text.data(), text.size());
        return true;
    } else {
        std::istringstream in{std::string(text)};
        if constexpr (std::is_same_v<V, bool>) {
            in >> std::boolalpha >> value;
            if (in.fail()) {  // then 1 or 0
                in.clear();
                in.seekg(0);
                in >> std::noboolalpha >> value;
            }
        } else {
            in >> value;
        }
        return read_whole(in);
    }
}

/// Writes `value` with `<<` to `text`.
template <typename V>
void print_text(const V& value, std::string& text) {
    if constexpr (is_string_v<V>) {
        text = value;
    } else {
        std::ostringstream out;
        if constexpr (std::is_same_v<V, bool>) {
            out << std::boolalpha;
        }
        out << value;
        text = out.str();
    }
}

}  // namespace detail

/// Parses `text` into the value type of the property named `name` and
/// writes it through the setter: `ok`, or `unknown_name`, `read_only`, or
/// `bad_value` where the text does not parse as a whole (white space
/// around a value that is no string aside) or the setter refused the value
/// by throwing. Only an `ok` write calls the setter.
template <typename Owner>
access_status write_text(Owner& owner, std::string_view name, std::string_view text) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    static_assert(!std::is_const_v<Owner>, VALDORAN_DETAIL_CONST_OWNER_WRITE);
    return detail::description::at(
        owner, name, access_status::unknown_name, [text](auto& property) {
            using V = detail::plain_value_t<detail::remove_cvref_t<decltype(property)>>;
            if constexpr (!is_writable_v<decltype(property)>) {
                return access_status::read_only;
            } else if constexpr (!detail::parses_v<V>) {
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

/// Reads the property named `name` and writes its value with `<<` into
/// `text`: `ok`, or `unknown_name`, `write_only`, or `bad_value` where the
/// value type has no `<<`. `text` is untouched unless the result is `ok`.
template <typename Owner>
access_status read_text(Owner&& owner, std::string_view name, std::string& text) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    return detail::description::at(
        owner, name, access_status::unknown_name, [&text](auto& property) {
            using V = detail::plain_value_t<detail::remove_cvref_t<decltype(property)>>;
            if constexpr (!is_readable_v<decltype(property)>) {
                return access_status::write_only;
            } else if constexpr (!detail::prints_v<V>) {
                return access_status::bad_value;
            } else {
                detail::print_text<V>(property.get(), text);
                return access_status::ok;
            }
        });
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_TEXT_ACCESS_HPP
