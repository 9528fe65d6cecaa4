// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_EMBEDDED_MACROS_HPP
#define VALDORAN_EMBEDDED_MACROS_HPP

/// \file
/// The macros that declare embedded properties. valdoran/embedded_properties.hpp
/// includes them with the kinds; a unit that takes the kinds from
/// `import valdoran;` includes this header beside the import, as no macro
/// leaves a module.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <cstddef>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/owner_copies.hpp"

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,bugprone-reserved-identifier):
// a declaration that names its own member can only be a macro.

/// Declares, inside `Owner`, the type `valdoran_place_<Name>` that tells an
/// embedded property named `Name` where it lies in `Owner`. The offset is
/// read in a member function's body, where `Owner` is complete; its warning
/// for a class that is not standard-layout is silenced here only, as the
/// offset of a member outside a virtual base is fixed in every object. It is
/// the compiler's own offsetof: a C runtime's `offsetof` need not be a
/// constant expression (the Windows one is a `reinterpret_cast`).
#define VALDORAN_PLACE(Owner, Name) VALDORAN_DETAIL_PLACE(Owner, Name, )

/// \cond
// The place, with `more` members: the getter a const owner calls, for the
// macros that name a getter.
#define VALDORAN_DETAIL_PLACE(Owner, Name, more)                                                   \
    struct valdoran_place_##Name {                                                                 \
        VALDORAN_DETAIL_SETTLE_OWNER_COPIES(Owner)                                                 \
        VALDORAN_DETAIL_OFFSETOF_WARNING_OFF                                                       \
        static constexpr std::size_t offset() noexcept { return __builtin_offsetof(Owner, Name); } \
        VALDORAN_DETAIL_OFFSETOF_WARNING_ON                                                        \
        more                                                                                       \
    }

// The getter a const owner calls, of a name that may be overloaded on const:
// a template, worked out only for a getter that is not const, where a const
// owner may call its const overload.
#define VALDORAN_DETAIL_CONST_GETTER(Owner, getter) \
    template <typename O = Owner>                   \
    using const_getter =                            \
        ::valdoran::detail::constant<::valdoran::detail::pick_const(&O::getter, 0)>;

// The getter a non-const owner calls, of a name that may be overloaded on const.
#define VALDORAN_DETAIL_GETTER(Owner, getter) ::valdoran::detail::pick_mutable(&Owner::getter, 0)
/// \endcond

/// \cond
// A type nothing uses, whose default member initializer settles the owner's
// copies where g++ parses the owner's initializers (detail/owner_copies.hpp).
#if VALDORAN_DETAIL_SETTLES_OWNER_COPIES
#define VALDORAN_DETAIL_SETTLE_OWNER_COPIES(Owner)                       \
    struct settled {                                                     \
        bool copies = ::valdoran::detail::owner_copies_settled_v<Owner>; \
    };
#else
#define VALDORAN_DETAIL_SETTLE_OWNER_COPIES(Owner)
#endif

#if defined(__GNUC__) || defined(__clang__)
#define VALDORAN_DETAIL_OFFSETOF_WARNING_OFF \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
#define VALDORAN_DETAIL_OFFSETOF_WARNING_ON _Pragma("GCC diagnostic pop")
#else
#define VALDORAN_DETAIL_OFFSETOF_WARNING_OFF
#define VALDORAN_DETAIL_OFFSETOF_WARNING_ON
#endif
/// \endcond

// Each macro gives the member an empty initializer, so that an aggregate
// owner initialized field by field (`Stats{10, 20}`) has nothing missing.

/// Declares, inside `Owner`, a read-only property `Name` that stores nothing
/// and reads through the member function `getter`; its value type is what
/// `getter` returns, without const or reference. Write it after `getter`.
#define VALDORAN_RO(Owner, Name, getter)                                                     \
    VALDORAN_DETAIL_PLACE(Owner, Name, VALDORAN_DETAIL_CONST_GETTER(Owner, getter));         \
    VALDORAN_NO_UNIQUE_ADDRESS ::valdoran::EmbeddedROProperty<                               \
        ::valdoran::detail::getter_value_t<decltype(VALDORAN_DETAIL_GETTER(Owner, getter))>, \
        Owner, VALDORAN_DETAIL_GETTER(Owner, getter), valdoran_place_##Name>                 \
        Name {}

/// Declares, inside `Owner`, a write-only property `Name` that stores nothing
/// and writes through the member function `setter`; its value type is what
/// `setter` takes, without const or reference. Write it after `setter`.
#define VALDORAN_WO(Owner, Name, setter)                                           \
    VALDORAN_PLACE(Owner, Name);                                                   \
    VALDORAN_NO_UNIQUE_ADDRESS ::valdoran::EmbeddedWOProperty<                     \
        ::valdoran::detail::setter_value_t<&Owner::setter>, Owner, &Owner::setter, \
        valdoran_place_##Name>                                                     \
        Name {}

/// Declares, inside `Owner`, a read-write property `Name` that stores nothing
/// and reads through `getter` and writes through `setter`; its value type is
/// what `getter` returns, without const or reference. Write it after both.
#define VALDORAN_RW(Owner, Name, getter, setter)                                             \
    VALDORAN_DETAIL_PLACE(Owner, Name, VALDORAN_DETAIL_CONST_GETTER(Owner, getter));         \
    VALDORAN_NO_UNIQUE_ADDRESS ::valdoran::EmbeddedRWProperty<                               \
        ::valdoran::detail::getter_value_t<decltype(VALDORAN_DETAIL_GETTER(Owner, getter))>, \
        Owner, VALDORAN_DETAIL_GETTER(Owner, getter), &Owner::setter, valdoran_place_##Name> \
        Name {}
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,bugprone-reserved-identifier)

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_EMBEDDED_MACROS_HPP
