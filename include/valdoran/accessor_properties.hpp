// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_ACCESSOR_PROPERTIES_HPP
#define VALDORAN_ACCESSOR_PROPERTIES_HPP

#include "valdoran/detail/accessor_traits.hpp"
#include "valdoran/detail/binary_operators.hpp"
#include "valdoran/detail/compound_assignable.hpp"
#include "valdoran/detail/owner_link.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"
#include "valdoran/detail/unary_operators.hpp"

// Accessor properties keep no value: each read calls a getter and each write
// a setter of the object that owns the property. The accessors are template
// arguments, so the property stores nothing but the owner pointer.
//
// An owner's generated copy and move operations just work: the copy's
// properties are bound to the copy (see detail/owner_link.hpp). Only the
// owner may copy a property, so that copying one on its own, which would
// make a property of no object, is refused where it is written.
//
// `T` may be a reference, `const std::string&` say, over a getter that
// returns one: reads then copy nothing. Writes take the value by
// `const T&` or by `T&&`, and an rvalue reaches the setter as an rvalue.

namespace valdoran {

/// A read-only property: `get()` returns what `Getter` returns on the owner.
/// `Getter` is a member function of `Owner` (const or not) that takes no
/// arguments and whose result converts to `T`.
template <typename T, typename Owner, auto Getter>
class ROProperty : public detail::readable<ROProperty<T, Owner, Getter>, T>,
                   public detail::owner_link<Owner> {
    static_assert(detail::is_getter_v<T, Getter>,
                  "ROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_keeps_reference_v<T, Getter>,
                  "ROProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");

public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// Unbound: `get()` throws until `bind(owner)` is called.
    ROProperty() = default;

    /// Bound to `owner` from the start.
    explicit ROProperty(Owner* owner) noexcept : detail::owner_link<Owner>(owner) {}

    ~ROProperty() = default;

    /// Makes `owner` the object whose getter is called; the owner is not owned.
    void bind(Owner* owner) noexcept { this->link(owner); }

    /// Returns the getter's result on the owner.
    /// \throws std::logic_error if the property is not bound.
    [[nodiscard]] T get() const {
        return (detail::as_accessor_class<Getter>(this->bound_owner(unbound_message))->*Getter)();
    }

private:
    // Only the owner copies its properties, as part of copying itself.
    friend Owner;
    ROProperty(const ROProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    ROProperty& operator=(const ROProperty&) = default;  // Read-only: it takes no write.

    friend struct detail::property_access;
    [[nodiscard]] decltype(auto) read() const {
        if constexpr (detail::reads_in_place_v<T, Getter>) {
            return static_cast<detail::view_t<T>>(
                (detail::as_accessor_class<Getter>(this->bound_owner(unbound_message))->*Getter)());
        } else {
            return get();
        }
    }

    static constexpr const char* unbound_message =
        "ERROR: Invalid use of the class ROProperty, my_object is not initialized.";
};

/// A write-only property: `set(value)` passes `value` to `Setter` on the
/// owner. `Setter` is a member function of `Owner` that takes a `T` by value,
/// by `const T&` or by `T&&`; what it returns is discarded.
template <typename T, typename Owner, auto Setter>
class WOProperty : public detail::owner_link<Owner> {
    static_assert(detail::is_setter_v<T, Setter>,
                  "WOProperty: Setter must be a member function of Owner that takes one T "
                  "by value, by const T& or by T&&");

    using plain_type = detail::remove_cvref_t<T>;

public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// Unbound: `set()` throws until `bind(owner)` is called.
    WOProperty() = default;

    /// Bound to `owner` from the start.
    explicit WOProperty(Owner* owner) noexcept : detail::owner_link<Owner>(owner) {}

    ~WOProperty() = default;

    /// Makes `owner` the object whose setter is called; the owner is not owned.
    void bind(Owner* owner) noexcept { this->link(owner); }

    /// Calls the setter on the owner with `value`.
    /// \throws std::logic_error if the property is not bound; the owner is then untouched.
    void set(const plain_type& value) {
        (void)detail::call_setter<Setter>(this->bound_owner(unbound_message), value);
    }

    /// Calls the setter on the owner with `value` as an rvalue, so a setter
    /// that takes its argument by value or by `T&&` moves it.
    /// \throws std::logic_error if the property is not bound; the owner is then untouched.
    void set(plain_type&& value) {
        (void)(detail::as_accessor_class<Setter>(this->bound_owner(unbound_message))->*Setter)(
            detail::move(value));
    }

    /// Writes the property: the same as `set(value)`.
    WOProperty& operator=(const plain_type& value) {
        set(value);
        return *this;
    }

    /// Writes the property: the same as `set(std::move(value))`.
    WOProperty& operator=(plain_type&& value) {
        set(detail::move(value));
        return *this;
    }

private:
    // Only the owner copies its properties, as part of copying itself.
    friend Owner;
    WOProperty(const WOProperty&) = default;             // Write-only: there is no value to copy.
    WOProperty& operator=(const WOProperty&) = default;  // Write-only: `other` cannot be read.

    static constexpr const char* unbound_message =
        "ERROR: Invalid use of the class WOProperty, my_object is not initialized.";
};

/// A read-write property, bound to its owner when it is constructed.
/// `Getter` is as for `ROProperty`; `Setter` takes a `const T&`, a `T` by
/// value or a `T&&`, and returns a value convertible to `T`, which `set`
/// hands back.
template <typename T, typename Owner, auto Getter, auto Setter>
class RWProperty : public detail::readable<RWProperty<T, Owner, Getter, Setter>, T>,
                   public detail::compound_assignable,
                   public detail::owner_link<Owner> {
    static_assert(detail::is_getter_v<T, Getter>,
                  "RWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::getter_keeps_reference_v<T, Getter>,
                  "RWProperty: T is a reference, so Getter must return a reference to a T: "
                  "a reference to the value it returns would dangle");
    static_assert(detail::is_returning_setter_v<T, Setter>,
                  "RWProperty: Setter must be a member function of Owner that takes a "
                  "const T&, a T by value or a T&&, and returns a value convertible to T");

    using plain_type = detail::remove_cvref_t<T>;

public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// What `set` returns: `T`, or a copy of the value where `T` is a
    /// reference and the setter returns by value.
    using set_result_type = detail::set_result_t<T, Setter>;

    /// Bound to `owner` for its whole life; `owner` must not be null.
    explicit RWProperty(Owner* owner) noexcept : detail::owner_link<Owner>(owner) {}

    /// Assigns the value: one read of `other` through its getter, then one
    /// write of this property through its setter, whose result it returns.
    /// Both stay bound where they are.
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    set_result_type operator=(const RWProperty& other) { return set(other.get()); }

    ~RWProperty() = default;

    /// Returns the getter's result on the owner.
    [[nodiscard]] T get() const {
        return (detail::as_accessor_class<Getter>(this->owner())->*Getter)();
    }

    /// Calls the setter on the owner with `value` and returns its result.
    set_result_type set(const plain_type& value) {
        return detail::call_setter<Setter>(this->owner(), value);
    }

    /// Calls the setter on the owner with `value` as an rvalue, so a setter
    /// that takes its argument by value or by `T&&` moves it; returns its result.
    set_result_type set(plain_type&& value) {
        return (detail::as_accessor_class<Setter>(this->owner())->*Setter)(detail::move(value));
    }

    /// Writes the property: the same as `set(value)`, and its value is what
    /// the setter returned, as for a compiler-supported property.
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    set_result_type operator=(const plain_type& value) { return set(value); }

    /// Writes the property: the same as `set(std::move(value))`.
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    set_result_type operator=(plain_type&& value) { return set(detail::move(value)); }

private:
    // Only the owner copies its properties, as part of copying itself.
    friend Owner;
    RWProperty(const RWProperty&) = default;  // Not a value: write `T x = owner.Prop;` or `.get()`.
    RWProperty(RWProperty&&) noexcept = default;  // Not a value: write `T x = owner.Prop;`.
    // Moving an owner moves its fields first, so the source's getter may see
    // moved-from fields: moving keeps this side's binding and calls nothing.
    RWProperty& operator=(RWProperty&& /*other*/) noexcept { return *this; }  // Write `a.P = b.P`.

    friend struct detail::property_access;
    [[nodiscard]] decltype(auto) read() const {
        if constexpr (detail::reads_in_place_v<T, Getter>) {
            return static_cast<detail::view_t<T>>(
                (detail::as_accessor_class<Getter>(this->owner())->*Getter)());
        } else {
            return get();
        }
    }
};

}  // namespace valdoran

#endif  // VALDORAN_ACCESSOR_PROPERTIES_HPP
