// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_READABLE_HPP
#define VALDORAN_DETAIL_READABLE_HPP

#include <type_traits>

#include "valdoran/detail/copy_guard.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the refusals' text, in one place.
#define VALDORAN_DETAIL_WRITE_ONLY "valdoran: this property is write-only, so it cannot be read"
#define VALDORAN_DETAIL_READ_ONLY "valdoran: this property is read-only, so it cannot be written"
#define VALDORAN_DETAIL_CONST_OWNER                                                       \
    "valdoran: this property is const, as its owner is, and its getter is not: make the " \
    "getter const, or read it through a non-const owner"
// NOLINTEND(cppcoreguidelines-macro-usage)

// The read that the operators use: the getter's own result where it is a
// reference to the value (so nothing is copied), a `T` otherwise. Each kind
// keeps its `read()` private and lets this one struct in. Reading a
// write-only property is refused here, with one short message. The
// property comes as const as it is where it is used, which is as const as
// its owner: a const one reads only through a const getter.
struct access {
    template <typename P>
    VALDORAN_INLINE static constexpr decltype(auto) read(P& property) {
        if constexpr (!std::is_const_v<P> && kind_of_t<P>::reads_mutably) {
            return static_cast<const P&>(property).template read<false>();
        } else if constexpr (is_readable_property_v<P>) {
            return property.read();
        } else {
            static_assert(always_false_v<P>, VALDORAN_DETAIL_WRITE_ONLY);
            return declval<plain_value_t<P>>();
        }
    }
};

/// What a read of `P` gives; for a write-only property, the value type, so
/// that an operator on it is chosen and refuses it with its message. Worked
/// out on a non-const `P`, which every readable kind can read: a const one
/// over a getter that is not const reads the same, where it is refused.
template <typename P, bool = is_readable_property_v<P>>
struct read_type {
    using type = decltype(access::read(declval<P&>()));
};

template <typename P>
struct read_type<P, false> {
    using type = plain_value_t<P>;
};

template <typename P>
using read_t = typename read_type<remove_cvref_t<P>>::type;

// A read that the operators may only look at, never modify: what a write to
// it would change is a copy, or the owner's field behind its setter's back.
template <typename Read>
using view_t = const remove_cvref_t<Read>&;

// A read of class type returned by value lives until the end of the
// operation only; what is taken out of it is handed back by value.
template <typename Read, typename Result>
using out_of_t = std::conditional_t<!std::is_reference_v<Read> && std::is_class_v<Read>,
                                    remove_cvref_t<Result>, Result>;

/// The read-only view behind `property->member` for a value read by copy:
/// it keeps the value read once alive until the end of the expression.
template <typename V>
struct arrow_view {
    shown_copy_t<V> my_value;

    /// The value read, as const: a member call that would modify the copy
    /// (`names->push_back(x)`) is refused, where a compiler-supported
    /// property would silently lose the write; so is one that would return
    /// a view into it (`names->begin()`, see copy_guard).
    VALDORAN_INLINE const shown_copy_t<V>* operator->() const noexcept {
        return __builtin_addressof(my_value);
    }
};

template <typename Read, typename V = remove_cvref_t<Read>>
using arrow_t =
    std::conditional_t<std::is_pointer_v<V>, V,
                       std::conditional_t<std::is_reference_v<Read>, const V*, arrow_view<V>>>;

template <typename Read, typename V = remove_cvref_t<Read>>
using arrow_enabled_t = std::enable_if_t<std::is_pointer_v<V> || std::is_class_v<V>, arrow_t<Read>>;

/// `property->`: `get()->` for a raw pointer, and otherwise a read-only
/// view of the value read once.
template <typename P>
VALDORAN_INLINE arrow_t<read_t<P>> arrow(P& property) {
    if constexpr (std::is_pointer_v<remove_cvref_t<read_t<P>>> || !std::is_reference_v<read_t<P>>) {
        return {access::read(property)};  // into the guard's base, where the view has one
    } else {
        return __builtin_addressof(access::read(property));
    }
}

template <typename Read, typename Index>
using subscript_t =
    out_of_t<Read, decltype(detail::declval<view_t<Read>>()[detail::declval<Index>()])>;

/// `property[index]`: an lvalue through a raw pointer, a copy where the value
/// read is a copy.
template <typename P, typename Index>
VALDORAN_INLINE subscript_t<read_t<P>, Index&&> subscript(P& property, Index&& index) {
    view_t<read_t<P>> value = access::read(property);
    // The index converts as it would in the caller's own `value[index]`,
    // where a constant index does not warn; here it is always a variable.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
#endif
    return value[static_cast<Index&&>(index)];
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
}

// An explicit conversion of a value read by copy may give only a number or
// an enumerator: anything else could point into the copy, which dies with
// the expression (`static_cast<std::string_view>(name)` would dangle).
template <typename Read, typename U, typename V = remove_cvref_t<Read>>
inline constexpr bool converts_without_dangling_v =
    std::is_reference_v<Read> || !std::is_class_v<V> || std::is_arithmetic_v<U> ||
    std::is_enum_v<U>;

template <typename T, typename Read, typename U, typename V = remove_cvref_t<T>>
using explicit_conversion_t =
    std::enable_if_t<!std::is_same_v<U, T> && !std::is_same_v<U, V> && !std::is_reference_v<U> &&
                         converts_without_dangling_v<Read, U>,
                     decltype(static_cast<U>(detail::declval<const V&>()))>;

// What the members below are declared with: each has a `type` only where
// the member exists. Class templates rather than aliases, so that declaring
// a property type, which substitutes into the members' declarations, builds
// nothing of them: they are worked out only where a member is used.
template <typename P, typename U, typename = void>
struct explicit_conversion {};

template <typename P, typename U>
struct explicit_conversion<
    P, U, std::void_t<explicit_conversion_t<typename P::value_type, read_t<P>, U>>> {
    using type = U;
};

// What a non-const owner's read over a getter that is not const converts to
// implicitly, as the const owner's `operator T` would: `T`, and from a value
// of no class type, every other type of no class type it converts to.
template <typename T, typename U, typename V = remove_cvref_t<T>>
inline constexpr bool converts_as_read_v = std::is_same_v<V, std::remove_cv_t<U>> ||
                                           (!std::is_class_v<V> && !std::is_class_v<U> &&
                                            std::is_convertible_v<V, U>);

// What the non-const members below are declared with, as those above are:
// each has a `type` only where the member exists. `mutable_read` is of the
// kind alone, of which there are few: it is worked out once for them all,
// and the members ask it first, so that over a const getter they drop out
// at once.
template <typename Kind, bool = Kind::reads_mutably>
struct mutable_read {};

template <typename Kind>
struct mutable_read<Kind, true> {
    using type = int;
};

// What the non-const conversion converts to: `U` over a getter that is not
// const. Over a const one, a type from which `U` cannot be deduced, so that
// the conversion drops out of every conversion a caller tries (each `<<` of
// a stream, each built-in operator's operand) before any substitution.
template <typename U>
struct no_mutable_target {};

template <bool ReadsMutably>
struct mutable_target {
    template <typename U>
    using type = typename no_mutable_target<U>::type;
};

template <>
struct mutable_target<true> {
    template <typename U>
    using type = U;
};

template <typename P, typename U, typename = void>
struct mutable_conversion {};

template <typename P, typename U>
struct mutable_conversion<P, U,
                          std::enable_if_t<kind_of_t<P>::reads_mutably &&
                                           converts_as_read_v<typename P::value_type, U>>> {
    using type = int;
};

template <typename P, typename U, typename = void>
struct mutable_explicit_conversion {};

template <typename P, typename U>
struct mutable_explicit_conversion<
    P, U,
    std::enable_if_t<kind_of_t<P>::reads_mutably && !converts_as_read_v<typename P::value_type, U>,
                     std::void_t<typename explicit_conversion<P, U>::type>>> {
    using type = int;
};

template <typename P, typename = void>
struct arrow_of {};

template <typename P>
struct arrow_of<P, std::void_t<arrow_enabled_t<read_t<P>>>> {
    using type = arrow_enabled_t<read_t<P>>;
};

template <typename P, typename Index, typename = void>
struct element_of {};

template <typename P, typename Index>
struct element_of<P, Index, std::void_t<subscript_t<read_t<P>, Index&&>>> {
    using type = subscript_t<read_t<P>, Index&&>;
};

}  // namespace valdoran::detail

// The members that every readable kind has beside `get()` and its `operator
// T`, which C++ allows only as members: the explicit conversions, `->` and
// `[]`. Written once and placed in each kind, rather than in a common base
// class, which would give a zero-storage property a byte and every property
// type a second long name in the debug information.
//
// Over a getter that is not const (its kind `reads_mutably`), the const
// members refuse to read, as a const property is one of a const owner, on
// which the hand-written call would not compile. Non-const owners read
// through the non-const members below, which exist only then, so that no
// other property type uses them; they, and `access::read`, read through the
// kind's unchecked `read<false>()`. Their condition names only `P`, so that
// declaring a property type works out nothing of it.
//
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define VALDORAN_DETAIL_READ_MEMBERS(Self)                                                         \
    /* Converts the value read to `U` where `static_cast<U>` converts the value itself: */         \
    /* `static_cast<int>(colour)`, `if (maybe)`. From a value read by copy, only to a */           \
    /* number or an enumeration. */                                                                \
    template <typename U, typename P = Self,                                                       \
              typename = typename ::valdoran::detail::explicit_conversion<P, U>::type>             \
    VALDORAN_INLINE explicit operator U() const {                                                  \
        return static_cast<U>(::valdoran::detail::access::read(*this));                            \
    }                                                                                              \
    /* Member access to the value: `get()->member` for a raw pointer, and otherwise a */           \
    /* read-only view of the value read once. */                                                   \
    template <typename P = Self, typename Arrow = typename ::valdoran::detail::arrow_of<P>::type>  \
    VALDORAN_INLINE Arrow operator->() const {                                                     \
        return ::valdoran::detail::arrow(*this);                                                   \
    }                                                                                              \
    /* The element `index` of the value read: an lvalue through a raw pointer, a copy */           \
    /* where the value read is a copy. */                                                          \
    template <typename Index, typename P = Self,                                                   \
              typename Element = typename ::valdoran::detail::element_of<P, Index>::type>          \
    VALDORAN_INLINE Element operator[](Index&& index) const {                                      \
        return ::valdoran::detail::subscript(*this, static_cast<Index&&>(index));                  \
    }                                                                                              \
    /* Over a getter that is not const: `get()` of a non-const owner. */                           \
    template <typename Kind = valdoran_property_kind,                                              \
              typename = typename ::valdoran::detail::mutable_read<Kind>::type>                    \
    [[nodiscard]] VALDORAN_INLINE value_type get() {                                               \
        return static_cast<const Self&>(*this).template read<false>();                             \
    }                                                                                              \
    /* Over a getter that is not const: a non-const owner's conversion to `T`, and from */         \
    /* a number, pointer or enumeration to what that converts to, as `operator T` gives. */        \
    template <typename U, typename P = Self,                                                       \
              typename ::valdoran::detail::mutable_conversion<P, U>::type = 0>                     \
    VALDORAN_INLINE operator typename ::valdoran::detail::mutable_target<                          \
        valdoran_property_kind::reads_mutably>::template type<U>() { /* NOLINT(google-*) */        \
        return static_cast<U>(static_cast<const P&>(*this).template read<false>());                \
    }                                                                                              \
    /* Over a getter that is not const: a non-const owner's other explicit conversions. */         \
    template <typename U, typename Kind = valdoran_property_kind,                                  \
              typename = typename ::valdoran::detail::mutable_read<Kind>::type, typename P = Self, \
              typename ::valdoran::detail::mutable_explicit_conversion<P, U>::type = 0>            \
    VALDORAN_INLINE explicit operator U() {                                                        \
        return static_cast<U>(::valdoran::detail::access::read(*this));                            \
    }                                                                                              \
    /* Over a getter that is not const: `->` and `[]` of a non-const owner, which exist */         \
    /* where the const ones do. */                                                                 \
    template <typename Kind = valdoran_property_kind,                                              \
              typename = typename ::valdoran::detail::mutable_read<Kind>::type>                    \
    VALDORAN_INLINE decltype(auto) operator->() {                                                  \
        return ::valdoran::detail::arrow(*this);                                                   \
    }                                                                                              \
    template <typename Index, typename Kind = valdoran_property_kind,                              \
              typename = typename ::valdoran::detail::mutable_read<Kind>::type>                    \
    VALDORAN_INLINE decltype(auto) operator[](Index&& index) {                                     \
        return ::valdoran::detail::subscript(*this, static_cast<Index&&>(index));                  \
    }
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

#endif  // VALDORAN_DETAIL_READABLE_HPP
