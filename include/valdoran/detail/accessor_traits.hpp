// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
#define VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP

#include <type_traits>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

struct not_a_member {};

// The class a member function pointer belongs to. The checks call the
// accessor on that class rather than on the owner, because the owner is
// still incomplete where it declares its properties (and an accessor
// inherited from a base must pass too).
template <typename Accessor>
struct accessor_class {
    using type = not_a_member;
};

template <typename Function, typename Class>
struct accessor_class<Function Class::*> {
    using type = std::conditional_t<std::is_function_v<Function>, Class, not_a_member>;
};

template <auto Accessor>
using accessor_class_t = typename accessor_class<decltype(Accessor)>::type;

// The owner seen as the class its accessor belongs to. Calling through the
// converted pointer rather than `owner->*accessor` keeps g++'s alias analysis
// from warning about an accessor inherited from a base.
template <auto Accessor, typename Owner>
constexpr accessor_class_t<Accessor>* as_accessor_class(Owner* owner) noexcept {
    return owner;
}

// The type of calling an accessor on its class, with no arguments or with
// one `Argument`; absent when the call is ill-formed. Written out rather than
// through std::is_invocable, which costs far more to instantiate once per
// property type.
template <auto Getter, typename = void>
struct getter_call {};

template <auto Getter>
struct getter_call<Getter,
                   std::void_t<decltype((declval<accessor_class_t<Getter>&>().*Getter)())>> {
    using type = decltype((declval<accessor_class_t<Getter>&>().*Getter)());
};

template <auto Setter, typename Argument, typename = void>
struct setter_call {};

template <auto Setter, typename Argument>
struct setter_call<
    Setter, Argument,
    std::void_t<decltype((declval<accessor_class_t<Setter>&>().*Setter)(declval<Argument>()))>> {
    using type = decltype((declval<accessor_class_t<Setter>&>().*Setter)(declval<Argument>()));
};

template <typename Call, typename = void>
inline constexpr bool is_well_formed_v = false;

template <typename Call>
inline constexpr bool is_well_formed_v<Call, std::void_t<typename Call::type>> = true;

template <typename T, typename Call, typename = void>
inline constexpr bool result_converts_v = false;

template <typename T, typename Call>
inline constexpr bool result_converts_v<T, Call, std::void_t<typename Call::type>> =
    std::is_convertible_v<typename Call::type, T>;

/// A getter: a member function callable with no arguments whose result converts to `T`.
template <typename T, auto Getter>
inline constexpr bool is_getter_v = result_converts_v<T, getter_call<Getter>>;

/// A setter: a member function that takes one `T` by value, by `const T&` or
/// by `T&&`, which an rvalue reaches in every case.
template <typename T, auto Setter>
inline constexpr bool is_setter_v = is_well_formed_v<setter_call<Setter, remove_cvref_t<T>&&>>;

/// A read-write setter: a setter whose result converts to `T`.
template <typename T, auto Setter>
inline constexpr bool is_returning_setter_v =
    result_converts_v<T, setter_call<Setter, remove_cvref_t<T>&&>>;

// Whether a `Result` can stand for the reference `T` without a temporary:
// binding a reference to a temporary that dies with the call would dangle.
template <typename T, typename Result>
inline constexpr bool refers_in_place_v = std::is_reference_v<Result>&&
    std::is_convertible_v<std::remove_reference_t<Result>*, std::remove_reference_t<T>*>;

template <typename T, typename Call, typename = void>
inline constexpr bool keeps_reference_v = true;

template <typename T, typename Call>
inline constexpr bool keeps_reference_v<T, Call, std::void_t<typename Call::type>> =
    !std::is_reference_v<T> || refers_in_place_v<T, typename Call::type>;

/// Whether the getter can stand for a reference `T`: it must return a reference too.
template <typename T, auto Getter, bool = std::is_reference_v<T>>
inline constexpr bool getter_keeps_reference_v = true;

template <typename T, auto Getter>
inline constexpr bool getter_keeps_reference_v<T, Getter, true> =
    keeps_reference_v<T, getter_call<Getter>>;

/// Whether reads can look at the getter's own result rather than a copy:
/// the getter returns a reference to a `T`.
template <typename T, auto Getter, typename Result = typename getter_call<Getter>::type>
inline constexpr bool reads_in_place_v =
    std::is_reference_v<Result>&& std::is_same_v<remove_cvref_t<Result>, remove_cvref_t<T>>;

/// What a read-write `set` hands back: `T`, or a copy where `T` is a
/// reference that the setter's result could not stand for.
template <typename T, auto Setter, bool = std::is_reference_v<T>>
struct set_result {
    using type = T;
};

template <typename T, auto Setter>
struct set_result<T, Setter, true> {
    using type = std::conditional_t<keeps_reference_v<T, setter_call<Setter, remove_cvref_t<T>&&>>,
                                    T, remove_cvref_t<T>>;
};

template <typename T, auto Setter>
using set_result_t = typename set_result<T, Setter>::type;

/// Calls `Setter` on `owner` with the lvalue `value`; a setter that takes
/// only an rvalue gets a copy. (Rvalues and getters are called in place: a
/// shim of their own would cost the optimiser time in every unit.)
template <auto Setter, typename Owner, typename Value>
VALDORAN_FORWARDING constexpr decltype(auto) call_setter(Owner* owner, Value&& value) {
    if constexpr (is_well_formed_v<setter_call<Setter, Value&&>>) {
        return (as_accessor_class<Setter>(owner)->*Setter)(detail::forward<Value>(value));
    } else {
        return (as_accessor_class<Setter>(owner)->*Setter)(remove_cvref_t<Value>(value));
    }
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
