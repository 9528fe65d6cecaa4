// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_PROPERTY_KIND_HPP
#define VALDORAN_DETAIL_PROPERTY_KIND_HPP

#include <type_traits>

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// What a property kind can do. Each kind names its own as the member type
// `valdoran_property_kind`, which classes derived from it inherit; the
// operators use it to find the properties among their arguments.
//
// A member type rather than a common empty base class: two empty members
// whose base classes are of one type cannot share an address, so such a base
// would give every zero-storage property a byte of its owner.
template <bool Readable, bool Writable, bool Accessor, bool ReadsMutably = false,
          bool Element = false>
struct property_kind {
    static constexpr bool readable = Readable;
    static constexpr bool writable = Writable;
    // An accessor property calls its owner's accessors; a value property
    // keeps its own value.
    static constexpr bool accessor = Accessor;
    // It reads through a getter that is not const, which only a non-const
    // property, one of a non-const owner, may call.
    static constexpr bool reads_mutably = ReadsMutably;
    // An element of an indexed property, which lives only in the statement
    // that makes it, and is used only as the rvalue that statement made.
    static constexpr bool element = Element;
};

using read_only_kind = property_kind<true, false, true>;
using write_only_kind = property_kind<false, true, true>;
using read_write_kind = property_kind<true, true, true>;
using mutable_read_only_kind = property_kind<true, false, true, true>;
using mutable_read_write_kind = property_kind<true, true, true, true>;
using value_kind = property_kind<true, true, false>;
using read_only_element_kind = property_kind<true, false, true, false, true>;
using write_only_element_kind = property_kind<false, true, true, false, true>;
using read_write_element_kind = property_kind<true, true, true, false, true>;

struct not_a_property : property_kind<false, false, false> {};

template <typename P, typename = void>
struct kind_of {
    using type = not_a_property;
};

template <typename P>
struct kind_of<P, std::void_t<typename P::valdoran_property_kind>> {
    using type = typename P::valdoran_property_kind;
};

template <typename P>
using kind_of_t = typename kind_of<remove_cvref_t<P>>::type;

template <typename P>
inline constexpr bool is_property_v = !std::is_same_v<kind_of_t<P>, not_a_property>;

template <typename P>
inline constexpr bool is_readable_property_v = kind_of_t<P>::readable;

template <typename P>
inline constexpr bool is_writable_property_v = kind_of_t<P>::writable;

/// A property's value type without const or reference: what a read is
/// copied into, and a write made of.
template <typename P>
using plain_value_t = remove_cvref_t<typename P::value_type>;

/// A property that calls a getter and a setter: assigned, swapped and
/// copied through its accessors.
template <typename P>
inline constexpr bool is_read_write_accessor_v =
    kind_of_t<P>::readable&& kind_of_t<P>::writable&& kind_of_t<P>::accessor &&
    !kind_of_t<P>::element;

/// `property.get()` for the integrations, which take a property as `const
/// P&`: an element of an indexed property too, which such a reference may
/// read only where it is bound within the element's statement (a test
/// assertion, a formatter's argument), as they bind it.
template <typename P>
[[nodiscard]] VALDORAN_INLINE decltype(auto) get_of(const P& property) {
    if constexpr (kind_of_t<P>::element) {
        return static_cast<const P&&>(property).get();
    } else {
        return property.get();
    }
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_PROPERTY_KIND_HPP
