// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_UNARY_OPERATORS_HPP
#define VALDORAN_DETAIL_UNARY_OPERATORS_HPP

#include <type_traits>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

// The unary operators of a property, a class type's member ones included:
// each reads the property once and applies the value's operator. Declared
// once for all kinds, as the binary operators are, and like them take the
// property as it comes, const or an rvalue; on a write-only property each is
// chosen and refuses the read.

namespace valdoran {
namespace detail {

template <typename P>
using property_t = std::enable_if_t<is_property_v<P>, int>;

}  // namespace detail

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): four operators, one
// definition.
// What each gives is worked out in a class template of the value read,
// which properties of one value type share, as for the binary operators.
#define VALDORAN_DETAIL_UNARY(op, name)                                                  \
    namespace detail {                                                                   \
    template <typename Read, typename = void>                                            \
    struct name##_result {};                                                             \
    template <typename Read>                                                             \
    struct name##_result<Read, std::void_t<decltype(op declval<Read>())>> {              \
        using type = decltype(op declval<Read>());                                       \
    };                                                                                   \
    }                                                                                    \
    template <typename P, detail::property_t<P> = 0>                                     \
    VALDORAN_INLINE typename detail::name##_result<detail::read_t<P>>::type operator op( \
        P&& property) {                                                                  \
        return op detail::access::read(static_cast<P&&>(property));                      \
    }

VALDORAN_DETAIL_UNARY(+, unary_plus)
VALDORAN_DETAIL_UNARY(-, negate)
VALDORAN_DETAIL_UNARY(!, logical_not)
VALDORAN_DETAIL_UNARY(~, bit_not)
#undef VALDORAN_DETAIL_UNARY
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

/// Dereferences the value read: through a raw pointer, or what the getter
/// returns a reference to, an lvalue (`*p = 5` writes the pointee), and
/// from a value read by copy (an optional, a smart pointer, an iterator) a
/// copy, as a reference into it would dangle.
template <typename P, detail::property_t<P> = 0>
VALDORAN_INLINE auto operator*(P&& property)
    -> detail::out_of_t<detail::read_t<P>,
                        decltype(*detail::declval<detail::reached_t<detail::read_t<P>>>())> {
    detail::reached_t<detail::read_t<P>> value = detail::access::read(static_cast<P&&>(property));
    return *value;
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_UNARY_OPERATORS_HPP
