// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
#define VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP

#include <type_traits>
#include <utility>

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

// The type of calling an accessor on its class, with no arguments or with a
// `const T&`; absent when the call is ill-formed. Written out rather than
// through std::is_invocable, which costs far more to instantiate once per
// property type.
template <auto Getter, typename = void>
struct getter_call {};

template <auto Getter>
struct getter_call<Getter,
                   std::void_t<decltype((std::declval<accessor_class_t<Getter>&>().*Getter)())>> {
    using type = decltype((std::declval<accessor_class_t<Getter>&>().*Getter)());
};

template <typename T, auto Setter, typename = void>
struct setter_call {};

template <typename T, auto Setter>
struct setter_call<T, Setter,
                   std::void_t<decltype((std::declval<accessor_class_t<Setter>&>().*
                                         Setter)(std::declval<const T&>()))>> {
    using type =
        decltype((std::declval<accessor_class_t<Setter>&>().*Setter)(std::declval<const T&>()));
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

/// A setter: a member function callable with a `const T&` (it takes `T` by
/// value or by const reference).
template <typename T, auto Setter>
inline constexpr bool is_setter_v = is_well_formed_v<setter_call<T, Setter>>;

/// A read-write setter: a setter whose result converts to `T`.
template <typename T, auto Setter>
inline constexpr bool is_returning_setter_v = result_converts_v<T, setter_call<T, Setter>>;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
