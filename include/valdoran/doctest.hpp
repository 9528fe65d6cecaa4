// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DOCTEST_HPP
#define VALDORAN_DOCTEST_HPP

/// \file
/// doctest support: a failed assertion shows a readable property as doctest
/// shows its value, so `CHECK(o.Enabled == false)` reports
/// `CHECK( true == false )` where it would otherwise show `1`, the value
/// written through `<<`, or `{?}` for a value that has no `<<`. Include it in
/// every unit where you test properties with doctest; the assertions compile
/// without it, and the library itself neither includes it nor depends on
/// doctest.
///
/// doctest shows a value through `doctest::StringMaker<T>`, which takes no
/// condition, so it is specialised for each property class template. A class
/// derived from `Property<T>` is none of them and keeps doctest's own way:
/// its value through `<<`, or `{?}`.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <doctest/doctest.h>

#include "valdoran/accessor_properties.hpp"
#include "valdoran/embedded_properties.hpp"
#include "valdoran/property.hpp"

namespace valdoran::detail {

/// What every specialisation below shows: the value read, as doctest shows it.
struct shown_as_its_value {
    /// `property.get()` as doctest shows a value of its type. An assertion
    /// keeps the property, not its value, so this is a second read.
    template <typename P>
    static doctest::String convert(const P& property) {
        return doctest::toString(valdoran::detail::get_of(property));
    }
};

}  // namespace valdoran::detail

namespace doctest {

/// Shows a value property as its value.
template <typename T>
struct StringMaker<valdoran::Property<T>> : valdoran::detail::shown_as_its_value {};

/// Shows a read-only property as its value.
template <typename T, typename Owner, auto Getter>
struct StringMaker<valdoran::ROProperty<T, Owner, Getter>> : valdoran::detail::shown_as_its_value {
};

/// Shows a read-write property as its value.
template <typename T, typename Owner, auto Getter, auto Setter>
struct StringMaker<valdoran::RWProperty<T, Owner, Getter, Setter>>
    : valdoran::detail::shown_as_its_value {};

/// Shows an embedded read-only property as its value.
template <typename T, typename Owner, auto Getter, typename Place>
struct StringMaker<valdoran::EmbeddedROProperty<T, Owner, Getter, Place>>
    : valdoran::detail::shown_as_its_value {};

/// Shows an embedded read-write property as its value.
template <typename T, typename Owner, auto Getter, auto Setter, typename Place>
struct StringMaker<valdoran::EmbeddedRWProperty<T, Owner, Getter, Setter, Place>>
    : valdoran::detail::shown_as_its_value {};

}  // namespace doctest

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_DOCTEST_HPP
