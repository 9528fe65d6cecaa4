// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_BINARY_OPERATORS_HPP
#define VALDORAN_DETAIL_BINARY_OPERATORS_HPP

#include <type_traits>

#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// The binary operators of a readable property, with a value in either order
// or with another readable property: the comparisons and the arithmetic,
// bitwise and shift operators. Each reads every property operand once (the
// left one first) and applies the value type's own operator, so it exists
// exactly where that operator does, templates and free functions included:
// `name + "!"`, `"Dear " + name`, `timeout + 1s`, `name == "x"`. The value
// operand is forwarded as it came, which keeps `out << property` writing the
// value to any stream.
//
// They are declared once for all property kinds, not as friends of each
// one: a friend per property type would make every new property type pay
// a lookup over all the others, which grows the compile time of a unit with
// many properties quadratically. Argument-dependent lookup finds them
// through the property's base class in this namespace.

template <typename P, typename U>
using property_and_value_t =
    std::enable_if_t<is_readable_property_v<P> && !is_readable_property_v<remove_cvref_t<U>>, int>;

template <typename P, typename Q>
using two_properties_t =
    std::enable_if_t<is_readable_property_v<P> && is_readable_property_v<Q>, int>;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): sixteen operators.
#define VALDORAN_DETAIL_BINARY(op)                                               \
    template <typename P, typename U, property_and_value_t<P, U> = 0>            \
    auto operator op(const P& property, U&& value)                               \
        ->decltype(detail::read_value(property) op static_cast<U&&>(value)) {    \
        return detail::read_value(property) op static_cast<U&&>(value);          \
    }                                                                            \
    template <typename U, typename P, property_and_value_t<P, U> = 0>            \
    auto operator op(U&& value, const P& property)                               \
        ->decltype(static_cast<U&&>(value) op detail::read_value(property)) {    \
        return static_cast<U&&>(value) op detail::read_value(property);          \
    }                                                                            \
    template <typename P, typename Q, two_properties_t<P, Q> = 0>                \
    auto operator op(const P& property, const Q& other)                          \
        ->decltype(detail::read_value(property) op detail::read_value(other)) {  \
        auto&& left = detail::read_value(property); /* left first, as written */ \
        return static_cast<decltype(left)&&>(left) op detail::read_value(other); \
    }

VALDORAN_DETAIL_BINARY(==)
VALDORAN_DETAIL_BINARY(!=)
VALDORAN_DETAIL_BINARY(<)
VALDORAN_DETAIL_BINARY(<=)
VALDORAN_DETAIL_BINARY(>)
VALDORAN_DETAIL_BINARY(>=)
VALDORAN_DETAIL_BINARY(+)
VALDORAN_DETAIL_BINARY(-)
VALDORAN_DETAIL_BINARY(*)
VALDORAN_DETAIL_BINARY(/)
VALDORAN_DETAIL_BINARY(%)
VALDORAN_DETAIL_BINARY(&)
VALDORAN_DETAIL_BINARY(|)
VALDORAN_DETAIL_BINARY(^)
VALDORAN_DETAIL_BINARY(<<)
VALDORAN_DETAIL_BINARY(>>)
#undef VALDORAN_DETAIL_BINARY
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_BINARY_OPERATORS_HPP
