// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_NLOHMANN_JSON_HPP
#define VALDORAN_NLOHMANN_JSON_HPP

/// \file
/// nlohmann/json support: a JSON value is made from every readable property
/// (`nlohmann::json j = o.Count;`, `j["name"] = o.Name;`,
/// `json{{"name", o.Name}}`) as from the value its `get()` returns, and is
/// read into every writable property (`j.at("name").get_to(o.Name)`) through
/// its `set`. An owner's `to_json` and `from_json` are then written as for
/// plain members. Include this header where you convert properties to or
/// from JSON; the library itself neither includes it nor depends on
/// nlohmann/json.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <nlohmann/json.hpp>

#include <type_traits>

#include "valdoran/detail/property_kind.hpp"

namespace nlohmann {

/// Converts a property to JSON as its value, and JSON to a property by
/// writing the value. A write-only property cannot be converted to JSON,
/// and a read-only one cannot be read from it: both are refused where they
/// are written, as for a type that nlohmann/json does not know.
template <typename P>
struct adl_serializer<P, std::enable_if_t<valdoran::detail::is_property_v<P>>> {
    /// `json = property.get()`, for a readable property whose value converts
    /// to JSON.
    template <typename Json, typename Q,
              std::enable_if_t<valdoran::detail::is_readable_property_v<Q>, int> = 0>
    static auto to_json(Json& json, const Q& property) -> decltype(void(json = property.get())) {
        json = property.get();
    }

    /// `property.set(json.get<V>())`, with `V` the property's value type, for
    /// a writable property whose value converts from JSON.
    template <typename Json, typename Q,
              std::enable_if_t<valdoran::detail::is_writable_property_v<Q>, int> = 0>
    static auto from_json(const Json& json, Q& property)
        -> decltype(void(property.set(json.template get<valdoran::detail::plain_value_t<Q>>()))) {
        property.set(json.template get<valdoran::detail::plain_value_t<Q>>());
    }
};

}  // namespace nlohmann

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_NLOHMANN_JSON_HPP
