// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_ACCESSOR_PROPERTIES_HPP
#define VALDORAN_ACCESSOR_PROPERTIES_HPP

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <type_traits>

#include "valdoran/detail/accessor_members.hpp"
#include "valdoran/detail/accessor_traits.hpp"
#include "valdoran/detail/binary_operators.hpp"
#include "valdoran/detail/compound_operators.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/owner_copies.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/rebinding.hpp"
#include "valdoran/detail/stream_extraction.hpp"
#include "valdoran/detail/swap.hpp"
#include "valdoran/detail/type_helpers.hpp"
#include "valdoran/detail/unary_operators.hpp"
#include "valdoran/detail/unbound_error.hpp"

// Accessor properties bound to their owner by a pointer: each read calls a
// getter and each write a setter of the object that the pointer names. The
// accessors are template arguments, so the pointer is the whole state. It
// can be bound and rebound at run time, also to an object the property does
// not lie in (a view); where that is not needed, the embedded properties of
// valdoran/embedded_properties.hpp store nothing at all.
//
// An owner's generated copy and move operations just work: the copy's
// properties are bound to the copy (see detail/rebinding.hpp), and
// assigning owners assigns their fields and calls no accessor. Only the owner
// may copy or assign a property as such, so that copying one on its own,
// which would make a property of no object, is refused where it is written.
//
// `T` may be a reference, `const std::string&` say, over a getter that
// returns one: reads then copy nothing. A write passes its value on as the
// hand-written call would: an rvalue reaches the setter as an rvalue.
//
// The kinds over a getter that is not const, and over a const setter, are
// partial specializations, the same but for their reading or writing
// members (detail/accessor_members.hpp): the other kinds, over the accessors
// most classes have, declare none of theirs, which every property type would
// otherwise carry in its debug information and cost the compiler.

namespace valdoran {

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions,misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature):
// the members each kind shares with its specializations are written once;
// the destructor is left implicit and trivial, as declaring it would only add
// an entry to the debug information of every property type.

/// \cond
// The checks of a getter, and the life of a kind that may start unbound:
// unbound, bound from the start, and bound later. (The default constructor
// and `bind` are templates, so that a property type that is always
// constructed bound, or never rebound, carries none of them in the debug
// information.)
#define VALDORAN_DETAIL_UNBOUND_LIFE(Kind)                                              \
    /** Unbound: an access throws until `bind(owner)` is called. */                     \
    template <int = 0>                                                                  \
    Kind() noexcept {} /* NOLINT(modernize-use-equals-default) */                       \
    /** Bound to `owner` from the start. */                                             \
    explicit Kind(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {} \
    /** Makes `owner` the object whose accessor is called; the owner is not owned. */   \
    template <int = 0>                                                                  \
    void bind(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT {                         \
        my_object = owner;                                                              \
    }
// A read-only property takes no write: refused at compile time.
#define VALDORAN_DETAIL_READ_ONLY_REFUSAL(Kind)                                     \
    template <typename U, typename = std::enable_if_t<!detail::is_self_v<Kind, U>>> \
    void operator=(U&& /*value*/) {                                                 \
        static_assert(detail::always_false_v<U>, VALDORAN_DETAIL_READ_ONLY);        \
    }
// Only the owner copies and assigns its properties, as part of copying and
// assigning itself; a copy is bound to the owner's copy (detail/rebinding.hpp).
#define VALDORAN_DETAIL_POINTER_COPY \
    : my_object(static_cast<Owner*>(                                 \
          detail::rebound_owner(&other, other.my_object, sizeof(Owner), this))) {}
/// \endcond

/// A read-only property: `get()` returns what `Getter` returns on the owner.
/// `Getter` is a member function of `Owner` (const or not, virtual or not)
/// that takes no arguments and whose result converts to `T`. `get()` and the
/// conversion throw `std::logic_error` if the property is not bound.
template <typename T, typename Owner, auto Getter>
class ROProperty {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "ROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "ROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::read_only_kind;

    VALDORAN_DETAIL_UNBOUND_LIFE(ROProperty)
    VALDORAN_DETAIL_READER(ROProperty, my_object, VALDORAN_DETAIL_CHECK_BOUND(read_only))
    VALDORAN_DETAIL_READ_MEMBERS(ROProperty, const)
    VALDORAN_DETAIL_READ_ONLY_REFUSAL(ROProperty)

private:
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    ROProperty(const ROProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    ROProperty& operator=(const ROProperty& /*other*/) noexcept { return *this; }  // Read-only: it takes no write.
    // clang-format on

    Owner* my_object = nullptr;
};

/// A write-only property: `set(value)` passes `value` to `Setter` on the
/// owner. `Setter` is a member function of `Owner` that takes a `T` by value,
/// by `const T&` or by `T&&`; what it returns is discarded. `set` and `=`
/// throw `std::logic_error` if the property is not bound; the owner is then
/// untouched.
template <typename T, typename Owner, auto Setter>
class WOProperty {
    static_assert(detail::setter_fault_v<T, decltype(Setter)> != 1,
                  "WOProperty: Setter must be a member function of Owner that takes one T "
                  "by value, by const T& or by T&&");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::write_only_kind;
    /// What `set` returns: what the setter returns.
    using set_result_type = detail::setter_result_t<Setter>;
    /// What `=` returns: the same, or the property where the setter returns
    /// nothing.
    using assigned_type = detail::write_only_assigned_t<set_result_type, WOProperty&>;

    VALDORAN_DETAIL_UNBOUND_LIFE(WOProperty)
    VALDORAN_DETAIL_WRITER(WOProperty, my_object, VALDORAN_DETAIL_CHECK_BOUND(write_only), writes_v,
                           false, assigned_type, )

private:
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    WOProperty(const WOProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Write-only: there is no value to copy.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    WOProperty& operator=(const WOProperty& /*other*/) noexcept { return *this; }  // Write-only: `other` cannot be read.
    // clang-format on

    Owner* my_object = nullptr;
};

/// A read-write property, bound to its owner when it is constructed.
/// `Getter` is as for `ROProperty`; `Setter` takes a `const T&`, a `T` by
/// value or a `T&&`, and returns the value (`T`, with or without const and
/// reference), which `set` hands back, or nothing. From another read-write
/// property of this type (`a.Name = b.Name`), `=` makes one read of it, then
/// one write of this one.
template <typename T, typename Owner, auto Getter, auto Setter>
class RWProperty {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "RWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "RWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "RWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::read_write_kind;
    /// What `set` and `=` return: nothing for a setter that returns nothing;
    /// otherwise `T`, or a copy of the value where `T` is a reference and the
    /// setter returns by value.
    using set_result_type = detail::set_result_t<T, Setter>;

    /// Bound to `owner` for its whole life; `owner` must not be null.
    explicit RWProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}

    VALDORAN_DETAIL_READER(RWProperty, my_object, )
    VALDORAN_DETAIL_READ_MEMBERS(RWProperty, const)
    VALDORAN_DETAIL_WRITER(RWProperty, my_object, , read_writes_v, true, set_result_type, )

private:
    // Assigning owners assigns their fields, so the property calls nothing.
    // From a const property, or from an rvalue, `a.P = b.P` would be that
    // no-op, so it is refused outside the owner.
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    RWProperty(const RWProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    RWProperty& operator=(const RWProperty& /*other*/) noexcept { return *this; }  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on

    Owner* my_object = nullptr;
};

/// \cond
// Over a getter that is not const, which a non-const owner reads through,
// and which a const owner's reads refuse; qualified `&` or not.
template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN()>
class ROProperty<T, Owner, Getter> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "ROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "ROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_only_kind;
    VALDORAN_DETAIL_UNBOUND_LIFE(ROProperty)
    VALDORAN_DETAIL_MUTABLE_READER(ROProperty, my_object, VALDORAN_DETAIL_CHECK_BOUND(read_only),
                                   Getter)
    VALDORAN_DETAIL_READ_MEMBERS(ROProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(ROProperty)
    VALDORAN_DETAIL_READ_ONLY_REFUSAL(ROProperty)

private:
    friend Owner;
    // clang-format off
    ROProperty(const ROProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    ROProperty& operator=(const ROProperty& /*other*/) noexcept { return *this; }  // Read-only: it takes no write.
    // clang-format on
    Owner* my_object = nullptr;
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(&)>
class ROProperty<T, Owner, Getter> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "ROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "ROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_only_kind;
    VALDORAN_DETAIL_UNBOUND_LIFE(ROProperty)
    VALDORAN_DETAIL_MUTABLE_READER(ROProperty, my_object, VALDORAN_DETAIL_CHECK_BOUND(read_only),
                                   Getter)
    VALDORAN_DETAIL_READ_MEMBERS(ROProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(ROProperty)
    VALDORAN_DETAIL_READ_ONLY_REFUSAL(ROProperty)

private:
    friend Owner;
    // clang-format off
    ROProperty(const ROProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    ROProperty& operator=(const ROProperty& /*other*/) noexcept { return *this; }  // Read-only: it takes no write.
    // clang-format on
    Owner* my_object = nullptr;
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(), auto Setter>
class RWProperty<T, Owner, Getter, Setter> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "RWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "RWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "RWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_write_kind;
    using set_result_type = detail::set_result_t<T, Setter>;
    explicit RWProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}
    VALDORAN_DETAIL_MUTABLE_READER(RWProperty, my_object, , Getter)
    VALDORAN_DETAIL_READ_MEMBERS(RWProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(RWProperty)
    VALDORAN_DETAIL_WRITER(RWProperty, my_object, , read_writes_v, true, set_result_type, )

private:
    friend Owner;
    // clang-format off
    RWProperty(const RWProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    RWProperty& operator=(const RWProperty& /*other*/) noexcept { return *this; }  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
    Owner* my_object = nullptr;
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(&), auto Setter>
class RWProperty<T, Owner, Getter, Setter> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "RWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "RWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "RWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    using value_type = T;
    using valdoran_property_kind = detail::mutable_read_write_kind;
    using set_result_type = detail::set_result_t<T, Setter>;
    explicit RWProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}
    VALDORAN_DETAIL_MUTABLE_READER(RWProperty, my_object, , Getter)
    VALDORAN_DETAIL_READ_MEMBERS(RWProperty, const)
    VALDORAN_DETAIL_MUTABLE_READ_MEMBERS(RWProperty)
    VALDORAN_DETAIL_WRITER(RWProperty, my_object, , read_writes_v, true, set_result_type, )

private:
    friend Owner;
    // clang-format off
    RWProperty(const RWProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    RWProperty& operator=(const RWProperty& /*other*/) noexcept { return *this; }  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
    Owner* my_object = nullptr;
};

// Over a setter qualified `const`, which owners of either constness write
// through, beside a getter qualified `const` for the read-write kind. (A
// setter qualified `const&`, or beside another getter, is written as one
// that is not const: through a non-const owner.)
template <typename T, typename Owner, VALDORAN_DETAIL_SETTER_PATTERN(const)>
class WOProperty<T, Owner, Setter> {
    static_assert(detail::setter_fault_v<T, decltype(Setter)> != 1,
                  "WOProperty: Setter must be a member function of Owner that takes one T "
                  "by value, by const T& or by T&&");

public:
    using value_type = T;
    using valdoran_property_kind = detail::write_only_kind;
    /// What `set` returns: what the setter returns.
    using set_result_type = detail::setter_result_t<Setter>;
    /// What `=` returns: the same, or the property where the setter returns
    /// nothing.
    using assigned_type = detail::write_only_assigned_t<set_result_type, const WOProperty&>;
    VALDORAN_DETAIL_UNBOUND_LIFE(WOProperty)
    VALDORAN_DETAIL_WRITER(WOProperty, my_object, VALDORAN_DETAIL_CHECK_BOUND(write_only), writes_v,
                           false, assigned_type, const)

private:
    friend Owner;
    // clang-format off
    WOProperty(const WOProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Write-only: there is no value to copy.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    WOProperty& operator=(const WOProperty& /*other*/) noexcept { return *this; }  // Write-only: `other` cannot be read.
    // clang-format on
    Owner* my_object = nullptr;
};

template <typename T, typename Owner, VALDORAN_DETAIL_GETTER_PATTERN(const),
          VALDORAN_DETAIL_SETTER_PATTERN(const)>
class RWProperty<T, Owner, Getter, Setter> {
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 1,
                  "RWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_fault_v<T, decltype(Getter)> != 2,
                  "RWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::setter_fault_v<T, decltype(Setter)> == 0,
                  "RWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns void or the value itself "
                  "(a T, with or without const and reference)");

public:
    using value_type = T;
    using valdoran_property_kind = detail::read_write_kind;
    using set_result_type = detail::set_result_t<T, Setter>;
    explicit RWProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}
    VALDORAN_DETAIL_READER(RWProperty, my_object, )
    VALDORAN_DETAIL_READ_MEMBERS(RWProperty, const)
    VALDORAN_DETAIL_WRITER(RWProperty, my_object, , read_writes_v, true, set_result_type, const)
    VALDORAN_DETAIL_ASSIGN_FROM_ITS_TYPE(RWProperty, my_object)

private:
    friend Owner;
    // clang-format off
    RWProperty(const RWProperty& other) noexcept VALDORAN_DETAIL_POINTER_COPY  // Not a value: write `T x = owner.Prop;` or `.get()`.
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    RWProperty& operator=(const RWProperty& /*other*/) noexcept { return *this; }  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on
    Owner* my_object = nullptr;
};
/// \endcond

#undef VALDORAN_DETAIL_POINTER_COPY
#undef VALDORAN_DETAIL_READ_ONLY_REFUSAL
#undef VALDORAN_DETAIL_UNBOUND_LIFE
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions,misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_ACCESSOR_PROPERTIES_HPP
