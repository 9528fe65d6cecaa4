// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_COMPOUND_OPERATORS_HPP
#define VALDORAN_DETAIL_COMPOUND_OPERATORS_HPP

#include <type_traits>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

// Compound assignment and increments for the kinds that can be read and
// written. Each is one `get`, the operation on the copy, and one `set`, so
// the owner's setter (or a derived class's `set`) sees the result and may
// adjust it. Each exists exactly when the value type supports the operation;
// on a read-only or a write-only property it is chosen and refuses, with one
// short message.
//
// As for a compiler-supported property, `E op= E2` reads `E2` before `E` (the
// right operand of an assignment comes first), and the value of `E op= v`
// and of `++E` is what `set` returned, with no further read.
//
// They are free templates found by argument-dependent lookup, as the other
// operators are, so that a new property type costs them nothing to compile.

namespace valdoran {
namespace detail {

// What `set` returns on a property that is read and written; nothing on the
// others, which the operators refuse.
template <typename P, bool = kind_of_t<P>::readable&& kind_of_t<P>::writable>
struct set_result_of {
    using type = void;
};

template <typename P>
struct set_result_of<P, true> {
    using type = decltype(declval<P&>().set(declval<plain_value_t<remove_cvref_t<P>>>()));
};

template <typename P>
using set_result_of_t = typename set_result_of<P>::type;

/// Whether the operators below take `P` (deduced from a `P&&`): every
/// property, but an element of an indexed property only as a named one,
/// which they refuse, as the element's own members take the rvalue.
template <typename P>
inline constexpr bool steps_v = is_property_v<P> &&
                                (!kind_of_t<P>::element || std::is_lvalue_reference_v<P>);

/// Whether `P` is both read and written, refusing it with its message if not.
template <typename P>
constexpr bool reads_and_writes() {
    constexpr bool named_element = kind_of_t<P>::element && std::is_lvalue_reference_v<P>;
    static_assert(!named_element, VALDORAN_DETAIL_ELEMENT_NAMED);
    static_assert(kind_of_t<P>::writable, VALDORAN_DETAIL_READ_ONLY);
    static_assert(kind_of_t<P>::readable, VALDORAN_DETAIL_WRITE_ONLY);
    return !named_element && kind_of_t<P>::readable && kind_of_t<P>::writable;
}

}  // namespace detail

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): the compound operators and
// their checks.
// Whether `value compound operand` is well formed, as a variable template of
// the two types, which properties of one value type share: worked out once
// for them all, not in each operator's signature.
#define VALDORAN_DETAIL_COMPOUND_CHECK(compound, name)                                          \
    namespace detail {                                                                          \
    template <typename Value, typename Operand, typename = void>                                \
    inline constexpr bool name##_applies_v = false;                                             \
    template <typename Value, typename Operand>                                                 \
    inline constexpr bool name##_applies_v<                                                     \
        Value, Operand, std::void_t<decltype(declval<Value&>() compound declval<Operand>())>> = \
        true;                                                                                   \
    }

// On arithmetic operands `a op= b` is `a = a op b` converted back to the
// value type; the conversion is spelled out so that it warns nowhere, as the
// property cannot know whether the caller's value fits. The value read is
// not kept apart from the result: a debug build stores and reloads every
// named value.
#define VALDORAN_DETAIL_COMPOUND_STEP(compound, binary, right)                          \
    if constexpr (std::is_arithmetic_v<value> &&                                        \
                  std::is_arithmetic_v<detail::remove_cvref_t<detail::operand_t<U>>>) { \
        value current = static_cast<value>(property.get() binary right);                \
        return property.set(static_cast<value&&>(current));                             \
    } else {                                                                            \
        value current = property.get();                                                 \
        current compound right;                                                         \
        return property.set(static_cast<value&&>(current));                             \
    }

// `U` defaults to the value type so that a braced list (`p += {1, 2}`) is
// one. Ten operators, one definition.
#define VALDORAN_DETAIL_COMPOUND(compound, binary, name)                                      \
    VALDORAN_DETAIL_COMPOUND_CHECK(compound, name)                                            \
    template <typename P, typename U = detail::plain_value_t<detail::remove_cvref_t<P>>>      \
    VALDORAN_INLINE auto operator compound(P&& property, U&& operand)                         \
        ->std::enable_if_t<                                                                   \
            detail::steps_v<P> &&                                                             \
                detail::name##_applies_v<detail::plain_value_t<detail::remove_cvref_t<P>>,    \
                                         detail::operand_t<U>>,                               \
            detail::set_result_of_t<P>> {                                                     \
        if constexpr (!detail::reads_and_writes<P>()) {                                       \
            return; /* refused, with the message of reads_and_writes */                       \
        } else {                                                                              \
            using value = detail::plain_value_t<detail::remove_cvref_t<P>>;                   \
            if constexpr (detail::is_property_v<U>) {                                         \
                detail::operand_t<U> right = detail::access::read(static_cast<U&&>(operand)); \
                VALDORAN_DETAIL_COMPOUND_STEP(compound, binary,                               \
                                              static_cast<detail::operand_t<U>&&>(right))     \
            } else {                                                                          \
                VALDORAN_DETAIL_COMPOUND_STEP(compound, binary, static_cast<U&&>(operand))    \
            }                                                                                 \
        }                                                                                     \
    }

VALDORAN_DETAIL_COMPOUND(+=, +, plus_assign)
VALDORAN_DETAIL_COMPOUND(-=, -, minus_assign)
VALDORAN_DETAIL_COMPOUND(*=, *, multiplies_assign)
VALDORAN_DETAIL_COMPOUND(/=, /, divides_assign)
VALDORAN_DETAIL_COMPOUND(%=, %, modulus_assign)
VALDORAN_DETAIL_COMPOUND(&=, &, bit_and_assign)
VALDORAN_DETAIL_COMPOUND(|=, |, bit_or_assign)
VALDORAN_DETAIL_COMPOUND(^=, ^, bit_xor_assign)
VALDORAN_DETAIL_COMPOUND(<<=, <<, shift_left_assign)
VALDORAN_DETAIL_COMPOUND(>>=, >>, shift_right_assign)
#undef VALDORAN_DETAIL_COMPOUND
#undef VALDORAN_DETAIL_COMPOUND_STEP
#undef VALDORAN_DETAIL_COMPOUND_CHECK

#define VALDORAN_DETAIL_STEP(step, name)                                                           \
    namespace detail {                                                                             \
    template <typename Value, typename = void>                                                     \
    inline constexpr bool name##_applies_v = false;                                                \
    template <typename Value>                                                                      \
    inline constexpr bool name##_applies_v<Value, std::void_t<decltype(step declval<Value&>())>> = \
        true;                                                                                      \
    }                                                                                              \
    /* Prefix: reads, steps the copy, writes it; returns what `set` returned. */                   \
    template <typename P, typename Value = detail::plain_value_t<detail::remove_cvref_t<P>>>       \
    VALDORAN_INLINE auto operator step(P&& property)                                               \
        ->std::enable_if_t<detail::steps_v<P> && detail::name##_applies_v<Value>,                  \
                           detail::set_result_of_t<P>> {                                           \
        if constexpr (!detail::reads_and_writes<P>()) {                                            \
            return; /* refused, with the message of reads_and_writes */                            \
        } else {                                                                                   \
            Value current = property.get();                                                        \
            step current;                                                                          \
            return property.set(static_cast<Value&&>(current));                                    \
        }                                                                                          \
    }                                                                                              \
    /* Postfix: as prefix, but returns the value read. */                                          \
    template <typename P, typename Value = detail::plain_value_t<detail::remove_cvref_t<P>>>       \
    VALDORAN_INLINE auto operator step(P&& property, int)                                          \
        ->std::enable_if_t<detail::steps_v<P> && detail::name##_applies_v<Value>, Value> {         \
        if constexpr (detail::reads_and_writes<P>()) {                                             \
            Value previous = property.get();                                                       \
            Value current = previous;                                                              \
            step current;                                                                          \
            (void)property.set(static_cast<Value&&>(current));                                     \
            return previous;                                                                       \
        } else {                                                                                   \
            return detail::declval<Value>();                                                       \
        }                                                                                          \
    }

VALDORAN_DETAIL_STEP(++, increment)
VALDORAN_DETAIL_STEP(--, decrement)
#undef VALDORAN_DETAIL_STEP
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_COMPOUND_OPERATORS_HPP
