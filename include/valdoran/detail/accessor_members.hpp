// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_ACCESSOR_MEMBERS_HPP
#define VALDORAN_DETAIL_ACCESSOR_MEMBERS_HPP

#include <type_traits>

#include "valdoran/detail/accessor_traits.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

// The members that call the accessors, written once for the read-only,
// write-only and read-write kinds of both families. A family differs only
// in how a property finds its owner, `owner` below: an expression of type
// `Owner*`, evaluated in place in each member (a function would cost a debug
// build the spill and reload of its argument on every access), and `check`,
// the statement that refuses an unbound property, or nothing.
//
// Each member calls the accessor itself, named by the kind's template
// parameter (g++ -O0 calls a member function named by any other constant
// through its pointer, with a test of whether it is virtual), so that a
// debug build runs the accessor alone.

namespace valdoran::detail {

/// What a const owner's read over `Getter`, overloaded on const with
/// `ConstGetter`, gives, and its value type (see `reading`), for `decltype`
/// in the members' declarations: a type so named is described in the debug
/// information as the type itself, not as a member of a trait, whose name
/// would be the property type's own.
template <typename T, typename Getter, typename ConstGetter>
auto const_read_of() -> typename reading<T, Getter, ConstGetter>::const_conversion;
template <typename T, typename Getter, typename ConstGetter>
auto const_value_of() -> typename reading<T, Getter, ConstGetter>::const_value;

/// Refuses a const owner's read over a getter that is not const. A function
/// of its own, rather than a `static_assert` in each member, which the
/// members' macros would report with a page of their expansions.
template <bool ConstReads>
VALDORAN_INLINE constexpr void check_const_read() noexcept {
    static_assert(ConstReads, VALDORAN_DETAIL_CONST_OWNER);
}

/// What a read gives through a const property (`Checked`, which refuses a
/// getter that is not const but for its const overload) or through a
/// non-const one.
template <typename Reading, bool Checked>
using checked_read_t =
    std::conditional_t<Checked, typename Reading::const_type, typename Reading::type>;

}  // namespace valdoran::detail

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)

// What a read over `Getter` gives (`read_result`), as a conversion function
// names it: g++ names the function after the type as its declaration spells
// it, which would make each property type's name its own; clang after the
// type itself, and a `decltype` costs its front end a tenth of a property
// type's declaration.
#if defined(__GNUC__) && !defined(__clang__)
#define VALDORAN_DETAIL_READ_TYPE \
    decltype(::valdoran::detail::read_result<T, decltype(Getter)>::value)
#else
#define VALDORAN_DETAIL_READ_TYPE \
    typename ::valdoran::detail::read_result<T, decltype(Getter)>::type
#endif

// A call of `accessor` on `owner`, converted first to the class the accessor
// belongs to, as the hand-written call converts `this`.
#define VALDORAN_DETAIL_CALL(owner, ...) \
    (static_cast<decltype(::valdoran::detail::class_of(__VA_ARGS__))>(owner)->*__VA_ARGS__)()
#define VALDORAN_DETAIL_CALL_WITH(owner, accessor, ...) \
    (static_cast<decltype(::valdoran::detail::class_of(accessor))>(owner)->*accessor)(__VA_ARGS__)

// The reading members of a kind over a const `Getter`, which owners of
// either constness call.
#define VALDORAN_DETAIL_READER(Self, owner, check)                                             \
public:                                                                                        \
    /** Returns the getter's result on the owner. */                                           \
    [[nodiscard]] VALDORAN_INLINE T get() const {                                              \
        check;                                                                                 \
        return VALDORAN_DETAIL_CALL(owner, Getter);                                            \
    }                                                                                          \
                                                                                               \
    /** Reads the property: the same as `get()`, and over a getter that returns a reference */ \
    /** to the value, that reference itself. The only implicit conversion. */                  \
    VALDORAN_INLINE operator VALDORAN_DETAIL_READ_TYPE() const { /* NOLINT(google-*) */        \
        check;                                                                                 \
        return VALDORAN_DETAIL_CALL(owner, Getter);                                            \
    } /* NOLINT(google-explicit-constructor) */                                                \
                                                                                               \
private:                                                                                       \
    /* A template, so that it is instantiated, and described in the debug information, */      \
    /* only where an operator reads the property. */                                           \
    friend struct ::valdoran::detail::access;                                                  \
    template <bool = true>                                                                     \
    [[nodiscard]] VALDORAN_INLINE                                                              \
        typename ::valdoran::detail::read_result<T, decltype(Getter)>::type                    \
        read() const {                                                                         \
        check;                                                                                 \
        return VALDORAN_DETAIL_CALL(owner, Getter);                                            \
    }                                                                                          \
                                                                                               \
public:

// Refuses a const owner's read over a getter that is not const, where the
// const conversion is to no integral type (see `reading`): clang's
// `switch` leaves this template out, and g++'s refuses any template, so
// that g++ keeps a const conversion to the read type, refused in its body.
// (Not where `static_cast<U>` is an explicit conversion of the kind's,
// which refuses it as well.)
#if defined(__clang__)
#define VALDORAN_DETAIL_CONST_READ_REFUSAL(Self)                                              \
    /** Refused: a const owner's read through a getter that is not const. */                  \
    template <typename U, typename Reading = valdoran_reading,                                \
              std::enable_if_t<!Reading::const_reads &&                                       \
                                   !::valdoran::detail::explicitly_converts_v<const Self, U>, \
                               int> = 0>                                                      \
    operator U() const { /* NOLINT(google-explicit-constructor) */                            \
        ::valdoran::detail::check_const_read<Reading::const_reads>();                         \
        return ::valdoran::detail::declval<U>();                                              \
    }
#else
#define VALDORAN_DETAIL_CONST_READ_REFUSAL(Self)
#endif

// The reading members of a kind over a `Getter` that is not const, which a
// non-const owner calls, as the hand-written call would; a const owner
// reads through the getter that follows, `Getter` itself (whose reads the
// const members refuse, as a const property is one of a const owner, on
// which the hand-written call would not compile) but for a getter
// overloaded on const, whose const overload it names.
#define VALDORAN_DETAIL_MUTABLE_READER(Self, owner, check, ...)                                    \
private:                                                                                           \
    using valdoran_reading =                                                                       \
        ::valdoran::detail::reading<T, decltype(Getter),                                           \
                                    std::remove_const_t<decltype(__VA_ARGS__)>>;                   \
                                                                                                   \
public:                                                                                            \
    /** Returns the getter's result on the owner; through a const owner, that of the getter's */   \
    /** const overload. */                                                                         \
    [[nodiscard]] VALDORAN_INLINE decltype(::valdoran::detail::const_value_of<                     \
                                           T, decltype(Getter),                                    \
                                           std::remove_const_t<decltype(__VA_ARGS__)>>())          \
    get() const {                                                                                  \
        ::valdoran::detail::check_const_read<valdoran_reading::const_reads>();                     \
        check;                                                                                     \
        return VALDORAN_DETAIL_CALL(owner, __VA_ARGS__);                                           \
    }                                                                                              \
                                                                                                   \
    /** Reads the property through a getter overloaded on const, as `get()` does, and over */      \
    /** one that returns a reference to the value, that reference itself. */                       \
    VALDORAN_INLINE operator decltype(                                                             \
        ::valdoran::detail::const_read_of<T, decltype(Getter),                                     \
                                          std::remove_const_t<decltype(__VA_ARGS__)>>())() const { \
        ::valdoran::detail::check_const_read<valdoran_reading::const_reads>();                     \
        check;                                                                                     \
        return VALDORAN_DETAIL_CALL(owner, __VA_ARGS__);                                           \
    } /* NOLINT(google-explicit-constructor) */                                                    \
    VALDORAN_DETAIL_CONST_READ_REFUSAL(Self)                                                       \
                                                                                                   \
    /** A non-const owner's `get()`. */                                                            \
    [[nodiscard]] VALDORAN_INLINE T get() {                                                        \
        check;                                                                                     \
        return VALDORAN_DETAIL_CALL(owner, Getter);                                                \
    }                                                                                              \
                                                                                                   \
    /** A non-const owner's read; not a template, so that `switch` and conversions to other */     \
    /** arithmetic types take it. */                                                               \
    VALDORAN_INLINE operator VALDORAN_DETAIL_READ_TYPE() { /* NOLINT(google-*) */                  \
        check;                                                                                     \
        return VALDORAN_DETAIL_CALL(owner, Getter);                                                \
    } /* NOLINT(google-explicit-constructor) */                                                    \
                                                                                                   \
private:                                                                                           \
    /* Through a const property (`Checked`), or through a non-const one. */                        \
    friend struct ::valdoran::detail::access;                                                      \
    template <bool Checked = true>                                                                 \
    [[nodiscard]] VALDORAN_INLINE ::valdoran::detail::checked_read_t<valdoran_reading, Checked>    \
    read() const {                                                                                 \
        if constexpr (Checked) {                                                                   \
            ::valdoran::detail::check_const_read<valdoran_reading::const_reads>();                 \
            check;                                                                                 \
            return VALDORAN_DETAIL_CALL(owner, __VA_ARGS__);                                       \
        } else {                                                                                   \
            check;                                                                                 \
            return VALDORAN_DETAIL_CALL(owner, Getter);                                            \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
public:

// The writing members of a kind over `Setter`: `set` and `=`, whose value
// goes as it came (an rvalue is moved into a setter that takes `T` by value
// or by `T&&`). `writes` says which values are taken. `set` returns what the
// setter returned, as the kind's `set_result_type`; so does `=`, but on a
// kind that cannot be read (`readable` is `false`, not `true`) over a setter that returns
// nothing, where `=` hands back the property: `Assigned`, the kind's
// `set_result_type` or a member type of the write-only kinds (a type named
// here would name the property type in the debug information of every `=`).
// `qualifiers` are `const` for a
// kind over a const setter, which owners of either constness write through,
// as the hand-written call would: a kind of its own, as a member that no
// other property type has.
#define VALDORAN_DETAIL_WRITER(Self, owner, check, writes, readable, Assigned, qualifiers)     \
    /** Calls the setter on the owner with `value`, which goes as it came: an rvalue is */     \
    /** moved into a setter that takes `T` by value or by `T&&`; returns what it returned. */  \
    template <typename V = ::valdoran::detail::remove_cvref_t<T>,                              \
              typename = std::enable_if_t<::valdoran::detail::writes<Self, T, V>>>             \
    VALDORAN_INLINE set_result_type set(V&& value) qualifiers {                                \
        check;                                                                                 \
        return VALDORAN_DETAIL_CALL_WITH(                                                      \
            owner, Setter,                                                                     \
            static_cast<::valdoran::detail::passed_t<Setter, T, V>>(static_cast<V&&>(value))); \
    }                                                                                          \
                                                                                               \
    /** Writes the property: the same as `set(value)`. Its value is what the setter */         \
    /** returned, as for a compiler-supported property, or the property where the setter */    \
    /** returns nothing and nothing can read the property. */                                  \
    template <typename V = ::valdoran::detail::remove_cvref_t<T>,                              \
              typename = std::enable_if_t<::valdoran::detail::writes<Self, T, V>>>             \
    VALDORAN_INLINE Assigned operator=(V&& value) qualifiers {                                 \
        check;                                                                                 \
        VALDORAN_DETAIL_ASSIGN_##readable(owner)                                               \
    }

// The body of `=` after its check: on a kind that reads, what the setter
// returned; on one that does not, the same, or over a setter that returns
// nothing, the property.
#define VALDORAN_DETAIL_ASSIGN_true(owner) \
    return VALDORAN_DETAIL_CALL_WITH(      \
        owner, Setter,                     \
        static_cast<::valdoran::detail::passed_t<Setter, T, V>>(static_cast<V&&>(value)));
#define VALDORAN_DETAIL_ASSIGN_false(owner)                                                    \
    if constexpr (std::is_void_v<set_result_type>) {                                           \
        VALDORAN_DETAIL_CALL_WITH(                                                             \
            owner, Setter,                                                                     \
            static_cast<::valdoran::detail::passed_t<Setter, T, V>>(static_cast<V&&>(value))); \
        return *this;                                                                          \
    } else {                                                                                   \
        return VALDORAN_DETAIL_CALL_WITH(                                                      \
            owner, Setter,                                                                     \
            static_cast<::valdoran::detail::passed_t<Setter, T, V>>(static_cast<V&&>(value))); \
    }

// For a read-write kind over a const setter: `a.P = b.P` between two
// non-const owners, where the const `=` above, weighed against the private
// copy assignment, is better for the argument and worse for the object.
// clang-format off
#define VALDORAN_DETAIL_ASSIGN_FROM_ITS_TYPE(Self, owner)                                         \
    /** Writes the property from another of its type: the same as `set(other)`. */               \
    template <typename V, typename = std::enable_if_t<                                            \
                              std::is_same_v<::valdoran::detail::remove_cvref_t<V>, Self> &&      \
                              !std::is_const_v<std::remove_reference_t<V>>>>                      \
    /* NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature) */ \
    VALDORAN_INLINE set_result_type operator=(V&& other) {                                         \
        return VALDORAN_DETAIL_CALL_WITH(                                                         \
            owner, Setter,                                                                        \
            static_cast<::valdoran::detail::passed_t<Setter, T, V>>(static_cast<V&&>(other)));    \
    }
// clang-format on

// The template parameters of a partial specialization of a kind over a
// getter of no arguments, or a setter of one, with the given qualifiers:
// the kinds over a getter that is not const, or a setter that is, are
// specializations, whose members the others do not declare.
#define VALDORAN_DETAIL_GETTER_PATTERN(getter_qualifiers)            \
    typename GetterResult, typename GetterClass, bool GetterNoThrow, \
        GetterResult (GetterClass::*Getter)() getter_qualifiers noexcept(GetterNoThrow)
#define VALDORAN_DETAIL_SETTER_PATTERN(setter_qualifiers)                                     \
    typename SetterResult, typename SetterClass, typename SetterArgument, bool SetterNoThrow, \
        SetterResult (SetterClass::*Setter)(SetterArgument)                                   \
            setter_qualifiers noexcept(SetterNoThrow)

// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)

#endif  // VALDORAN_DETAIL_ACCESSOR_MEMBERS_HPP
