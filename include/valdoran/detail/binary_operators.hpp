// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_BINARY_OPERATORS_HPP
#define VALDORAN_DETAIL_BINARY_OPERATORS_HPP

#include <type_traits>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

// The binary operators of a property, with a value in either order or with
// another property: the comparisons (`<=>` too, from C++20 on) and the
// arithmetic, bitwise and shift operators. Each reads every property operand
// once (the left one first) and applies the value type's own operator, so it
// exists exactly where that operator does, templates and free functions
// included: `name + "!"`, `"Dear " + name`, `timeout + 1s`, `name == "x"`.
// The value operand is forwarded as it came, which keeps `out << property`
// writing the value to any stream. A property operand is taken as const as
// it comes, so that one of a const owner reads only through a const getter;
// an lvalue is taken as `P&`, which other libraries' operators that take any
// `T&&` (a test framework's decomposer, say) give way to, and an rvalue, a
// property of a temporary owner (`make().Name == "main"`), by forms of its own.
// On a write-only property each is chosen and refuses the read.
//
// A value on the left whose class offers the operator as a member for the
// property itself keeps it: `Catch::Decomposer() <= property` is Catch's
// own member, which takes an operand of any type, not a comparison. A member
// that takes only the value (`Tracked::operator<`, a stream's `<<` for an
// int) is not for the property: there the operator below reads in place, as
// the member reached through the conversion would not. The member is looked
// for with the property itself last: with a stream on the left, that asks
// for a conversion of the property to each of the stream's `<<`, the most
// costly question of the three, which the value's answer makes needless.
//
// They are declared once for all property kinds, not as friends of each
// one: a friend per property type would make every new property type pay
// a lookup over all the others, which grows the compile time of a unit with
// many properties quadratically. Argument-dependent lookup finds them in the
// namespace of the property kinds.

namespace valdoran {
namespace detail {

template <typename P, typename U>
using property_and_value_t = std::enable_if_t<is_property_v<P> && !is_property_v<U>, int>;

template <typename P, typename Q>
using two_properties_t = std::enable_if_t<is_property_v<P> && is_property_v<Q>, int>;

// A property as an rvalue (deduced from a `P&&`), of a temporary owner:
// `make().Name == "main"`. Asked first, so that the lvalues, by far the
// more common, drop out of these forms at once.
template <typename P>
using rvalue_property_t = std::enable_if_t<!std::is_reference_v<P> && is_property_v<P>, int>;

template <typename U>
using not_rvalue_property_t = std::enable_if_t<std::is_reference_v<U> || !is_property_v<U>, int>;

// An operand as the operator sees it: a property's read, or the value as it came.
template <typename U>
VALDORAN_INLINE constexpr decltype(auto) operand(U&& value) {
    if constexpr (is_property_v<U>) {
        return access::read(static_cast<U&&>(value));
    } else {
        return static_cast<U&&>(value);
    }
}

// An operand that no member operator takes unless it takes anything.
struct any_operand {};

}  // namespace detail

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): sixteen operators, and
// `<=>` from C++20 on.
//
// What an operator gives is worked out in a class template of the two
// operand types (`name##_result`), not in each operator's own signature:
// properties of one value type share it, so that `name == "x"` on a hundred
// string properties resolves `std::string == const char*` once for the
// signatures, not a hundred times. A value on the left is asked about its
// member operators only once the right operand is known to be a property.
#define VALDORAN_DETAIL_BINARY(op, name)                                                           \
    namespace detail {                                                                             \
    template <typename L, typename R, typename = void>                                             \
    struct name##_result {};                                                                       \
    template <typename L, typename R>                                                              \
    struct name##_result<L, R, std::void_t<decltype(declval<L>() op declval<R>())>> {              \
        using type = decltype(declval<L>() op declval<R>());                                       \
    };                                                                                             \
    template <typename U, typename Argument, typename = void>                                      \
    inline constexpr bool has_member_##name##_v = false;                                           \
    template <typename U, typename Argument>                                                       \
    inline constexpr bool has_member_##name##_v<                                                   \
        U, Argument, std::void_t<decltype(declval<U>().operator op(declval<Argument>()))>> = true; \
    template <typename U, typename P>                                                              \
    constexpr bool left_member_wins_##name() {                                                     \
        if constexpr (std::is_class_v<remove_cvref_t<U>>) {                                        \
            /* A member for the value only is not for the property: the operator below reads. */   \
            if constexpr (has_member_##name##_v<U, const any_operand&> ||                          \
                          !has_member_##name##_v<U, view_t<read_t<P>>>) {                          \
                return has_member_##name##_v<U, P&&>;                                              \
            } else {                                                                               \
                return false;                                                                      \
            }                                                                                      \
        } else {                                                                                   \
            return false;                                                                          \
        }                                                                                          \
    }                                                                                              \
    }                                                                                              \
    template <typename P, typename U, detail::property_and_value_t<P, U> = 0>                      \
    VALDORAN_INLINE typename detail::name##_result<detail::read_t<P>, U>::type operator op(        \
        P& property, U&& value) {                                                                  \
        return detail::access::read(property) op static_cast<U&&>(value);                          \
    }                                                                                              \
    template <typename U, typename P, detail::property_and_value_t<P, U> = 0,                      \
              std::enable_if_t<!detail::left_member_wins_##name<U, P>(), int> = 0>                 \
    VALDORAN_INLINE typename detail::name##_result<U, detail::read_t<P>>::type operator op(        \
        U&& value, P& property) {                                                                  \
        return static_cast<U&&>(value) op detail::access::read(property);                          \
    }                                                                                              \
    template <typename P, typename Q, detail::two_properties_t<P, Q> = 0>                          \
    VALDORAN_INLINE typename detail::name##_result<detail::read_t<P>, detail::read_t<Q>>::type     \
    operator op(P& property, Q& other) {                                                           \
        auto&& left = detail::access::read(property); /* left first, as written */                 \
        return static_cast<decltype(left)&&>(left) op detail::access::read(other);                 \
    }                                                                                              \
    /* A property of a temporary owner, on the left, with a value or a property. */                \
    template <typename P, typename U, detail::rvalue_property_t<P> = 0>                            \
    VALDORAN_INLINE typename detail::name##_result<detail::read_t<P>, detail::operand_t<U>>::type  \
    operator op(P&& property, U&& value) {                                                         \
        auto&& left = detail::access::read(static_cast<P&&>(property)); /* left first */           \
        return static_cast<decltype(left)&&>(left) op detail::operand(static_cast<U&&>(value));    \
    }                                                                                              \
    /* A property of a temporary owner on the right, of anything else. */                          \
    template <typename U, typename P, detail::rvalue_property_t<P> = 0,                            \
              detail::not_rvalue_property_t<U> = 0,                                                \
              std::enable_if_t<!detail::left_member_wins_##name<U, P>(), int> = 0>                 \
    VALDORAN_INLINE typename detail::name##_result<detail::operand_t<U>, detail::read_t<P>>::type  \
    operator op(U&& value, P&& property) {                                                         \
        auto&& left = detail::operand(static_cast<U&&>(value)); /* left first */                   \
        return static_cast<decltype(left)&&>(left)                                                 \
            op detail::access::read(static_cast<P&&>(property));                                   \
    }

VALDORAN_DETAIL_BINARY(==, equal)
VALDORAN_DETAIL_BINARY(!=, not_equal)
VALDORAN_DETAIL_BINARY(<, less)
VALDORAN_DETAIL_BINARY(<=, less_equal)
VALDORAN_DETAIL_BINARY(>, greater)
VALDORAN_DETAIL_BINARY(>=, greater_equal)
VALDORAN_DETAIL_BINARY(+, plus)
VALDORAN_DETAIL_BINARY(-, minus)
VALDORAN_DETAIL_BINARY(*, multiplies)
VALDORAN_DETAIL_BINARY(/, divides)
VALDORAN_DETAIL_BINARY(%, modulus)
VALDORAN_DETAIL_BINARY(&, bit_and)
VALDORAN_DETAIL_BINARY(|, bit_or)
VALDORAN_DETAIL_BINARY(^, bit_xor)
VALDORAN_DETAIL_BINARY(<<, shift_left)
VALDORAN_DETAIL_BINARY(>>, shift_right)
#if defined(__cpp_impl_three_way_comparison) && __cpp_impl_three_way_comparison >= 201907L
// So that `a.Name <=> b.Name` and an owner's defaulted `<=>` compare the values,
// of class types too, which no conversion reaches.
VALDORAN_DETAIL_BINARY(<=>, three_way)
#endif
#undef VALDORAN_DETAIL_BINARY
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_BINARY_OPERATORS_HPP
