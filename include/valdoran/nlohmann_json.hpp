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
/// A JSON number is read into a property of an arithmetic type (not `bool`)
/// only where it fits exactly: an integer out of the type's range, a
/// negative number into an unsigned type, or a number with a fraction into
/// an integer type throws nlohmann/json's `out_of_range` (406) or
/// `type_error` (302), where nlohmann/json itself would wrap or cut it. A
/// floating-point type takes the nearest value of any number within its
/// range.
///
/// An owner described with `VALDORAN_DESCRIBE` (valdoran/described.hpp)
/// converts with no `to_json` or `from_json` written: to a JSON object of its
/// readable properties, by name, and from one into its writable properties
/// whose names the object has (other keys are ignored). Reading converts
/// every value first and calls the setters, in the order of the
/// description, only once all have converted, so that a value of the wrong
/// type or a number that does not fit leaves the owner as it was; a setter
/// that throws stops the writes after it, but cannot undo those before it.
/// An owner's own `to_json` or `from_json`, found as nlohmann/json finds it,
/// is used instead.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "valdoran/described.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail::json_numbers {

// What a number must fit, for the messages: "a 32-bit signed integer".
template <typename V>
std::string type_named() {
    if constexpr (std::is_same_v<V, float>) {
        return "a float";
    } else if constexpr (std::is_same_v<V, double>) {
        return "a double";
    } else if constexpr (std::is_floating_point_v<V>) {
        return "a long double";
    } else {
        constexpr bool is_signed = std::numeric_limits<V>::is_signed;
        constexpr int bits = std::numeric_limits<V>::digits + (is_signed ? 1 : 0);
        return std::string(bits == 8 ? "an " : "a ") + std::to_string(bits) +
               (is_signed ? "-bit signed integer" : "-bit unsigned integer");
    }
}

// Raises an error of nlohmann/json's as it raises its own: thrown, or an
// abort where it is built without exceptions.
template <typename Error>
[[noreturn]] void raise(const Error& error) {
#if (defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)) && \
    !defined(JSON_NOEXCEPTION)
    throw error;
#else
    static_cast<void>(error);
    std::abort();
#endif
}

template <typename V, typename Json>
[[noreturn]] void refuse(const Json& json, const char* why) {
    raise(Json::out_of_range::create(
        406, "number " + json.dump() + " is " + why + " of " + type_named<V>(), &json));
}

// Why `number` does not fit an integer type `V`.
template <typename V, typename N>
constexpr const char* misfit(N number) noexcept {
    if constexpr (std::is_signed_v<N> && !std::numeric_limits<V>::is_signed) {
        if (number < 0) {
            return "negative, out of the range";
        }
    }
    return "out of the range";
}

// The number `json` holds, of nlohmann/json's type `N`, as a `V`.
template <typename V, typename Json, typename N>
V converted(const Json& json, N number) {
    if constexpr (std::is_integral_v<V>) {
        // Exactly, as a write by name takes a number (valdoran/described.hpp).
        if (!holds_exactly<V>(number)) {
            if constexpr (std::is_floating_point_v<N>) {
                if (std::isnan(number) || std::trunc(number) != number) {
                    raise(Json::type_error::create(302,
                                                   "number " + json.dump() +
                                                       " is not an integer, as " + type_named<V>() +
                                                       " must be",
                                                   &json));
                }
            }
            refuse<V>(json, misfit<V>(number));
        }
    } else if constexpr (std::is_floating_point_v<N>) {
        // A decimal number in JSON is rarely a binary one exactly: the nearest
        // value is taken, within the type's range.
        if constexpr (std::numeric_limits<N>::max() > std::numeric_limits<V>::max()) {
            if (std::isfinite(number) &&
                (number > static_cast<N>(std::numeric_limits<V>::max()) ||
                 number < static_cast<N>(std::numeric_limits<V>::lowest()))) {
                refuse<V>(json, "out of the range");
            }
        }
    }
    return static_cast<V>(number);
}

}  // namespace valdoran::detail::json_numbers

namespace valdoran::detail {

// `json` as a `V`, as `json.get<V>()` makes it, but a number taken into an
// arithmetic `V` only where it fits exactly (nlohmann/json wraps and cuts).
template <typename V, typename Json>
V from_json_value(const Json& json) {
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        // Unsigned first: nlohmann/json calls an unsigned number an integer too.
        if (json.is_number_unsigned()) {
            return json_numbers::converted<V>(
                json, json.template get<typename Json::number_unsigned_t>());
        }
        if (json.is_number_integer()) {
            return json_numbers::converted<V>(json,
                                              json.template get<typename Json::number_integer_t>());
        }
        if (json.is_number_float()) {
            return json_numbers::converted<V>(json,
                                              json.template get<typename Json::number_float_t>());
        }
    }
    return json.template get<V>();
}

}  // namespace valdoran::detail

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
    /// a writable property whose value converts from JSON; a number into an
    /// arithmetic `V` only where it fits exactly.
    template <typename Json, typename Q,
              std::enable_if_t<valdoran::detail::is_writable_property_v<Q>, int> = 0>
    static auto from_json(const Json& json, Q& property)
        -> decltype(void(property.set(json.template get<valdoran::detail::plain_value_t<Q>>()))) {
        property.set(valdoran::detail::from_json_value<valdoran::detail::plain_value_t<Q>>(json));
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

namespace valdoran::detail::json_loading {

// What a property that is not written holds until the setters run.
struct not_written {};

// The value of `json[name]` for `property`, converted, or nothing where the
// key is missing or the property takes no write.
template <typename Json, typename P>
auto converted_for(const Json& json, std::string_view name, P& property) {
    if constexpr (valdoran::is_writable_v<P&>) {
        std::optional<plain_value_t<P>> value;
        const auto found = json.find(std::string(name));
        if (found != json.end()) {
            value.emplace(from_json_value<plain_value_t<P>>(*found));
        }
        return value;
    } else {
        static_cast<void>(json);
        static_cast<void>(name);
        static_cast<void>(property);
        return not_written{};
    }
}

template <typename P, typename V>
void write_converted(P& property, std::optional<V>& value) {
    if (value.has_value()) {
        property.set(std::move(*value));
    }
}

template <typename P>
void write_converted(P& /*property*/, not_written /*nothing*/) {}

// Converts every value before the first setter runs, in the order of the
// description, so that a value that does not convert leaves the owner as it
// was.
template <typename Owner, typename Json, std::size_t... I, typename... P>
void load(const Json& json, std::index_sequence<I...> /*indices*/, P&... properties) {
    constexpr auto names = valdoran::property_names<Owner>();
    std::tuple<decltype(converted_for(json, names[I], properties))...> values{
        converted_for(json, names[I], properties)...};
    (json_loading::write_converted(properties, std::get<I>(values)), ...);
}

}  // namespace valdoran::detail::json_loading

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
    /// name the object has, each value converted before any setter runs.
    /// Throws nlohmann/json's `type_error` where `json` is no object or a
    /// value is of the wrong type, and its `out_of_range` where a number does
    /// not fit its property, the owner then untouched.
    template <typename Json>
    static void from_json(const Json& json, Owner& owner) {
        if constexpr (valdoran::detail::json_lookup::has_from_json_v<Json, Owner>) {
            ::nlohmann::from_json(json, owner);
        } else {
            if (!json.is_object()) {
                // nlohmann/json's own error for a value that is no object.
                (void)json.template get<typename Json::object_t>();
            }
            valdoran::detail::description::visit(owner, [&json](auto&... properties) {
                valdoran::detail::json_loading::load<Owner>(
                    json, std::index_sequence_for<decltype(properties)...>{}, properties...);
            });
        }
    }
};

}  // namespace nlohmann

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_NLOHMANN_JSON_HPP
