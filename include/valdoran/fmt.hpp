// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_FMT_HPP
#define VALDORAN_FMT_HPP

/// \file
/// {fmt} support: `fmt::format`, `fmt::print` and the rest of {fmt} take
/// every readable property (`Property<T>`, `ROProperty`, `RWProperty` and
/// classes derived from them) and format what its `get()` returns, with the
/// format options handled by the formatter of the value type. Include
/// this header where you format properties with {fmt}; the library itself
/// neither includes it nor depends on {fmt}.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <fmt/format.h>

#include <type_traits>

#include "valdoran/detail/property_kind.hpp"

namespace fmt {

/// Formats a readable property as its value: `fmt::format("{:>8}", o.Count)`
/// is `fmt::format("{:>8}", o.Count.get())`.
template <typename P, typename Char>
struct formatter<P, Char, std::enable_if_t<valdoran::detail::is_readable_property_v<P>>>
    : formatter<valdoran::detail::plain_value_t<P>, Char> {
    /// Writes `property.get()` as the value type's formatter would.
    template <typename FormatContext>
    auto format(const P& property, FormatContext& context) const -> decltype(context.out()) {
        return formatter<valdoran::detail::plain_value_t<P>, Char>::format(property.get(), context);
    }
};

}  // namespace fmt

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_FMT_HPP
