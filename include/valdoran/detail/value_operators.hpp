// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_VALUE_OPERATORS_HPP
#define VALDORAN_DETAIL_VALUE_OPERATORS_HPP

#include <type_traits>

#include "valdoran/detail/comparison_operators.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// The arithmetic, bitwise and shift operators of a readable property, with
// a value in either order or with another readable property, and its unary
// operators. Each reads every property operand once and applies the value
// type's own operator, so it exists exactly where that operator does,
// templates and free functions included: `name + "!"`, `"Dear " + name`,
// `timeout + 1s`. The value operand is forwarded as it came, which keeps
// `out << property` writing the value to any stream. Declared once for all
// kinds, as the comparisons are, to keep compile time flat.

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): ten operators, one
// definition.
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

template <typename P>
using readable_t = std::enable_if_t<is_readable_property_v<P>, int>;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): four operators, one
// definition.
#define VALDORAN_DETAIL_UNARY(op)                                                    \
    template <typename P, readable_t<P> = 0>                                         \
    auto operator op(const P& property)->decltype(op detail::read_value(property)) { \
        return op detail::read_value(property);                                      \
    }

VALDORAN_DETAIL_UNARY(+)
VALDORAN_DETAIL_UNARY(-)
VALDORAN_DETAIL_UNARY(!)
VALDORAN_DETAIL_UNARY(~)
#undef VALDORAN_DETAIL_UNARY
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

/// Dereferences the value read: through a raw pointer an lvalue (`*p = 5`
/// writes the pointee), and from a value read by copy (an optional, a smart
/// pointer, an iterator) a copy, as a reference into it would dangle.
template <typename P, readable_t<P> = 0>
auto operator*(const P& property)
    -> out_of_t<read_t<P>, decltype(*detail::declval<view_t<read_t<P>>>())> {
    view_t<read_t<P>> value = detail::read_value(property);
    return *value;
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_VALUE_OPERATORS_HPP
