// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_SWAP_HPP
#define VALDORAN_DETAIL_SWAP_HPP

#include <type_traits>

#include "valdoran/detail/property_kind.hpp"

namespace valdoran {

/// Swaps the values of two read-write accessor properties of one type, of
/// two owners or of one: one `get` and one `set` on each side. Found by
/// `using std::swap; swap(a.Name, b.Name);` and by `std::ranges::swap`, which
/// would otherwise find nothing, since a property cannot be moved on its own.
/// A value property swaps as an object, through `std::swap`.
#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
// Constrained, so that it wins over the deleted `swap(T&, T&)` through which
// `std::ranges::swap` looks.
template <typename P>
requires detail::is_read_write_accessor_v<P>
#else
template <typename P, std::enable_if_t<detail::is_read_write_accessor_v<P>, int> = 0>
#endif
void swap(P& first, P& second) {
    using value_type = detail::plain_value_t<std::remove_const_t<P>>;
    value_type first_value = first.get();
    value_type second_value = second.get();
    (void)first.set(static_cast<value_type&&>(second_value));
    (void)second.set(static_cast<value_type&&>(first_value));
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_SWAP_HPP
