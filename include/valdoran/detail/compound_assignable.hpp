// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP
#define VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP

#include <type_traits>

#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

/// Marks the property kinds that can be read and written.
struct compound_assignable {};

template <typename P>
inline constexpr bool is_compound_assignable_v = std::is_base_of_v<compound_assignable, P>;

// Compound assignment and increments for the kinds that can be read and
// written. Each is one `get`, the operation on the copy, and one `set`, so
// the owner's setter (or a derived class's `set`) sees the result and may
// adjust it. Each exists exactly when the value type supports the operation.
//
// As for a compiler-supported property, `E op= E2` reads `E2` before `E` (the
// right operand of an assignment comes first), and the value of `E op= v`
// and of `++E` is what `set` returned, with no further read.
//
// They are free templates found by argument-dependent lookup, as the other
// operators are, so that a new property type costs them nothing to compile.

template <typename P>
using plain_value_t = remove_cvref_t<typename P::value_type>;

template <typename U>
using operand_t = decltype(detail::operand(detail::declval<U>()));

// `Result` where `P` can be read and written and `Check`, the operation on
// the value, is well formed (it is `void` then).
template <typename P, typename Check, typename Result>
using if_compound_assignable_t =
    std::enable_if_t<is_compound_assignable_v<P> && std::is_void_v<Check>, Result>;

template <typename P>
using set_result_of_t = decltype(detail::declval<P&>().set(detail::declval<plain_value_t<P>>()));

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): the compound operators and
// their checks.
#define VALDORAN_DETAIL_COMPOUND_CHECK(compound) \
    decltype(void(detail::declval<plain_value_t<P>&>() compound detail::declval<operand_t<U>>()))

// On arithmetic operands `a op= b` is `a = a op b` converted back to the
// value type; the conversion is spelled out so that it warns nowhere, as the
// property cannot know whether the caller's value fits. `U` defaults to the
// value type so that a braced list (`p += {1, 2}`) is one.
// Ten operators, one definition.
#define VALDORAN_DETAIL_COMPOUND(compound, binary)                              \
    template <typename P, typename U = plain_value_t<P>>                        \
    auto operator compound(P& property, U&& operand)                            \
        ->if_compound_assignable_t<P, VALDORAN_DETAIL_COMPOUND_CHECK(compound), \
                                   set_result_of_t<P>> {                        \
        using value = plain_value_t<P>;                                         \
        operand_t<U> right = detail::operand(static_cast<U&&>(operand));        \
        value current = property.get();                                         \
        if constexpr (std::is_arithmetic_v<value> &&                            \
                      std::is_arithmetic_v<remove_cvref_t<operand_t<U>>>) {     \
            current = static_cast<value>(current binary right);                 \
        } else {                                                                \
            current compound static_cast<operand_t<U>&&>(right);                \
        }                                                                       \
        return property.set(detail::move(current));                             \
    }

VALDORAN_DETAIL_COMPOUND(+=, +)
VALDORAN_DETAIL_COMPOUND(-=, -)
VALDORAN_DETAIL_COMPOUND(*=, *)
VALDORAN_DETAIL_COMPOUND(/=, /)
VALDORAN_DETAIL_COMPOUND(%=, %)
VALDORAN_DETAIL_COMPOUND(&=, &)
VALDORAN_DETAIL_COMPOUND(|=, |)
VALDORAN_DETAIL_COMPOUND(^=, ^)
VALDORAN_DETAIL_COMPOUND(<<=, <<)
VALDORAN_DETAIL_COMPOUND(>>=, >>)
#undef VALDORAN_DETAIL_COMPOUND
#undef VALDORAN_DETAIL_COMPOUND_CHECK
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): two operators, one
// definition.
#define VALDORAN_DETAIL_STEP(step)                                                               \
    /* Prefix: reads, steps the copy, writes it; returns what `set` returned. */                 \
    template <typename P>                                                                        \
    auto operator step(P& property)                                                              \
        ->if_compound_assignable_t<P, decltype(void(step detail::declval<plain_value_t<P>&>())), \
                                   set_result_of_t<P>> {                                         \
        plain_value_t<P> current = property.get();                                               \
        step current;                                                                            \
        return property.set(detail::move(current));                                              \
    }                                                                                            \
    /* Postfix: as prefix, but returns the value read. */                                        \
    template <typename P>                                                                        \
    auto operator step(P& property, int)                                                         \
        ->if_compound_assignable_t<P, decltype(void(step detail::declval<plain_value_t<P>&>())), \
                                   plain_value_t<P>> {                                           \
        plain_value_t<P> previous = property.get();                                              \
        plain_value_t<P> current = previous;                                                     \
        step current;                                                                            \
        (void)property.set(detail::move(current));                                               \
        return previous;                                                                         \
    }

VALDORAN_DETAIL_STEP(++)
VALDORAN_DETAIL_STEP(--)
#undef VALDORAN_DETAIL_STEP
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP
