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

// False, but only once `T` is known: for a static_assert that must fire only
// in the instantiation that is used.
template <typename T>
inline constexpr bool always_false_v = false;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_TYPE_HELPERS_HPP
