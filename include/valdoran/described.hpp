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

/// What finding a property by name and reading or writing it gave.
enum class access_status {
    ok,            ///< Read or written.
    unknown_name,  ///< The owner describes no property of that name.
    read_only,     ///< The property cannot be written (or the owner is const).
    write_only,    ///< The property cannot be read.
    bad_value,     ///< The value does not convert to or from the property's value
                   ///< type, the text does not parse as a whole, or the setter
                   ///< refused it by throwing.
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
/// (nor does a pointer to a `bool`).
/// `out` is untouched unless the result is `ok`.
template <typename Owner, typename Out>
constexpr access_status read(const Owner& owner, std::string_view name, Out& out) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    static_assert(!std::is_const_v<Out>, "valdoran::read: the destination is const");
    if constexpr (std::is_const_v<Out>) {
        return access_status::bad_value;  // refused above
    } else {
        return detail::description::at(
            owner, name, access_status::unknown_name, [&out](const auto& property) {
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

// Writes through the setter; one that throws has refused the value, and the
// status says so where exceptions exist.
template <typename P, typename V>
access_status set_refusable(P& property, V&& value) {
#if defined(__cpp_exceptions) || (defined(_MSC_VER) && defined(_CPPUNWIND))
    try {
        (void)property.set(static_cast<V&&>(value));
    } catch (...) {
        return access_status::bad_value;
    }
#else
    (void)property.set(static_cast<V&&>(value));
#endif
    return access_status::ok;
}

}  // namespace detail

/// Writes `value` to the property named `name` through its setter, converted
/// to its value type as `owner.Name = value;` would convert it: `ok`, or
/// `unknown_name`, `read_only`, or `bad_value` where the value does not
/// convert (nor does a pointer, such as a string literal, to a `bool`) or
/// the setter refused it by throwing. Only an `ok` write calls the setter.
template <typename Owner, typename V>
access_status write(Owner& owner, std::string_view name, V&& value) {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    static_assert(!std::is_const_v<Owner>, VALDORAN_DETAIL_CONST_OWNER_WRITE);
    return detail::description::at(
        owner, name, access_status::unknown_name, [&value](auto& property) {
            using T = detail::plain_value_t<detail::remove_cvref_t<decltype(property)>>;
            if constexpr (!is_writable_v<decltype(property)>) {
                return access_status::read_only;
            } else if constexpr (std::is_same_v<detail::remove_cvref_t<V>, T>) {
                return detail::set_refusable(property, static_cast<V&&>(value));
            } else if constexpr (detail::converts_by_name_v<V&&, T>) {
                // Spelled out, so that a conversion the caller chose warns nowhere.
                return detail::set_refusable(property, static_cast<T>(static_cast<V&&>(value)));
            } else {
                return access_status::bad_value;
            }
        });
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_DESCRIBED_HPP
