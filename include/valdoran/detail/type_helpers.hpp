// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_TYPE_HELPERS_HPP
#define VALDORAN_DETAIL_TYPE_HELPERS_HPP

#include <type_traits>

// The few helpers of <utility> that the library uses, written out: <utility>
// would be most of the preprocessed size of a unit that includes the library.

namespace valdoran::detail {

template <typename T>
std::add_rvalue_reference_t<T> declval() noexcept;

template <typename T>
constexpr T&& forward(std::remove_reference_t<T>& value) noexcept {
    return static_cast<T&&>(value);
}

template <typename T>
constexpr std::remove_reference_t<T>&& move(T&& value) noexcept {
    return static_cast<std::remove_reference_t<T>&&>(value);
}

template <typename T>
using remove_cvref_t = std::remove_cv_t<std::remove_reference_t<T>>;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_TYPE_HELPERS_HPP
