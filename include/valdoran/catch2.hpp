// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_CATCH2_HPP
#define VALDORAN_CATCH2_HPP

/// \file
/// Catch2 support: a failed assertion shows a readable property (every
/// readable kind, and classes derived from `Property<T>`) as Catch2 shows
/// its value: `REQUIRE(o.Items == v)` reports `{ 1, 2 } == { 3 }`, and a
/// string property is quoted. Include this header in every unit where you
/// test properties with Catch2 (v2, `<catch2/catch.hpp>`): a unit without it
/// shows such a property through `<<` where its value has one, and as `{?}`
/// otherwise. The assertions compile without it; the library itself neither
/// includes it nor depends on Catch2.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <catch2/catch.hpp>

#include <string>
#include <type_traits>

#include "valdoran/detail/property_kind.hpp"

namespace Catch {

/// Shows a readable property as Catch2 shows what its `get()` returns.
template <typename P>
struct StringMaker<P, std::enable_if_t<valdoran::detail::is_readable_property_v<P>>> {
    /// The text of `property.get()`. An assertion keeps the property, not
    /// its value, so this is a second read, made when the result is shown.
    static std::string convert(const P& property) {
        return Detail::stringify(valdoran::detail::get_of(property));
    }
};

}  // namespace Catch

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_CATCH2_HPP
