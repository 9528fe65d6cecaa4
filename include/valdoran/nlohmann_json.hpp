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
///
/// An owner described with `VALDORAN_DESCRIBE` (valdoran/described.hpp)
/// converts with no `to_json` or `from_json` written: to a JSON object of its
/// readable properties, by name, and from one into its writable properties
/// whose names the object has (other keys are ignored, and a value of the
/// wrong type is an error as nlohmann/json reports it). An owner's own
/// `to_json` or `from_json`, found as nlohmann/json finds it, is used
/// instead.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

#include "valdoran/described.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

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
    static auto to_json(Json& json, const Q& property)
        -> decltype(void(json = valdoran::detail::get_of(property))) {
        json = valdoran::detail::get_of(property);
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

namespace valdoran::detail::json_lookup {

// Only what argument-dependent lookup finds, as for nlohmann/json's own
// call: the owner's `to_json` and `from_json`, not the library's.
void to_json() = delete;
void from_json() = delete;

template <typename Json, typename Owner, typename = void>
inline constexpr bool has_to_json_v = false;

template <typename Json, typename Owner>
inline constexpr bool has_to_json_v<
    Json, Owner, std::void_t<decltype(to_json(declval<Json&>(), declval<const Owner&>()))>> = true;

template <typename Json, typename Owner, typename = void>
inline constexpr bool has_from_json_v = false;

template <typename Json, typename Owner>
inline constexpr bool has_from_json_v<
    Json, Owner, std::void_t<decltype(from_json(declval<const Json&>(), declval<Owner&>()))>> =
    true;

}  // namespace valdoran::detail::json_lookup

namespace nlohmann {

/// Converts a described owner to a JSON object of its readable properties,
/// by name, and reads the writable ones from an object; an owner's own
/// `to_json` or `from_json` is used instead where it has one.
template <typename Owner>
struct adl_serializer<Owner, std::enable_if_t<valdoran::is_described_v<Owner> &&
                                              !valdoran::detail::is_property_v<Owner>>> {
    /// `json = {{"Name", owner.Name}, ...}` for each readable property.
    template <typename Json, typename Given>
    static void to_json(Json& json, Given&& owner) {
        if constexpr (valdoran::detail::json_lookup::has_to_json_v<Json, Owner>) {
            ::nlohmann::to_json(json, owner);
        } else {
            json = Json::object();
            valdoran::for_each_property(owner, [&json](auto name, auto& property) {
                if constexpr (valdoran::is_readable_v<decltype(property)>) {
                    json[std::string(name)] = property.get();
                }
            });
        }
    }

    /// `json.at("Name").get_to(owner.Name)` for each writable property whose
    /// name the object has. Throws nlohmann/json's `type_error` where `json`
    /// is no object or a value is of the wrong type.
    template <typename Json>
    static void from_json(const Json& json, Owner& owner) {
        if constexpr (valdoran::detail::json_lookup::has_from_json_v<Json, Owner>) {
            ::nlohmann::from_json(json, owner);
        } else {
            if (!json.is_object()) {
                // nlohmann/json's own error for a value that is no object.
                (void)json.template get<typename Json::object_t>();
            }
            valdoran::for_each_property(owner, [&json](auto name, auto& property) {
                if constexpr (valdoran::is_writable_v<decltype(property)>) {
                    const auto found = json.find(std::string(name));
                    if (found != json.end()) {
                        found->get_to(property);
                    }
                }
            });
        }
    }
};

}  // namespace nlohmann

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_NLOHMANN_JSON_HPP
