// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_TYPE_HELPERS_HPP
#define VALDORAN_DETAIL_TYPE_HELPERS_HPP

#include <type_traits>

// The few helpers of <utility> that the library uses, written out: <utility>
// would be most of the preprocessed size of a unit that includes the library.
// Values are forwarded and moved with a plain `static_cast<V&&>`, which a
// debug build does not turn into a call.

namespace valdoran::detail {

template <typename T>
std::add_rvalue_reference_t<T> declval() noexcept;

template <typename T>
using remove_cvref_t = std::remove_cv_t<std::remove_reference_t<T>>;

// Whether two types are the same, as std::is_same_v says: through the
// compilers' builtin where there is one, which instantiates no class
// template, as asking it of every property type's accessors would.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): a builtin takes types, so a macro.
#if defined(__GNUC__) || defined(__clang__)
#define VALDORAN_DETAIL_SAME(A, B) __is_same(A, B)
#else
#define VALDORAN_DETAIL_SAME(A, B) std::is_same_v<A, B>
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

/// Whether an argument of type `Argument` takes an rvalue of its own type:
/// by value, by `T&&` or by `const T&`, not by `T&`.
template <typename Argument>
inline constexpr bool takes_rvalue_v = true;

template <typename Argument>
inline constexpr bool takes_rvalue_v<Argument&> = false;

template <typename Argument>
inline constexpr bool takes_rvalue_v<const Argument&> = true;

// False, but only once `T` is known: for a static_assert that must fire only
// in the instantiation that is used.
template <typename T>
inline constexpr bool always_false_v = false;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_TYPE_HELPERS_HPP
