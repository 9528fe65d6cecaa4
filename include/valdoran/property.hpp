// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_PROPERTY_HPP
#define VALDORAN_PROPERTY_HPP

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <type_traits>

#include "valdoran/detail/binary_operators.hpp"
#include "valdoran/detail/compound_operators.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/stream_extraction.hpp"
#include "valdoran/detail/type_helpers.hpp"
#include "valdoran/detail/unary_operators.hpp"

namespace valdoran {
namespace detail {

// A value of a class other than `T` that converts to `T`, and is no property.
template <typename T, typename V>
using converting_class_t =
    std::enable_if_t<std::is_class_v<remove_cvref_t<V>> && !is_property_v<V> &&
                         !std::is_same_v<remove_cvref_t<V>, T> && std::is_convertible_v<V&&, T>,
                     int>;

}  // namespace detail

/// A property that keeps its own value. Every read and every write goes
/// through the virtual `get` and `set`, so a class derived from it can
/// intercept both, also when it is used through a `Property<T>&`.
///
/// The destructor is deliberately not virtual: a property lives as a member
/// of the object that declares it and is never deleted through a base pointer.
///
/// Copying, moving and assigning a whole property copy or move the object
/// (its value, and a derived class's own members through its own
/// assignment) and call neither `get` nor `set`: an override may depend on
/// members that are not yet assigned. `a.Volume = b.Volume.get();` goes
/// through `set`.
// A user's -Wnon-virtual-dtor would flag the class below. Its destructor
// stays non-virtual on purpose: the dispatch table holds exactly `get`, then
// `set`, and a property is destroyed as a member, never through a base.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif
template <typename T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class Property {
public:
    /// The type of the value the property stands for.
    using value_type = T;
    /// What the property can do, for the library's operators.
    using valdoran_property_kind = detail::value_kind;

    /// Holds a value-initialised `T`: 0, the empty string, and so on.
    Property() = default;

    /// Holds `value`: `valdoran::Property<int> Port{8080};`.
    explicit Property(const T& value) : my_value(value) {}

    /// Holds `value`, moved in.
    explicit Property(T&& value) : my_value(static_cast<T&&>(value)) {}

    /// Copies the held value.
    Property(const Property&) = default;

    /// Moves the held value.
    Property(Property&&) = default;  // NOLINT(performance-noexcept-move-constructor)

    /// Copies the held value; calls neither `get` nor `set`.
    Property& operator=(const Property&) = default;

    /// Moves the held value; calls neither `get` nor `set`.
    Property& operator=(Property&&) = default;  // NOLINT(performance-noexcept-move-constructor)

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

    /// Writes a value of another class that converts to `T`: the same as
    /// `set(value)`, with the conversion made as in that call. A class that
    /// converts to every type (a JSON value, say) would otherwise convert as
    /// well to a whole property to assign, and the choice be ambiguous.
    template <typename V, detail::converting_class_t<T, V> = 0>
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    T operator=(V&& value) {
        const T& converted = static_cast<V&&>(value);
        return set(converted);
    }

    /// Reads the property: the same as `get()`. The only implicit conversion.
    operator T() const { return get(); }  // NOLINT(google-explicit-constructor)

    VALDORAN_DETAIL_READ_MEMBERS(Property, const)

protected:
    /// The held value; a derived class may read or write it directly.
    T my_value{};

private:
    // A template, as every kind's read is.
    friend struct detail::access;
    template <bool = true>
    [[nodiscard]] T read() const {
        return get();
    }
};
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_PROPERTY_HPP
