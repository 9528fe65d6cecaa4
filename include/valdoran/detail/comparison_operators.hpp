// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_COMPARISON_OPERATORS_HPP
#define VALDORAN_DETAIL_COMPARISON_OPERATORS_HPP

#include <type_traits>
#include <utility>

#include "valdoran/detail/readable.hpp"

namespace valdoran::detail {

// Comparisons of a readable property with a value of any type that its
// value type compares with, in either order, and with another readable
// property; each reads every property operand once through `get()`.
//
// They are declared once for all property kinds, not as friends of each
// one: a friend per property type would make every new property type pay
// a lookup over all the others, which grows the compile time of a unit with
// many properties quadratically. Argument-dependent lookup finds them
// through the property's base class in this namespace.

template <typename P, typename U>
using property_and_value_t =
    std::enable_if_t<is_readable_property_v<P> && !is_readable_property_v<U>, int>;

template <typename P, typename Q>
using two_properties_t =
    std::enable_if_t<is_readable_property_v<P> && is_readable_property_v<Q>, int>;

template <typename P>
using value_of_t = typename P::value_type;

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): six operators, one definition.
#define VALDORAN_DETAIL_COMPARISON(op)                                                             \
    template <typename P, typename U, property_and_value_t<P, U> = 0>                              \
    auto operator op(const P& property, const U& value)                                            \
        ->decltype(std::declval<const value_of_t<P>&>() op value) {                                \
        return property.get() op value;                                                            \
    }                                                                                              \
    template <typename U, typename P, property_and_value_t<P, U> = 0>                              \
    auto operator op(const U& value, const P& property)                                            \
        ->decltype(value op std::declval<const value_of_t<P>&>()) {                                \
        return value op property.get();                                                            \
    }                                                                                              \
    template <typename P, typename Q, two_properties_t<P, Q> = 0>                                  \
    auto operator op(const P& property, const Q& other)                                            \
        ->decltype(std::declval<const value_of_t<P>&>() op std::declval<const value_of_t<Q>&>()) { \
        return property.get() op other.get();                                                      \
    }

VALDORAN_DETAIL_COMPARISON(==)
VALDORAN_DETAIL_COMPARISON(!=)
VALDORAN_DETAIL_COMPARISON(<)
VALDORAN_DETAIL_COMPARISON(<=)
VALDORAN_DETAIL_COMPARISON(>)
VALDORAN_DETAIL_COMPARISON(>=)
#undef VALDORAN_DETAIL_COMPARISON

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_COMPARISON_OPERATORS_HPP
