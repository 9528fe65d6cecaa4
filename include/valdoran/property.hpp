// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_PROPERTY_HPP
#define VALDORAN_PROPERTY_HPP

#include "valdoran/detail/binary_operators.hpp"
#include "valdoran/detail/compound_assignable.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/unary_operators.hpp"

namespace valdoran {

/// A property that keeps its own value. Every read and every write goes
/// through the virtual `get` and `set`, so a class derived from it can
/// intercept both, also when it is used through a `Property<T>&`.
///
/// The destructor is deliberately not virtual: a property lives as a member
/// of the object that declares it and is never deleted through a base pointer.
///
/// A move assignment would bypass `set`: moving an owner assigns its value
/// properties through the copy assignment, so that overrides still run.
template <typename T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class Property : public detail::readable<Property<T>, T>, public detail::compound_assignable {
public:
    /// The type of the value the property stands for.
    using value_type = T;

    /// Holds a value-initialised `T`: 0, the empty string, and so on.
    Property() = default;

    /// Copies the held value.
    Property(const Property&) = default;

    /// Moves the held value: nothing reads the source again, so no `get` is needed.
    Property(Property&&) = default;  // NOLINT(performance-noexcept-move-constructor)

    /// Assigns `other.get()` through `set`, so that overrides on both sides
    /// run, and returns what `set` returned.
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    T operator=(const Property& other) { return set(other.get()); }

    ~Property() = default;

    /// Returns a copy of the held value.
    [[nodiscard]] virtual T get() const { return my_value; }

    /// Stores `value` and returns a copy of the value now held.
    virtual T set(const T& value) {
        my_value = value;
        return my_value;
    }

    /// Writes the property: the same as `set(value)`, and its value is what
    /// `set` returned, as for a compiler-supported property.
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    T operator=(const T& value) { return set(value); }

protected:
    /// The held value; a derived class may read or write it directly.
    T my_value{};

private:
    friend struct detail::property_access;
    [[nodiscard]] T read() const { return get(); }
};

}  // namespace valdoran

#endif  // VALDORAN_PROPERTY_HPP
