// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_TEXT_STREAMS_HPP
#define VALDORAN_DETAIL_TEXT_STREAMS_HPP

#include <istream>
#include <ostream>
#include <string>
#include <type_traits>

#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// Whether a `V` is read from a stream with `>>` into a default-made one. A
// pointer is not: `in >> p` would write through it, or not compile.
template <typename V, typename = void>
inline constexpr bool extracts_v = false;

template <typename V>
inline constexpr bool
    extracts_v<V, std::void_t<decltype(declval<std::istream&>() >> declval<V&>())>> =
        std::is_default_constructible_v<V> && !std::is_pointer_v<V>;

// Whether a `V` is written to a stream with `<<`.
template <typename V, typename = void>
inline constexpr bool inserts_v = false;

template <typename V>
inline constexpr bool
    inserts_v<V, std::void_t<decltype(declval<std::ostream&>() << declval<const V&>())>> = true;

// The text forms take a whole string as it is, not one word of it.
template <typename V>
inline constexpr bool is_string_v = std::is_same_v<V, std::string>;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_TEXT_STREAMS_HPP
