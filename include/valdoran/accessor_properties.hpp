// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_ACCESSOR_PROPERTIES_HPP
#define VALDORAN_ACCESSOR_PROPERTIES_HPP

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <type_traits>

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

namespace valdoran {

/// A read-only property: `get()` returns what `Getter` returns on the owner.
/// `Getter` is a member function of `Owner` (const or not, virtual or not)
/// that takes no arguments and whose result converts to `T`.
template <typename T, typename Owner, auto Getter>
// The destructor is left implicit and trivial: declaring it would only add an entry
// to the debug information of every property type.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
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
    using valdoran_property_kind =
        detail::reading_kind_t<detail::read_only_kind, detail::mutable_read_only_kind,
                               decltype(Getter)>;

    /// Unbound: `get()` throws until `bind(owner)` is called. (A template,
    /// as `bind` is, so that a property type that is always constructed bound
    /// carries none of it in the debug information.)
    template <int = 0>
    // NOLINTNEXTLINE(modernize-use-equals-default): a template cannot be defaulted.
    ROProperty() noexcept {}

    /// Bound to `owner` from the start.
    explicit ROProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}

    /// Makes `owner` the object whose getter is called; the owner is not owned.
    /// (A template only so that a property type that is never rebound carries
    /// none of it in the debug information.)
    template <int = 0>
    void bind(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT {
        my_object = owner;
    }

    /// Returns the getter's result on the owner.
    /// \throws std::logic_error if the property is not bound.
    [[nodiscard]] VALDORAN_INLINE T get() const {
        static_assert(!valdoran_property_kind::reads_mutably, VALDORAN_DETAIL_CONST_OWNER);
        if (VALDORAN_UNLIKELY(my_object == nullptr)) {
            detail::throw_unbound(detail::read_only_unbound_message);
        }
        return (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)();
    }

    /// Reads the property: the same as `get()`. The only implicit conversion.
    /// (Each access calls the accessor itself, rather than through `get()`,
    /// so that a debug build has no layer of the library's to run.)
    VALDORAN_INLINE operator T() const {  // NOLINT(google-explicit-constructor)
        static_assert(!valdoran_property_kind::reads_mutably, VALDORAN_DETAIL_CONST_OWNER);
        if (VALDORAN_UNLIKELY(my_object == nullptr)) {
            detail::throw_unbound(detail::read_only_unbound_message);
        }
        return (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)();
    }

    VALDORAN_DETAIL_READ_MEMBERS(ROProperty)

    /// A read-only property takes no write: refused at compile time.
    template <typename U, typename = std::enable_if_t<!detail::is_self_v<ROProperty, U>>>
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    void operator=(U&& /*value*/) {
        static_assert(detail::always_false_v<U>, VALDORAN_DETAIL_READ_ONLY);
    }

private:
    // Only the owner copies and assigns its properties, as part of copying and
    // assigning itself; a copy is bound to the owner's copy.
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    ROProperty(const ROProperty& other) noexcept  // Not a value: write `T x = owner.Prop;` or `.get()`.
        : my_object(static_cast<Owner*>(
              detail::rebound_owner(&other, other.my_object, sizeof(Owner), this))) {}
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    ROProperty& operator=(const ROProperty& /*other*/) noexcept { return *this; }  // Read-only: it takes no write.
    // clang-format on

    // A template, so that it is instantiated, and described in the debug
    // information, only where an operator reads the property. It calls the
    // getter itself, rather than through `get()`, unless the result must be
    // converted to `T`: a layer less for the optimiser to simplify.
    friend struct detail::access;
    template <bool Checked = true>
    [[nodiscard]] VALDORAN_INLINE typename detail::read_result<T, decltype(Getter)>::type read()
        const {
        if constexpr (detail::reads_in_place_v<T, Getter>) {
            static_assert(!Checked || !valdoran_property_kind::reads_mutably,
                          VALDORAN_DETAIL_CONST_OWNER);
            if (VALDORAN_UNLIKELY(my_object == nullptr)) {
                detail::throw_unbound(detail::read_only_unbound_message);
            }
            return static_cast<detail::view_t<T>>(
                (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)());
        } else if constexpr (detail::reads_as_is_v<T, Getter>) {
            static_assert(!Checked || !valdoran_property_kind::reads_mutably,
                          VALDORAN_DETAIL_CONST_OWNER);
            if (VALDORAN_UNLIKELY(my_object == nullptr)) {
                detail::throw_unbound(detail::read_only_unbound_message);
            }
            return (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)();
        } else if constexpr (Checked) {
            return get();  // which refuses a getter that is not const
        } else {           // a non-const owner's read, over a getter that is not const
            if (VALDORAN_UNLIKELY(my_object == nullptr)) {
                detail::throw_unbound(detail::read_only_unbound_message);
            }
            return static_cast<T>(
                (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)());
        }
    }

    Owner* my_object = nullptr;
};

/// A write-only property: `set(value)` passes `value` to `Setter` on the
/// owner. `Setter` is a member function of `Owner` that takes a `T` by value,
/// by `const T&` or by `T&&`; what it returns is discarded.
template <typename T, typename Owner, auto Setter>
// The destructor is left implicit and trivial: declaring it would only add an entry
// to the debug information of every property type.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class WOProperty {
    static_assert(detail::setter_fault_v<T, decltype(Setter)> != 1,
                  "WOProperty: Setter must be a member function of Owner that takes one T "
                  "by value, by const T& or by T&&");

public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::write_only_kind;

    /// Unbound: `set()` throws until `bind(owner)` is called. (A template,
    /// as `bind` is, so that a property type that is always constructed bound
    /// carries none of it in the debug information.)
    template <int = 0>
    // NOLINTNEXTLINE(modernize-use-equals-default): a template cannot be defaulted.
    WOProperty() noexcept {}

    /// Bound to `owner` from the start.
    explicit WOProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}

    /// Makes `owner` the object whose setter is called; the owner is not owned.
    /// (A template only so that a property type that is never rebound carries
    /// none of it in the debug information.)
    template <int = 0>
    void bind(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT {
        my_object = owner;
    }

    /// Calls the setter on the owner with `value`, which goes as it came: an
    /// rvalue is moved into a setter that takes `T` by value or by `T&&`.
    /// \throws std::logic_error if the property is not bound; the owner is then untouched.
    template <typename V = detail::remove_cvref_t<T>,
              typename = std::enable_if_t<detail::writes_v<WOProperty, T, V>>>
    VALDORAN_INLINE void set(V&& value) {
        if (VALDORAN_UNLIKELY(my_object == nullptr)) {
            detail::throw_unbound(detail::write_only_unbound_message);
        }
        (void)(static_cast<decltype(detail::class_of(Setter))>(my_object)->*Setter)(
            static_cast<detail::passed_t<Setter, T, V>>(static_cast<V&&>(value)));
    }

    /// Writes the property: the same as `set(value)`. Returns the property,
    /// as nothing can read it.
    template <typename V = detail::remove_cvref_t<T>,
              typename = std::enable_if_t<detail::writes_v<WOProperty, T, V>>>
    VALDORAN_INLINE WOProperty& operator=(V&& value) {
        if (VALDORAN_UNLIKELY(my_object == nullptr)) {
            detail::throw_unbound(detail::write_only_unbound_message);
        }
        (void)(static_cast<decltype(detail::class_of(Setter))>(my_object)->*Setter)(
            static_cast<detail::passed_t<Setter, T, V>>(static_cast<V&&>(value)));
        return *this;
    }

private:
    // Only the owner copies and assigns its properties, as part of copying and
    // assigning itself; a copy is bound to the owner's copy.
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    WOProperty(const WOProperty& other) noexcept  // Write-only: there is no value to copy.
        : my_object(static_cast<Owner*>(
              detail::rebound_owner(&other, other.my_object, sizeof(Owner), this))) {}
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    WOProperty& operator=(const WOProperty& /*other*/) noexcept { return *this; }  // Write-only: `other` cannot be read.
    // clang-format on

    Owner* my_object = nullptr;
};

/// A read-write property, bound to its owner when it is constructed.
/// `Getter` is as for `ROProperty`; `Setter` takes a `const T&`, a `T` by
/// value or a `T&&`, and returns the value (`T`, with or without const and
/// reference), which `set` hands back, or nothing.
template <typename T, typename Owner, auto Getter, auto Setter>
// The destructor is left implicit and trivial: declaring it would only add an entry
// to the debug information of every property type.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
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
    using valdoran_property_kind =
        detail::reading_kind_t<detail::read_write_kind, detail::mutable_read_write_kind,
                               decltype(Getter)>;

    /// What `set` and `=` return: nothing for a setter that returns nothing;
    /// otherwise `T`, or a copy of the value where `T` is a reference and the
    /// setter returns by value.
    using set_result_type = detail::set_result_t<T, Setter>;

    /// Bound to `owner` for its whole life; `owner` must not be null.
    explicit RWProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {}

    /// Returns the getter's result on the owner.
    [[nodiscard]] VALDORAN_INLINE T get() const {
        static_assert(!valdoran_property_kind::reads_mutably, VALDORAN_DETAIL_CONST_OWNER);
        return (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)();
    }

    /// Calls the setter on the owner with `value` and returns its result. The
    /// value goes as it came: an rvalue is moved into a setter that takes `T`
    /// by value or by `T&&`. Another property of this type is read first.
    template <typename V = detail::remove_cvref_t<T>,
              typename = std::enable_if_t<detail::read_writes_v<RWProperty, T, V>>>
    VALDORAN_INLINE set_result_type set(V&& value) {
        return (static_cast<decltype(detail::class_of(Setter))>(my_object)->*Setter)(
            static_cast<detail::passed_t<Setter, T, V>>(static_cast<V&&>(value)));
    }

    /// Writes the property: the same as `set(value)`, and its value is what
    /// the setter returned, as for a compiler-supported property. From
    /// another read-write property of this type (`a.Name = b.Name`): one read
    /// of it, then one write of this one.
    template <typename V = detail::remove_cvref_t<T>,
              typename = std::enable_if_t<detail::read_writes_v<RWProperty, T, V>>>
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    VALDORAN_INLINE set_result_type operator=(V&& value) {
        return (static_cast<decltype(detail::class_of(Setter))>(my_object)->*Setter)(
            static_cast<detail::passed_t<Setter, T, V>>(static_cast<V&&>(value)));
    }

    /// Reads the property: the same as `get()`. The only implicit conversion.
    VALDORAN_INLINE operator T() const {  // NOLINT(google-explicit-constructor)
        static_assert(!valdoran_property_kind::reads_mutably, VALDORAN_DETAIL_CONST_OWNER);
        return (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)();
    }

    VALDORAN_DETAIL_READ_MEMBERS(RWProperty)

private:
    // Only the owner copies and assigns its properties, as part of copying and
    // assigning itself: a copy is bound to the owner's copy, and assigning
    // owners assigns their fields, so the property calls nothing. From a
    // const property, or from an rvalue, `a.P = b.P` would be that no-op, so
    // it is refused outside the owner.
    friend Owner;
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    RWProperty(const RWProperty& other) noexcept  // Not a value: write `T x = owner.Prop;` or `.get()`.
        : my_object(static_cast<Owner*>(
              detail::rebound_owner(&other, other.my_object, sizeof(Owner), this))) {}
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    RWProperty& operator=(const RWProperty& /*other*/) noexcept { return *this; }  // Write `a.P = b.P.get();`: this source is const or about to be moved from.
    // clang-format on

    // A template, so that it is instantiated, and described in the debug
    // information, only where an operator reads the property. It calls the
    // getter itself, rather than through `get()`, unless the result must be
    // converted to `T`: a layer less for the optimiser to simplify.
    friend struct detail::access;
    template <bool Checked = true>
    [[nodiscard]] VALDORAN_INLINE typename detail::read_result<T, decltype(Getter)>::type read()
        const {
        if constexpr (detail::reads_in_place_v<T, Getter>) {
            static_assert(!Checked || !valdoran_property_kind::reads_mutably,
                          VALDORAN_DETAIL_CONST_OWNER);
            return static_cast<detail::view_t<T>>(
                (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)());
        } else if constexpr (detail::reads_as_is_v<T, Getter>) {
            static_assert(!Checked || !valdoran_property_kind::reads_mutably,
                          VALDORAN_DETAIL_CONST_OWNER);
            return (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)();
        } else if constexpr (Checked) {
            return get();  // which refuses a getter that is not const
        } else {           // a non-const owner's read, over a getter that is not const
            return static_cast<T>(
                (static_cast<decltype(detail::class_of(Getter))>(my_object)->*Getter)());
        }
    }

    Owner* my_object;
};

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_ACCESSOR_PROPERTIES_HPP
