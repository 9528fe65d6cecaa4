// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_READABLE_HPP
#define VALDORAN_DETAIL_READABLE_HPP

#include <type_traits>

#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

/// Marks the property kinds that can be read.
struct readable_tag {};

template <typename P>
inline constexpr bool is_readable_property_v = std::is_base_of_v<readable_tag, P>;

// The read that the operators use: the getter's own result where it is a
// reference to the value (so nothing is copied), a `T` otherwise. Each kind
// keeps its `read()` private and lets this one struct in.
struct property_access {
    template <typename P>
    static constexpr decltype(auto) read(const P& property) {
        return property.read();
    }
};

/// Reads `property` once, for an operation that only looks at the value.
template <typename P>
constexpr decltype(auto) read_value(const P& property) {
    return property_access::read(property);
}

template <typename P>
using read_t = decltype(detail::read_value(detail::declval<const P&>()));

// A read that the operators may only look at, never modify: what a write to
// it would change is a copy, or the owner's field behind its setter's back.
template <typename Read>
using view_t = const remove_cvref_t<Read>&;

// A read of class type returned by value lives until the end of the
// operation only; what is taken out of it is handed back by value.
template <typename Read, typename Result>
using out_of_t = std::conditional_t<!std::is_reference_v<Read> && std::is_class_v<Read>,
                                    remove_cvref_t<Result>, Result>;

/// Reads `property`, or passes anything else on as it is.
template <typename U>
constexpr decltype(auto) operand(U&& value) {
    if constexpr (is_readable_property_v<remove_cvref_t<U>>) {
        return detail::read_value(value);
    } else {
        return static_cast<U&&>(value);
    }
}

/// The read-only view behind `property->member` for a value read by copy:
/// it keeps the value read once alive until the end of the expression.
template <typename V>
struct arrow_view {
    V my_value;

    /// The value read, as const: a member call that would modify the copy
    /// (`names->push_back(x)`) is refused, where a compiler-supported
    /// property would silently lose the write.
    const V* operator->() const noexcept { return __builtin_addressof(my_value); }
};

template <typename Read, typename V = remove_cvref_t<Read>>
using arrow_t =
    std::conditional_t<std::is_pointer_v<V>, V,
                       std::conditional_t<std::is_reference_v<Read>, const V*, arrow_view<V>>>;

template <typename Read, typename V = remove_cvref_t<Read>>
using arrow_enabled_t = std::enable_if_t<std::is_pointer_v<V> || std::is_class_v<V>, arrow_t<Read>>;

template <typename Read, typename Index>
using subscript_t =
    out_of_t<Read, decltype(detail::declval<view_t<Read>>()[detail::declval<Index>()])>;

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

// What every property kind that can be read shares. `Derived` is the
// property class whose const `get()` it calls, so on a value property it
// reaches the virtual operation and a derived class's override.
template <typename Derived, typename T>
class readable : public readable_tag {
public:
    /// Reads the property: the same as `get()`. The only implicit conversion.
    operator T() const { return self().get(); }  // NOLINT(google-explicit-constructor)

    /// Converts the value read to `U` where `static_cast<U>` would convert the
    /// value itself: `static_cast<int>(colour)`, `if (maybe)`. From a value
    /// read by copy, only to a number or an enumeration.
    template <typename U, typename D = Derived, explicit_conversion_t<T, read_t<D>, U>* = nullptr>
    explicit operator U() const {
        return static_cast<U>(detail::read_value(self()));
    }

    /// Member access to the value: `get()->member` for a raw pointer, and
    /// otherwise a read-only view of the value read once.
    template <typename D = Derived>
    arrow_enabled_t<read_t<D>> operator->() const {
        if constexpr (std::is_pointer_v<remove_cvref_t<read_t<D>>> ||
                      !std::is_reference_v<read_t<D>>) {
            return {detail::read_value(self())};
        } else {
            return __builtin_addressof(detail::read_value(self()));
        }
    }

    /// The element `index` of the value read: an lvalue through a raw
    /// pointer, a copy where the value read is a copy.
    template <typename Index, typename D = Derived>
    subscript_t<read_t<D>, Index&&> operator[](Index&& index) const {
        view_t<read_t<D>> value = detail::read_value(self());
        // The index converts as it would in the caller's own `value[index]`,
        // where a constant index does not warn; here it is always a variable.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
#endif
        return value[static_cast<Index&&>(index)];
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    }

protected:
    readable() = default;
    readable(const readable&) = default;
    readable& operator=(const readable&) = default;
    ~readable() = default;

private:
    [[nodiscard]] const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_READABLE_HPP
