// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_EMBEDDED_PROPERTIES_HPP
#define VALDORAN_EMBEDDED_PROPERTIES_HPP

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <cstddef>
#include <type_traits>

#include "valdoran/detail/accessor_members.hpp"
#include "valdoran/detail/accessor_traits.hpp"
#include "valdoran/detail/binary_operators.hpp"
#include "valdoran/detail/compound_operators.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/owner_copies.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/stream_extraction.hpp"
#include "valdoran/detail/swap.hpp"
#include "valdoran/detail/type_helpers.hpp"
#include "valdoran/detail/unary_operators.hpp"
#include "valdoran/embedded_macros.hpp"

// Accessor properties that store nothing: each finds its owner from its own
// address, less its offset in the owner, which is a constant. They are empty
// members that take no byte of the owner, so an owner keeps the size it has
// without them, stays trivially copyable when its fields are, and each access
// compiles to the hand-written accessor call: each member calls the accessor
// itself, rather than through `get()` or `set()`, so that a debug build has
// no layer of the library's to run either. Unlike the kinds of
// valdoran/accessor_properties.hpp they cannot be bound to another object:
// each is a member of its owner, for its whole life.
//
// Declare them with the macros of valdoran/embedded_macros.hpp:
//
//     class Person {
//         std::string name() const;
//         void rename(std::string value);
//     public:
//         VALDORAN_RW(Person, Name, name, rename);
//     };

namespace valdoran {
namespace detail {

/// The offset of a property in its owner, from the type that `VALDORAN_PLACE`
/// declares for it.
template <typename Place>
inline constexpr std::size_t offset_v = Place::offset();

}  // namespace detail

// The owner of the property that `this` is: the property's own address less
// its offset in the owner.
//
// Sound for a member: a non-static data member lies at one fixed offset from
// the start of the object of the class that declares it, in every object of
// that class (a virtual base moves that object within a derived one, not the
// member within it), so the property's address less that offset is the
// address of the object that contains it. An embedded property exists only
// as such a member: it cannot be copied or made anywhere but in its owner.
//
// An expression rather than a function, so that a debug build computes it in
// place: a call would cost the spill and reload of its argument on every
// access. Used only inside the three kinds below, whose template parameters
// it names.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-pro-type-const-cast,cppcoreguidelines-pro-bounds-pointer-arithmetic)
#define VALDORAN_DETAIL_OWNER                                                         \
    reinterpret_cast<Owner*>(const_cast<char*>(reinterpret_cast<const char*>(this)) - \
                             detail::offset_v<Place>)
// NOLINTEND(cppcoreguidelines-macro-usage,cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-pro-type-const-cast,cppcoreguidelines-pro-bounds-pointer-arithmetic)

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions,misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature):
// the members each kind shares with its specializations are written once;
// the destructor is left implicit and trivial, as declaring it would only add
// an entry to the debug information of every property type.

/// \cond
// A read-only property takes no write: refused at compile time.
#define VALDORAN_DETAIL_EMBEDDED_READ_ONLY_REFUSAL                                                \
    template <typename U, typename = std::enable_if_t<!detail::is_self_v<EmbeddedROProperty, U>>> \
    void operator=(U&& /*value*/) {                                                               \
        static_assert(detail::always_false_v<U>, VALDORAN_DETAIL_READ_ONLY);                      \
    }
// The getter a const owner of a kind over a getter that is not const calls.
#define VALDORAN_DETAIL_EMBEDDED_CONST_GETTER detail::const_owner_getter_v<Place, Getter>
/// \endcond

/// A read-only property that stores nothing: `get()` returns what `Getter`
/// returns on the owner. `Getter` is as for `ROProperty`; `Place` says where
/// the property lies in `Owner` (see `VALDORAN_PLACE`). Declared with
/// `VALDORAN_RO(Owner, Name, getter)`.
template <typename T, typename Owner, auto Getter, typename Place>
class EmbeddedROProperty {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::read_only_kind;

    /// A member of its owner, which it finds from its own address.
    EmbeddedROProperty() = default;

    VALDORAN_DETAIL_READER(EmbeddedROProperty, VALDORAN_DETAIL_OWNER, )
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedROProperty, const)
    VALDORAN_DETAIL_EMBEDDED_READ_ONLY_REFUSAL

private:
    // Only the owner copies and assigns its properties, as part of copying and
    // assigning itself; with nothing to copy, both are trivial.
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    EmbeddedROProperty(const EmbeddedROProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedROProperty& operator=(const EmbeddedROProperty&) = default;  // Read-only: it takes no write.
    // clang-format on
};

/// A write-only property that stores nothing: `set(value)` passes `value` to
/// `Setter` on the owner. `Setter` is as for `WOProperty`; `Place` as for
/// `EmbeddedROProperty`. Declared with `VALDORAN_WO(Owner, Name, setter)`.
template <typename T, typename Owner, auto Setter, typename Place>
class EmbeddedWOProperty {
    static_assert(detail::setter_fault_v<T, decltype(Setter)> != 1,
                  "EmbeddedWOProperty: Setter must be a member function of Owner that takes "
                  "one T by value, by const T& or by T&&");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::write_only_kind;
    /// What `set` returns: what the setter returns.
    using set_result_type = detail::setter_result_t<Setter>;
    /// What `=` returns: the same, or the property where the setter returns
    /// nothing.
    using assigned_type = detail::write_only_assigned_t<set_result_type, EmbeddedWOProperty&>;

    /// A member of its owner, which it finds from its own address.
    EmbeddedWOProperty() = default;

    VALDORAN_DETAIL_WRITER(EmbeddedWOProperty, VALDORAN_DETAIL_OWNER, , writes_v, false,
                           assigned_type, )

private:
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    EmbeddedWOProperty(const EmbeddedWOProperty&) = default;  // Write-only: there is no value to copy.
    EmbeddedWOProperty& operator=(const EmbeddedWOProperty&) = default;  // Write-only: `other` cannot be read.
    // clang-format on
};

/// A read-write property that stores nothing. `Getter` and `Setter` are as
/// for `RWProperty`; `Place` as for `EmbeddedROProperty`. Declared with
/// `VALDORAN_RW(Owner, Name, getter, setter)`.
template <typename T, typename Owner, auto Getter, auto Setter, typename Place>
class EmbeddedRWProperty {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedRWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedRWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "EmbeddedRWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::read_write_kind;
    /// What `set` and `=` return, as for `RWProperty`.
    using set_result_type = detail::set_result_t<T, Setter>;

    /// A member of its owner, which it finds from its own address.
    EmbeddedRWProperty() = default;

    VALDORAN_DETAIL_READER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, )
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedRWProperty, const)
    VALDORAN_DETAIL_WRITER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, , read_writes_v, true,
                           set_result_type, )

private:
    // From a const property, or from an rvalue, `a.P = b.P` would be the
    // owner's no-op assignment, so it is refused outside the owner.
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    EmbeddedRWProperty(const EmbeddedRWProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedRWProperty& operator=(const EmbeddedRWProperty&) = default;  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
};

/// \cond
// Over a getter that is not const, which a non-const owner reads through,
// and a const one through the getter's const overload, which the place of a
// macro's property names where there is one; qualified `&` or not.
template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(), typename Place>
class EmbeddedROProperty<T, Owner, Getter, Place> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_only_kind;
    EmbeddedROProperty() = default;
    VALDORAN_DETAIL_MUTABLE_READER(EmbeddedROProperty, VALDORAN_DETAIL_OWNER, ,
                                   VALDORAN_DETAIL_EMBEDDED_CONST_GETTER)
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedROProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(EmbeddedROProperty)
    VALDORAN_DETAIL_EMBEDDED_READ_ONLY_REFUSAL

private:
    friend Owner;
    // clang-format off
    EmbeddedROProperty(const EmbeddedROProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedROProperty& operator=(const EmbeddedROProperty&) = default;  // Read-only: it takes no write.
    // clang-format on
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(&), typename Place>
class EmbeddedROProperty<T, Owner, Getter, Place> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_only_kind;
    EmbeddedROProperty() = default;
    VALDORAN_DETAIL_MUTABLE_READER(EmbeddedROProperty, VALDORAN_DETAIL_OWNER, ,
                                   VALDORAN_DETAIL_EMBEDDED_CONST_GETTER)
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedROProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(EmbeddedROProperty)
    VALDORAN_DETAIL_EMBEDDED_READ_ONLY_REFUSAL

private:
    friend Owner;
    // clang-format off
    EmbeddedROProperty(const EmbeddedROProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedROProperty& operator=(const EmbeddedROProperty&) = default;  // Read-only: it takes no write.
    // clang-format on
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(), auto Setter, typename Place>
class EmbeddedRWProperty<T, Owner, Getter, Setter, Place> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedRWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedRWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "EmbeddedRWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_write_kind;
    using set_result_type = detail::set_result_t<T, Setter>;
    EmbeddedRWProperty() = default;
    VALDORAN_DETAIL_MUTABLE_READER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, ,
                                   VALDORAN_DETAIL_EMBEDDED_CONST_GETTER)
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedRWProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(EmbeddedRWProperty)
    VALDORAN_DETAIL_WRITER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, , read_writes_v, true,
                           set_result_type, )

private:
    friend Owner;
    // clang-format off
    EmbeddedRWProperty(const EmbeddedRWProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedRWProperty& operator=(const EmbeddedRWProperty&) = default;  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(&), auto Setter,
          typename Place>
class EmbeddedRWProperty<T, Owner, Getter, Setter, Place> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedRWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedRWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "EmbeddedRWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_write_kind;
    using set_result_type = detail::set_result_t<T, Setter>;
    EmbeddedRWProperty() = default;
    VALDORAN_DETAIL_MUTABLE_READER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, ,
                                   VALDORAN_DETAIL_EMBEDDED_CONST_GETTER)
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedRWProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(EmbeddedRWProperty)
    VALDORAN_DETAIL_WRITER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, , read_writes_v, true,
                           set_result_type, )

private:
    friend Owner;
    // clang-format off
    EmbeddedRWProperty(const EmbeddedRWProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedRWProperty& operator=(const EmbeddedRWProperty&) = default;  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
};

// Over a setter qualified `const`, beside a getter qualified `const` for the
// read-write kind, as for the owner-pointer kinds.
template <typename T, typename Owner, VALDORAN_DETAIL_SETTER_PATTERN(const), typename Place>
class EmbeddedWOProperty<T, Owner, Setter, Place> {
    static_assert(detail::setter_fault_v<T, decltype(Setter)> != 1,
                  "EmbeddedWOProperty: Setter must be a member function of Owner that takes "
                  "one T by value, by const T& or by T&&");

public:
    using value_type = T;
    using valdoran_property_kind = detail::write_only_kind;
    /// What `set` returns: what the setter returns.
    using set_result_type = detail::setter_result_t<Setter>;
    /// What `=` returns: the same, or the property where the setter returns
    /// nothing.
    using assigned_type = detail::write_only_assigned_t<set_result_type, const EmbeddedWOProperty&>;
    EmbeddedWOProperty() = default;
    VALDORAN_DETAIL_WRITER(EmbeddedWOProperty, VALDORAN_DETAIL_OWNER, , writes_v, false,
                           assigned_type, const)

private:
    friend Owner;
    // clang-format off
    EmbeddedWOProperty(const EmbeddedWOProperty&) = default;  // Write-only: there is no value to copy.
    EmbeddedWOProperty& operator=(const EmbeddedWOProperty&) = default;  // Write-only: `other` cannot be read.
    // clang-format on
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(const),
          VALDORAN_DETAIL_SETTER_PATTERN(const), typename Place>
class EmbeddedRWProperty<T, Owner, Getter, Setter, Place> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "EmbeddedRWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "EmbeddedRWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "EmbeddedRWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    using value_type = T;
    using valdoran_property_kind = detail::read_write_kind;
    using set_result_type = detail::set_result_t<T, Setter>;
    EmbeddedRWProperty() = default;
    VALDORAN_DETAIL_READER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, )
    VALDORAN_DETAIL_READ_MEMBERS(EmbeddedRWProperty, const)
    VALDORAN_DETAIL_WRITER(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER, , read_writes_v, true,
                           set_result_type, const)
    VALDORAN_DETAIL_ASSIGN_FROM_ITS_TYPE(EmbeddedRWProperty, VALDORAN_DETAIL_OWNER)

private:
    friend Owner;
    // clang-format off
    EmbeddedRWProperty(const EmbeddedRWProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    EmbeddedRWProperty& operator=(const EmbeddedRWProperty&) = default;  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
};
/// \endcond

#undef VALDORAN_DETAIL_EMBEDDED_CONST_GETTER
#undef VALDORAN_DETAIL_EMBEDDED_READ_ONLY_REFUSAL
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions,misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)

#undef VALDORAN_DETAIL_OWNER

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_EMBEDDED_PROPERTIES_HPP
