// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DESCRIBED_HPP
#define VALDORAN_DESCRIBED_HPP

/// \file
/// A description of an owner's properties, so that a program can list them
/// and reach them by name: `VALDORAN_DESCRIBE(Owner, Name, ...)`, written in
/// the class after its properties, names them in the order they are to be
/// visited. `property_names<Owner>()` lists the names at compile time;
/// `for_each_property(owner, f)` calls `f(name, property)` for each, with
/// the property as the owner's own member, which compiles to the accesses
/// written out by hand. `read(owner, name, out)` and
/// `write(owner, name, value)` find a property by its name at run time and
/// report an `access_status` instead of throwing. The text forms, which use
/// streams, are in valdoran/text_access.hpp; printing a whole owner is in
/// valdoran/show.hpp.
///
/// The description adds no byte to its owner and keeps it trivially
/// copyable: it declares only member functions, a member type and a
/// friend. A unit that does not include this header pays nothing for it.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "valdoran/described_macros.hpp"
#include "valdoran/detail/description.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran {

/// Whether `P` is a property of any kind; `P` may be const or a reference.
template <typename P>
inline constexpr bool is_property_v = detail::is_property_v<P>;

/// Whether a property of type `P` can be read; `P` may be const or a
/// reference, as `decltype(property)` in the function given to
/// `for_each_property` is.
template <typename P>
inline constexpr bool is_readable_v = detail::is_readable_property_v<P>;

/// Whether a property of type `P` can be written: a writable kind, and not
/// const (a property of a const owner is const, and takes no write).
template <typename P>
inline constexpr bool is_writable_v =
    detail::is_writable_property_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

/// What finding a property by name and reading or writing it gave; a
/// result not to be dropped, as the access may have done nothing.
enum class [[nodiscard]] access_status{
    ok,            ///< Read or written.
    unknown_name,  ///< The owner describes no property of that name.
    read_only,     ///< The property cannot be written.
    write_only,    ///< The property cannot be read.
    bad_value,     ///< The value does not convert to or from the property's value
                   ///< type (by name, a number only where it is held exactly),
                   ///< the text does not parse as a whole, or the setter refused
                   ///< it by throwing an exception of a bad value.
};

/// A short message for `status`, for reports such as
/// `line 3: Port: not a valid value for this property`.
constexpr std::string_view to_string(access_status status) noexcept {
    switch (status) {
        case access_status::ok:
            return "ok";
        case access_status::unknown_name:
            return "no property of that name";
        case access_status::read_only:
            return "the property is read-only";
        case access_status::write_only:
            return "the property is write-only";
        case access_status::bad_value:
            return "not a valid value for this property";
    }
    return "not an access status";
}

/// Whether `T` (const or a reference) has a `VALDORAN_DESCRIBE` of its own
/// or inherits one.
template <typename T>
inline constexpr bool is_described_v = detail::description::described<detail::remove_cvref_t<T>>(0);

/// The names of `Owner`'s described properties, in the order of its
/// `VALDORAN_DESCRIBE`: `constexpr auto names = valdoran::property_names<Owner>();`.
template <typename Owner>
constexpr auto property_names() noexcept {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    return detail::description::names<detail::remove_cvref_t<Owner>>;
}

/// Calls `f(name, property)` for each described property of `owner`, in the
/// order of its `VALDORAN_DESCRIBE`: `name` is a `std::string_view`, and
/// `property` the owner's own member (const on a const owner), so that `f`
/// can use every expression the property allows. `f` is usually a generic
/// lambda, which can ask what each property can do with `is_readable_v`
/// and `is_writable_v` of `decltype(property)`. Compiles to the calls that
/// `f` makes, written out one property after another.
template <typename Owner, typename F>
VALDORAN_INLINE constexpr void for_each_property(Owner& owner, F&& f) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    detail::description::visit(owner, [&f](auto&... properties) VALDORAN_DETAIL_INLINE_LAMBDA {
        const auto& names = detail::description::names<std::remove_const_t<Owner>>;
        std::size_t index = 0;
        (static_cast<void>(f(names[index++], properties)), ...);
    });
}

namespace detail {

// Whether a `From` is taken as a `To` by name: as an implicit conversion
// takes it, but for a pointer (a string literal, say) taken as a `bool`,
// which is true for every text.
template <typename From, typename To>
inline constexpr bool converts_by_name_v =
    std::is_convertible_v<From, To> &&
    !(std::is_same_v<To, bool> &&
      (std::is_pointer_v<std::decay_t<From>> || std::is_member_pointer_v<std::decay_t<From>> ||
       std::is_null_pointer_v<std::decay_t<From>>));

}  // namespace detail

/// Reads the property named `name` into `out`, converted to `Out` as
/// `Out x = owner.Name;` would convert it: `ok`, or `unknown_name`,
/// `write_only`, or `bad_value` where the value does not convert to `Out`
/// (nor does a pointer to a `bool`). A non-const owner reads its
/// properties as non-const, through getters that are not const too; a
/// const one as const, and the read of a const owner with a property over
/// a getter that is not const is refused at compile time, whatever the
/// name. `out` is untouched unless the result is `ok`.
template <typename Owner, typename Out>
constexpr access_status read(Owner&& owner, std::string_view name, Out& out) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    static_assert(!std::is_const_v<Out>, "valdoran::read: the destination is const");
    if constexpr (std::is_const_v<Out>) {
        return access_status::bad_value;  // refused above
    } else {
        return detail::description::at(
            owner, name, access_status::unknown_name, [&out](auto& property) {
                using P = decltype(property);
                if constexpr (!is_readable_v<P>) {
                    return access_status::write_only;
                } else if constexpr (detail::converts_by_name_v<
                                         detail::plain_value_t<detail::remove_cvref_t<P>>, Out>) {
                    out = static_cast<Out>(property.get());
                    return access_status::ok;
                } else {
                    return access_status::bad_value;
                }
            });
    }
}

namespace detail {

// Whether a setter's exception says that it refused the value: the
// standard's exceptions of a bad argument or result, and what derives from
// them. Any other (`std::bad_alloc`, a `throw 42`) is the program's own
// failure, and goes on to the caller.
template <typename P, typename V>
access_status set_refusable(P& property, V&& value) {
#if defined(__cpp_exceptions) || (defined(_MSC_VER) && defined(_CPPUNWIND))
    try {
        (void)property.set(static_cast<V&&>(value));
    } catch (const std::invalid_argument&) {
        return access_status::bad_value;
    } catch (const std::domain_error&) {
        return access_status::bad_value;
    } catch (const std::out_of_range&) {
        return access_status::bad_value;
    } catch (const std::range_error&) {
        return access_status::bad_value;
    }
#else
    (void)property.set(static_cast<V&&>(value));
#endif
    return access_status::ok;
}

// 2 to the power of the digits of the integer type `I`, as a `F`: the
// first value past the largest `I`, exact in every floating type.
template <typename I, typename F>
constexpr F past_largest() noexcept {
    return static_cast<F>(std::numeric_limits<I>::max() / 2 + 1) * F{2};
}

// Whether the arithmetic `T` holds `value` exactly: the same number, not
// narrowed, rounded or wrapped around. A floating NaN is held as a NaN.
// NOLINTBEGIN(readability-function-cognitive-complexity,bugprone-branch-clone): a branch per
// pair of arithmetic kinds, some of which hold every value alike.
template <typename T, typename V>
constexpr bool holds_exactly(V value) noexcept {
    using to = std::numeric_limits<T>;
    using from = std::numeric_limits<V>;
    if constexpr (std::is_same_v<T, bool>) {
        return value == V{0} || value == V{1};
    } else if constexpr (std::is_same_v<V, bool> ||
                         (std::is_integral_v<T> && std::is_integral_v<V> &&
                          from::is_signed == to::is_signed && from::digits <= to::digits)) {
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_integral_v<V>) {
        using wide =
            std::conditional_t<from::is_signed && to::is_signed, long long, unsigned long long>;
        if constexpr (from::is_signed && !to::is_signed) {
            return value >= 0 && (from::digits <= to::digits ||
                                  static_cast<wide>(value) <= static_cast<wide>(to::max()));
        } else if constexpr (!from::is_signed) {
            return from::digits <= to::digits ||
                   static_cast<wide>(value) <= static_cast<wide>(to::max());
        } else {
            return static_cast<wide>(value) >= static_cast<wide>(to::min()) &&
                   static_cast<wide>(value) <= static_cast<wide>(to::max());
        }
    } else if constexpr (std::is_integral_v<T>) {  // from a floating value
        return value >= static_cast<V>(to::min()) && value < past_largest<T, V>() &&
               static_cast<V>(static_cast<T>(value)) == value;
    } else if constexpr (std::is_integral_v<V>) {  // to a floating type
        const T held = static_cast<T>(value);
        return held < past_largest<V, T>() && static_cast<V>(held) == value;
    } else if constexpr (from::max_exponent <= to::max_exponent && from::digits <= to::digits) {
        return true;
    } else {
        // NOLINTNEXTLINE(misc-redundant-expression): true for a NaN alone.
        if (value != value || value == from::infinity() || value == -from::infinity()) {
            return true;
        }
        return value >= static_cast<V>(to::lowest()) && value <= static_cast<V>(to::max()) &&
               static_cast<V>(static_cast<T>(value)) == value;
    }
}
// NOLINTEND(readability-function-cognitive-complexity,bugprone-branch-clone)

}  // namespace detail

/// Writes `value` to the property named `name` through its setter: `ok`,
/// or `unknown_name`, `read_only`, or `bad_value`. The value converts to
/// the property's value type as `owner.Name = value;` would, but a number
/// only where that type holds it exactly (`5000000000LL` or `3.7` is no
/// `int`, `-1` no `unsigned`, `2` no `bool`, and an integer that a `double`
/// rounds no `double`), and a pointer, such as a string literal, is no
/// `bool`. A setter that throws `std::invalid_argument`,
/// `std::domain_error`, `std::out_of_range` or `std::range_error` (or what
/// derives from them) has refused the value: `bad_value`, the owner as that
/// setter left it. Any other exception propagates. On every other status
/// but `ok`, no setter is called.
template <typename Owner, typename V>
access_status write(Owner& owner, std::string_view name, V&& value) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    static_assert(!std::is_const_v<Owner>, VALDORAN_DETAIL_CONST_OWNER_WRITE);
    if constexpr (std::is_const_v<Owner>) {
        return access_status::read_only;  // refused above
    } else {
        return detail::description::at(
            owner, name, access_status::unknown_name, [&value](auto& property) {
                using T = detail::plain_value_t<detail::remove_cvref_t<decltype(property)>>;
                using Given = detail::remove_cvref_t<V>;
                if constexpr (!is_writable_v<decltype(property)>) {
                    return access_status::read_only;
                } else if constexpr (std::is_same_v<Given, T>) {
                    return detail::set_refusable(property, static_cast<V&&>(value));
                } else if constexpr (std::is_arithmetic_v<Given> && std::is_arithmetic_v<T>) {
                    if (!detail::holds_exactly<T>(value)) {
                        return access_status::bad_value;
                    }
                    return detail::set_refusable(property, static_cast<T>(value));
                } else if constexpr (detail::converts_by_name_v<V&&, T>) {
                    // Spelled out, so that a conversion the caller chose warns nowhere.
                    return detail::set_refusable(property, static_cast<T>(static_cast<V&&>(value)));
                } else {
                    return access_status::bad_value;
                }
            });
    }
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_DESCRIBED_HPP
