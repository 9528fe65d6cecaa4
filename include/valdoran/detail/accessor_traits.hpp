#ifndef VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
#define VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP

#include <type_traits>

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

/// A getter: a member function callable with no arguments whose result converts to `T`.
template <typename T, auto Getter>
constexpr bool is_getter_v = std::is_invocable_r_v<T, decltype(Getter), accessor_class_t<Getter>&>;

/// A setter: a member function callable with a `const T&` (it takes `T` by
/// value or by const reference).
template <typename T, auto Setter>
constexpr bool is_setter_v =
    std::is_invocable_v<decltype(Setter), accessor_class_t<Setter>&, const T&>;

/// A read-write setter: a setter whose result converts to `T`.
template <typename T, auto Setter>
constexpr bool is_returning_setter_v =
    std::is_invocable_r_v<T, decltype(Setter), accessor_class_t<Setter>&, const T&>;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
