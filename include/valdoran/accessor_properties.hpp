// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_ACCESSOR_PROPERTIES_HPP
#define VALDORAN_ACCESSOR_PROPERTIES_HPP

#include "valdoran/detail/accessor_traits.hpp"
#include "valdoran/detail/bindable.hpp"
#include "valdoran/detail/comparison_operators.hpp"
#include "valdoran/detail/compound_assignable.hpp"
#include "valdoran/detail/readable.hpp"

// Accessor properties keep no value: each read calls a getter and each write
// a setter of the object that owns the property. The accessors are template
// arguments, so the property stores nothing but the owner pointer.
//
// They cannot be copied or assigned: a copied owner pointer would leave the
// copy's properties reading and writing the original object. An owner that
// wants copies writes its own copy operations and binds its new properties
// to itself.

namespace valdoran {

/// A read-only property: `get()` returns what `Getter` returns on the owner.
/// `Getter` is a member function of `Owner` (const or not) that takes no
/// arguments and whose result converts to `T`.
template <typename T, typename Owner, auto Getter>
class ROProperty : public detail::readable<ROProperty<T, Owner, Getter>, T>,
                   public detail::bindable<Owner> {
    static_assert(detail::is_getter_v<T, Getter>,
                  "ROProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");

public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// Unbound: `get()` throws until `bind(owner)` is called.
    ROProperty() = default;

    /// Bound to `owner` from the start.
    explicit ROProperty(Owner* owner) noexcept : detail::bindable<Owner>(owner) {}

    /// Returns the getter's result on the owner.
    /// \throws std::logic_error if the property is not bound.
    [[nodiscard]] T get() const {
        Owner* owner = this->bound_owner(
            "ERROR: Invalid use of the class ROProperty, my_object is not initialized.");
        return (detail::as_accessor_class<Getter>(owner)->*Getter)();
    }
};

/// A write-only property: `set(value)` passes `value` to `Setter` on the
/// owner. `Setter` is a member function of `Owner` that takes a `T` by value
/// or by const reference; what it returns is discarded.
template <typename T, typename Owner, auto Setter>
class WOProperty : public detail::bindable<Owner> {
    static_assert(detail::is_setter_v<T, Setter>,
                  "WOProperty: Setter must be a member function of Owner that takes one T "
                  "by value or by const reference");

public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// Unbound: `set()` throws until `bind(owner)` is called.
    WOProperty() = default;

    /// Bound to `owner` from the start.
    explicit WOProperty(Owner* owner) noexcept : detail::bindable<Owner>(owner) {}

    /// Calls the setter on the owner with `value`.
    /// \throws std::logic_error if the property is not bound; the owner is then untouched.
    void set(const T& value) {
        Owner* owner = this->bound_owner(
            "ERROR: Invalid use of the class WOProperty, my_object is not initialized.");
        (detail::as_accessor_class<Setter>(owner)->*Setter)(value);
    }

    /// Writes the property: the same as `set(value)`.
    WOProperty& operator=(const T& value) {
        set(value);
        return *this;
    }
};

/// A read-write property, bound to its owner when it is constructed.
/// `Getter` is as for `ROProperty`; `Setter` takes a `const T&` and returns
/// a value convertible to `T`, which `set` hands back.
template <typename T, typename Owner, auto Getter, auto Setter>
class RWProperty : public detail::readable<RWProperty<T, Owner, Getter, Setter>, T>,
                   public detail::compound_assignable<RWProperty<T, Owner, Getter, Setter>, T> {
    static_assert(detail::is_getter_v<T, Getter>,
                  "RWProperty: Getter must be a member function of Owner that takes no "
                  "arguments and returns a value convertible to T");
    static_assert(detail::is_returning_setter_v<T, Setter>,
                  "RWProperty: Setter must be a member function of Owner that takes a "
                  "const T& and returns a value convertible to T");

public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// Bound to `owner` for its whole life; `owner` must not be null.
    explicit RWProperty(Owner* owner) noexcept : my_object(owner) {}

    RWProperty(const RWProperty&) = delete;
    RWProperty& operator=(const RWProperty&) = delete;
    ~RWProperty() = default;

    /// Returns the getter's result on the owner.
    [[nodiscard]] T get() const {
        return (detail::as_accessor_class<Getter>(my_object)->*Getter)();
    }

    /// Calls the setter on the owner with `value` and returns its result.
    T set(const T& value) { return (detail::as_accessor_class<Setter>(my_object)->*Setter)(value); }

    /// Writes the property: the same as `set(value)`.
    RWProperty& operator=(const T& value) {
        set(value);
        return *this;
    }

private:
    Owner* my_object;
};

}  // namespace valdoran

#endif  // VALDORAN_ACCESSOR_PROPERTIES_HPP
