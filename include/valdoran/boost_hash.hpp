// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_BOOST_HASH_HPP
#define VALDORAN_BOOST_HASH_HPP

/// \file
/// Boost.ContainerHash support: every readable property hashes as its
/// value. `boost::hash_value(o.Name)`, `boost::hash_combine(seed, o.Name)`
/// and `boost::hash<decltype(o.Name)>` give what they give for
/// `o.Name.get()`. Include this header where you hash properties with
/// Boost; the library itself neither includes it nor depends on Boost.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <boost/container_hash/hash.hpp>

#include <cstddef>
#include <type_traits>

#include "valdoran/detail/property_kind.hpp"

namespace valdoran {

/// The hash of `property.get()`, as `boost::hash` computes it for the value
/// type. Found by argument-dependent lookup, as `boost::hash` and
/// `boost::hash_combine` look for `hash_value`.
template <typename P, std::enable_if_t<detail::is_readable_property_v<P>, int> = 0>
std::size_t hash_value(const P& property) {
    return boost::hash<detail::plain_value_t<P>>()(detail::get_of(property));
}

}  // namespace valdoran

namespace boost {

/// `boost::hash_value(property)`: a qualified call does no argument-dependent
/// lookup, so the one overload is named here too. Being one function, it is
/// not ambiguous with itself where both are found.
using valdoran::hash_value;

}  // namespace boost

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_BOOST_HASH_HPP
