// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_STD_FORMAT_HPP
#define VALDORAN_STD_FORMAT_HPP

/// \file
/// std::format support: `std::format`, `std::format_to` and the rest of
/// `<format>` take every readable property (`Property<T>`, `ROProperty`,
/// `RWProperty`, the embedded kinds and classes derived from them) and format
/// what its `get()` returns, with the format options handled by the formatter
/// of the value type. Include this header where you format properties with
/// `std::format`; `valdoran/properties.hpp` does not include it, so that a
/// unit that formats nothing does not parse `<format>`. Where the standard
/// library has no `<format>` (before C++20, libstdc++ 12) it includes nothing
/// and declares nothing. With valdoran/show.hpp, it also formats a shown
/// owner (`std::format("{}", valdoran::show(owner))`).

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#if defined(__has_include) && \
    (__cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L))
#if __has_include(<version>)
#include <version>
#endif
#endif

#if defined(__cpp_lib_format)
#include <format>

#include <string>
#include <string_view>

#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/shown_declarations.hpp"

/// Formats a readable property as its value: `std::format("{:>8}", o.Count)`
/// is `std::format("{:>8}", o.Count.get())`.
template <typename P, typename CharT>
requires valdoran::detail::is_readable_property_v<P>
struct std::formatter<P, CharT> : std::formatter<valdoran::detail::plain_value_t<P>, CharT> {
    /// Writes `property.get()` as the value type's formatter would.
    template <typename FormatContext>
    auto format(const P& property, FormatContext& context) const {
        return std::formatter<valdoran::detail::plain_value_t<P>, CharT>::format(
            valdoran::detail::get_of(property), context);
    }
};

/// Formats a shown owner (valdoran/show.hpp) as its text, with the options of
/// a string: `std::format("{:>40}", valdoran::show(owner))`.
template <typename Owner>
struct std::formatter<valdoran::shown<Owner>, char> : std::formatter<std::string_view, char> {
    /// Writes the text that `<<` prints.
    template <typename FormatContext>
    auto format(const valdoran::shown<Owner>& owner, FormatContext& context) const {
        const std::string text = valdoran::to_string(owner);
        return std::formatter<std::string_view, char>::format(text, context);
    }
};
#endif

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_STD_FORMAT_HPP
