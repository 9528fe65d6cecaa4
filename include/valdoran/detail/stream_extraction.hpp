// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_STREAM_EXTRACTION_HPP
#define VALDORAN_DETAIL_STREAM_EXTRACTION_HPP

#include <type_traits>

#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran {
namespace detail {

template <typename Stream, typename P, typename Q = remove_cvref_t<P>>
using extraction_t =
    std::enable_if_t<std::is_class_v<remove_cvref_t<Stream>> && is_property_v<Q> &&
                         !kind_of_t<Q>::element,
                     decltype(void(declval<Stream&>() >> declval<plain_value_t<Q>&>()))>;

}  // namespace detail

/// Reads a value from `in` into a property that can be written: one read of
/// a `T` from the stream, then one `set` if it succeeded. A failed read calls
/// no setter and leaves the stream failed, as it leaves a plain variable.
/// Works with any stream that reads a `T`, so that `in >> o.Age >> o.Name`
/// reads as it would into two variables. A const property, of a const
/// owner, is written through a const setter only.
template <typename Stream, typename P, typename = detail::extraction_t<Stream, P>>
Stream&& operator>>(Stream&& in, P& property) {
    static_assert(detail::is_writable_property_v<P>, VALDORAN_DETAIL_READ_ONLY);
    if constexpr (detail::is_writable_property_v<P>) {
        using value_type = detail::plain_value_t<detail::remove_cvref_t<P>>;
        value_type value{};
        if (in >> value) {
            (void)property.set(static_cast<value_type&&>(value));
        }
    }
    return static_cast<Stream&&>(in);
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_STREAM_EXTRACTION_HPP
