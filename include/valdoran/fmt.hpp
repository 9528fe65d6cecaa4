// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_FMT_HPP
#define VALDORAN_FMT_HPP

/// \file
/// {fmt} support: `fmt::format`, `fmt::print` and the rest of {fmt} take
/// every readable property (`Property<T>`, `ROProperty`, `RWProperty` and
/// classes derived from them) and format what its `get()` returns, with the
/// format options handled by the formatter of the value type. Include
/// this header where you format properties with {fmt}; the library itself
/// neither includes it nor depends on {fmt}. With valdoran/show.hpp, it
/// also formats a shown owner (`fmt::print("{}", valdoran::show(owner))`).

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/shown_declarations.hpp"

namespace fmt {

/// Formats a readable property as its value: `fmt::format("{:>8}", o.Count)`
/// is `fmt::format("{:>8}", o.Count.get())`.
template <typename P, typename Char>
struct formatter<P, Char, std::enable_if_t<valdoran::detail::is_readable_property_v<P>>>
    : formatter<valdoran::detail::plain_value_t<P>, Char> {
    /// Writes `property.get()` as the value type's formatter would.
    template <typename FormatContext>
    auto format(const P& property, FormatContext& context) const -> decltype(context.out()) {
        return formatter<valdoran::detail::plain_value_t<P>, Char>::format(
            valdoran::detail::get_of(property), context);
    }
};

/// Formats a shown owner (valdoran/show.hpp) as its text, with the options of
/// a string: `fmt::format("{:>40}", valdoran::show(owner))`.
template <typename Owner>
struct formatter<valdoran::shown<Owner>, char> : formatter<string_view, char> {
    /// Writes the text that `<<` prints.
    template <typename FormatContext>
    auto format(const valdoran::shown<Owner>& owner, FormatContext& context) const
        -> decltype(context.out()) {
        const std::string text = valdoran::to_string(owner);
        return formatter<string_view, char>::format(string_view(text.data(), text.size()), context);
    }
};

}  // namespace fmt

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_FMT_HPP
