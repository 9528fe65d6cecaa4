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

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the refusal's text, in one place.
#define VALDORAN_DETAIL_ELEMENT_NAMED                                                         \
    "valdoran: this element of an indexed property is gone with the statement that made it, " \
    "and a reference to it outlives it: write `T x = o.Name[i];`, `o.Name[i] = v;`, or pass " \
    "`o.Name[i].get()`"
// NOLINTEND(cppcoreguidelines-macro-usage)

// The read that the operators use: the getter's own result where it is a
// reference to the value (so nothing is copied), a `T` otherwise. Each kind
// keeps its `read()` private and lets this one struct in. Reading a
// write-only property is refused here, with one short message. The
// property comes as const as it is where it is used, which is as const as
// its owner: a const one reads only through a const getter. It may be an
// rvalue (a property of a temporary owner); an element of an indexed
// property must be one, as a named element is gone with its statement.
struct access {
    /// What a read gives: through a const property, or through a non-const
    /// one over a getter that is not const. Declared only, for `decltype`,
    /// so that working it out instantiates no read.
    template <typename P>
    static auto checked_read(const P& property) -> decltype(property.read());
    template <typename P>
    static auto unchecked_read(const P& property) -> decltype(property.template read<false>());

    template <typename P>
    VALDORAN_INLINE static constexpr decltype(auto) read(P&& property) {
        using Q = std::remove_reference_t<P>;
        if constexpr (kind_of_t<Q>::element && std::is_lvalue_reference_v<P>) {
            static_assert(always_false_v<P>, VALDORAN_DETAIL_ELEMENT_NAMED);
            return declval<plain_value_t<Q>>();
        } else if constexpr (!std::is_const_v<Q> && kind_of_t<Q>::reads_mutably) {
            return static_cast<const Q&>(property).template read<false>();
        } else if constexpr (kind_of_t<Q>::readable) {
            return static_cast<const Q&>(property).read();
        } else {
            static_assert(always_false_v<P>, VALDORAN_DETAIL_WRITE_ONLY);
            return declval<plain_value_t<Q>>();
        }
    }
};

/// What a read of `P` gives, as const as `P` is; for a write-only property,
/// the value type, so that an operator on it is chosen and refuses it with
/// its message. A const one over a getter that is not const reads what its
/// kind declares, where it is refused.
template <typename P, int = !kind_of_t<P>::readable                              ? 0
                            : !std::is_const_v<P> && kind_of_t<P>::reads_mutably ? 1
                                                                                 : 2>
struct read_type {
    using type = plain_value_t<P>;
};

template <typename P>
struct read_type<P, 1> {
    using type = decltype(access::unchecked_read(declval<const P&>()));
};

template <typename P>
struct read_type<P, 2> {
    using type = decltype(access::checked_read(declval<const P&>()));
};

template <typename P>
using read_t = typename read_type<std::remove_reference_t<P>>::type;

// An operand as an operation sees it: a property's read, or the value itself.
template <typename U, bool = is_property_v<U>>
struct operand_type {
    using type = U&&;
};

template <typename U>
struct operand_type<U, true> {
    using type = read_t<U>;
};

template <typename U>
using operand_t = typename operand_type<U>::type;

// A read that the operators may only look at, never modify: what a write to
// it would change is a copy, or the owner's field behind its setter's back.
template <typename Read>
using view_t = const remove_cvref_t<Read>&;

// A read that `->`, `[]` and `*` reach into: the getter's own non-const
// reference, as the hand-written call reaches into it
// (`body.Material->set_bounciness(0.2f)` over `Material& material()`), and
// otherwise a view.
template <typename Read>
using reached_t = std::conditional_t<std::is_lvalue_reference_v<Read> &&
                                         !std::is_const_v<std::remove_reference_t<Read>>,
                                     Read, view_t<Read>>;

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
using arrow_t = std::conditional_t<
    std::is_pointer_v<V>, V,
    std::conditional_t<std::is_reference_v<Read>, std::remove_reference_t<reached_t<Read>>*,
                       arrow_view<V>>>;

template <typename Read, typename V = remove_cvref_t<Read>>
using arrow_enabled_t = std::enable_if_t<std::is_pointer_v<V> || std::is_class_v<V>, arrow_t<Read>>;

/// `property->`: `get()->` for a raw pointer, the getter's own object where
/// it returns a reference, and otherwise a read-only view of the value read
/// once.
template <typename P>
VALDORAN_INLINE arrow_t<read_t<P>> arrow(P&& property) {
    if constexpr (std::is_pointer_v<remove_cvref_t<read_t<P>>> || !std::is_reference_v<read_t<P>>) {
        return {access::read(static_cast<P&&>(property))};  // into the guard's base, if any
    } else {
        return __builtin_addressof(access::read(static_cast<P&&>(property)));
    }
}

template <typename Read, typename Index>
using subscript_t =
    out_of_t<Read, decltype(detail::declval<reached_t<Read>>()[detail::declval<Index>()])>;

/// `property[index]`: an lvalue through a raw pointer or into the getter's
/// own non-const reference, a copy where the value read is a copy.
template <typename P, typename Index>
VALDORAN_INLINE subscript_t<read_t<P>, Index&&> subscript(P&& property, Index&& index) {
    reached_t<read_t<P>> value = access::read(static_cast<P&&>(property));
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

/// Whether `static_cast<U>(p)` is one of `P`'s explicit conversions.
template <typename P, typename U, typename = void>
inline constexpr bool explicitly_converts_v = false;
template <typename P, typename U>
inline constexpr bool
    explicitly_converts_v<P, U, std::void_t<typename explicit_conversion<P, U>::type>> = true;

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
// type a second long name in the debug information. `qualifiers` are those
// of a const read: `const`, and for an element, which is read only as the
// rvalue its statement made, `const&&`. Their conditions name only `P`, so
// that declaring a property type works out nothing of them.
//
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define VALDORAN_DETAIL_READ_MEMBERS(Self, qualifiers)                                     \
    /* Converts the value read to `U` where `static_cast<U>` converts the value itself: */ \
    /* `static_cast<int>(colour)`, `if (maybe)`. From a value read by copy, only to a */   \
    /* number or an enumeration. */                                                        \
    template <typename U, typename P = const Self,                                         \
              typename = typename ::valdoran::detail::explicit_conversion<P, U>::type>     \
    VALDORAN_INLINE explicit operator U() qualifiers {                                     \
        return static_cast<U>(::valdoran::detail::access::read(static_cast<P&&>(*this)));  \
    }                                                                                      \
    /* Member access to the value: `get()->member` for a raw pointer, the getter's own */  \
    /* object where it returns a reference, and otherwise a read-only view of the value */ \
    /* read once. */                                                                       \
    template <typename P = const Self,                                                     \
              typename Arrow = typename ::valdoran::detail::arrow_of<P>::type>             \
    VALDORAN_INLINE Arrow operator->() qualifiers {                                        \
        return ::valdoran::detail::arrow(static_cast<P&&>(*this));                         \
    }                                                                                      \
    /* The element `index` of the value read: an lvalue through a raw pointer or a */      \
    /* reference, a copy where the value read is a copy. */                                \
    template <typename Index, typename P = const Self,                                     \
              typename Element = typename ::valdoran::detail::element_of<P, Index>::type>  \
    VALDORAN_INLINE Element operator[](Index&& index) qualifiers {                         \
        return ::valdoran::detail::subscript(static_cast<P&&>(*this),                      \
                                             static_cast<Index&&>(index));                 \
    }

// The same over a getter that is not const, for a non-const owner, which
// reads through it; a kind over such a getter declares them beside the
// const ones above, which refuse to read.
#define VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(Self)                                                \
    /* A non-const owner's explicit conversions. */                                               \
    template <typename U, typename P = Self,                                                      \
              typename = typename ::valdoran::detail::explicit_conversion<P, U>::type>            \
    VALDORAN_INLINE explicit operator U() {                                                       \
        return static_cast<U>(::valdoran::detail::access::read(*this));                           \
    }                                                                                             \
    /* A non-const owner's `->` and `[]`, which exist where the const ones do. */                 \
    template <typename P = Self, typename Arrow = typename ::valdoran::detail::arrow_of<P>::type> \
    VALDORAN_INLINE Arrow operator->() {                                                          \
        return ::valdoran::detail::arrow(*this);                                                  \
    }                                                                                             \
    template <typename Index, typename P = Self,                                                  \
              typename Element = typename ::valdoran::detail::element_of<P, Index>::type>         \
    VALDORAN_INLINE Element operator[](Index&& index) {                                           \
        return ::valdoran::detail::subscript(*this, static_cast<Index&&>(index));                 \
    }
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

#endif  // VALDORAN_DETAIL_READABLE_HPP
