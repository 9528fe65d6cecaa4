// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_UNARY_OPERATORS_HPP
#define VALDORAN_DETAIL_UNARY_OPERATORS_HPP

#include <type_traits>

#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// The unary operators of a readable property, a class type's member ones
// included: each reads the property once and applies the value's operator.
// Declared once for all kinds, as the binary operators are.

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

#endif  // VALDORAN_DETAIL_UNARY_OPERATORS_HPP
