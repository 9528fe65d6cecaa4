// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_STD_FORMAT_HPP
#define VALDORAN_DETAIL_STD_FORMAT_HPP

// std::format support for every readable property. A C++17 unit includes
// nothing here: <version> and <format> are looked at only from C++20 on,
// and the formatter exists only where the standard library has <format>.

#if defined(__has_include) && \
    (__cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L))
#if __has_include(<version>)
#include <version>
#endif
#endif

#if defined(__cpp_lib_format)
#include <format>

#include "valdoran/detail/property_kind.hpp"

// The value type's own formatter parses the format options, so
// "{:>8}" on an int property means what it means on an int.
template <typename P, typename CharT>
requires valdoran::detail::is_readable_property_v<P>
struct std::formatter<P, CharT> : std::formatter<valdoran::detail::plain_value_t<P>, CharT> {
    template <typename FormatContext>
    auto format(const P& property, FormatContext& context) const {
        return std::formatter<valdoran::detail::plain_value_t<P>, CharT>::format(property.get(),
                                                                                 context);
    }
};
#endif

#endif  // VALDORAN_DETAIL_STD_FORMAT_HPP
