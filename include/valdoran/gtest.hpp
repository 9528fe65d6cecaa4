// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_GTEST_HPP
#define VALDORAN_GTEST_HPP

/// \file
/// GoogleTest support: a failed assertion prints a readable property as
/// GoogleTest prints its value, so `EXPECT_EQ(o.Items, v)` shows
/// `Which is: { 1, 2 }` and a string property is quoted. Without this
/// header GoogleTest prints a property through `<<` where its value has one,
/// and as the bytes of the property object otherwise. Include it in every
/// unit where you test properties with GoogleTest; the assertions compile
/// without it, and the library itself neither includes it nor depends on
/// GoogleTest.
///
/// GoogleTest finds `PrintTo` by argument-dependent lookup, next to its own
/// `PrintTo(const T&, std::ostream*)` for every type. The overloads below
/// are more specialised than that one, for each property class template;
/// a class derived from `Property<T>` is not one of them and keeps
/// GoogleTest's own printing: its value through `<<` (a string unquoted),
/// or its bytes.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <gtest/gtest-printers.h>

#include <cstddef>
#include <ostream>

#include "valdoran/accessor_properties.hpp"
#include "valdoran/embedded_properties.hpp"
#include "valdoran/property.hpp"

namespace valdoran {

/// Prints `property.get()` as GoogleTest prints a value of its type.
template <typename T>
void PrintTo(const Property<T>& property, std::ostream* out) {
    *out << ::testing::PrintToString(property.get());
}

/// Prints `property.get()` as GoogleTest prints a value of its type.
template <typename T, typename Owner, auto Getter>
void PrintTo(const ROProperty<T, Owner, Getter>& property, std::ostream* out) {
    *out << ::testing::PrintToString(property.get());
}

/// Prints `property.get()` as GoogleTest prints a value of its type.
template <typename T, typename Owner, auto Getter, auto Setter>
void PrintTo(const RWProperty<T, Owner, Getter, Setter>& property, std::ostream* out) {
    *out << ::testing::PrintToString(property.get());
}

/// Prints `property.get()` as GoogleTest prints a value of its type.
template <typename T, typename Owner, auto Getter, typename Place>
void PrintTo(const EmbeddedROProperty<T, Owner, Getter, Place>& property, std::ostream* out) {
    *out << ::testing::PrintToString(property.get());
}

/// Prints `property.get()` as GoogleTest prints a value of its type.
template <typename T, typename Owner, auto Getter, auto Setter, typename Place>
void PrintTo(const EmbeddedRWProperty<T, Owner, Getter, Setter, Place>& property,
             std::ostream* out) {
    *out << ::testing::PrintToString(property.get());
}

namespace detail {

// Declared only: valdoran/indexed_properties.hpp defines it where a unit has
// indexed properties.
template <typename Property, std::size_t K, std::size_t N, auto Getter, auto Setter>
class indexed_element;

/// Prints an element of an indexed property as GoogleTest prints its value
/// (within the assertion's statement, where the element lives).
template <typename Property, std::size_t N, auto Getter, auto Setter>
void PrintTo(const indexed_element<Property, N, N, Getter, Setter>& element, std::ostream* out) {
    using element_type = indexed_element<Property, N, N, Getter, Setter>;
    *out << ::testing::PrintToString(static_cast<const element_type&&>(element).get());
}

}  // namespace detail

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_GTEST_HPP
