// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_COPY_GUARD_HPP
#define VALDORAN_DETAIL_COPY_GUARD_HPP

#include <type_traits>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the refusal's text, in one place.
#define VALDORAN_DETAIL_VIEW_OF_A_COPY                                                    \
    "valdoran: `->` reads a copy that dies with the expression, and this returns a view " \
    "into it: write `auto value = owner.Prop.get();` and use `value`"
// NOLINTEND(cppcoreguidelines-macro-usage)

template <typename R, typename = void>
inline constexpr bool is_iterator_v = std::is_pointer_v<R>;

template <typename R>
inline constexpr bool is_iterator_v<R, std::void_t<typename R::iterator_category>> = true;

/// Whether a member's result `R` points into the object it was called on:
/// a pointer, an iterator, or a pair of iterators. A reference into it is
/// handed back as a copy instead (see copy_guard).
template <typename R, typename V = remove_cvref_t<R>, typename = void>
inline constexpr bool views_into_v = is_iterator_v<V>;

template <typename R, typename V>
inline constexpr bool views_into_v<R, V, std::void_t<typename V::first_type>> =
    is_iterator_v<V> || is_iterator_v<typename V::first_type>;

/// What a member of a copy read hands back: its result, but a copy of what a
/// reference into the copy refers to, const where it is of class type, so
/// that `o.Opt->value()` is used and even kept safely (`const int& v =
/// o.Opt->value();` extends the copy's life), and a write to it is refused
/// as a write to any copy read is.
template <typename R, typename V = remove_cvref_t<R>>
using shown_result_t = std::conditional_t<!std::is_reference_v<R>, R,
                                          std::conditional_t<std::is_class_v<V>, const V, V>>;

// The values whose views would point into a copy read: those that own
// what their iterators, pointers and references reach, as the standard's
// strings and containers (allocator-aware) and arrays and optionals do. A
// view type (a string_view, a span) reaches what it views, not itself.
template <typename V, typename = void>
inline constexpr bool is_allocator_aware_v = false;

template <typename V>
inline constexpr bool is_allocator_aware_v<V, std::void_t<typename V::allocator_type>> = true;

template <typename V, typename = void>
inline constexpr bool has_iterators_v = false;

template <typename V>
inline constexpr bool has_iterators_v<V, std::void_t<typename V::iterator>> = true;

template <typename V, typename = void>
inline constexpr bool is_optional_v = false;

template <typename V>
inline constexpr bool is_optional_v<
    V, std::void_t<typename V::value_type, decltype(declval<const V&>().has_value())>> = true;

template <typename V>
inline constexpr bool owns_its_elements_v =
    is_allocator_aware_v<V> || (std::is_aggregate_v<V> && has_iterators_v<V>) || is_optional_v<V>;

/// A value read by copy, as `->` shows it: the members that return a view
/// into an owning container, string or optional are refused where the view
/// is an iterator or a pointer, as the copy dies with the expression
/// (`p.Items->begin()` and `p.Items->end()` would even be of two copies),
/// and hand back a copy where it is a reference (`p.Opt->value()`); every
/// other member is the value's own.
// An argument converts as it would in the caller's own call, where a
// constant does not warn; here it is always a variable (`p.Items->at(2)`).
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
#endif
template <typename V>
struct copy_guard : V {
// Each forwards to the value's own member, which it hides.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define VALDORAN_DETAIL_NO_VIEW(name)                                                     \
    template <typename... Arguments, typename W = V>                                      \
    VALDORAN_INLINE auto name(Arguments&&... arguments)                                   \
        const->shown_result_t<decltype(declval<const W&>().name(                          \
            static_cast<Arguments&&>(arguments)...))> {                                   \
        static_assert(!views_into_v<decltype(declval<const W&>().name(                    \
                          static_cast<Arguments&&>(arguments)...))>,                      \
                      VALDORAN_DETAIL_VIEW_OF_A_COPY);                                    \
        return static_cast<const W&>(*this).name(static_cast<Arguments&&>(arguments)...); \
    }
    VALDORAN_DETAIL_NO_VIEW(begin)
    VALDORAN_DETAIL_NO_VIEW(end)
    VALDORAN_DETAIL_NO_VIEW(cbegin)
    VALDORAN_DETAIL_NO_VIEW(cend)
    VALDORAN_DETAIL_NO_VIEW(rbegin)
    VALDORAN_DETAIL_NO_VIEW(rend)
    VALDORAN_DETAIL_NO_VIEW(crbegin)
    VALDORAN_DETAIL_NO_VIEW(crend)
    VALDORAN_DETAIL_NO_VIEW(data)
    VALDORAN_DETAIL_NO_VIEW(c_str)
    VALDORAN_DETAIL_NO_VIEW(front)
    VALDORAN_DETAIL_NO_VIEW(back)
    VALDORAN_DETAIL_NO_VIEW(at)
    VALDORAN_DETAIL_NO_VIEW(find)
    VALDORAN_DETAIL_NO_VIEW(lower_bound)
    VALDORAN_DETAIL_NO_VIEW(upper_bound)
    VALDORAN_DETAIL_NO_VIEW(equal_range)
    VALDORAN_DETAIL_NO_VIEW(value)
#undef VALDORAN_DETAIL_NO_VIEW
    // NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
};
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

/// What `->` shows of a value `V` read by copy: a copy_guard of it where
/// its views would point into the copy, and the value itself otherwise.
template <typename V>
using shown_copy_t =
    std::conditional_t<owns_its_elements_v<V> && !std::is_final_v<V>, copy_guard<V>, V>;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_COPY_GUARD_HPP
