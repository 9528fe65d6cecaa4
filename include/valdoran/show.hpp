// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_SHOW_HPP
#define VALDORAN_SHOW_HPP

/// \file
/// A described owner printed whole, for logs and messages:
/// `std::cout << valdoran::show(thermostat)` prints
/// `{Reading: 19, Mode: "auto", Secret: <write-only>}`, each property by its
/// name in the order of its description. A string is quoted (with `"` and
/// `\` escaped), a `bool` is `true` or `false`, a described value is shown
/// the same way, nested, and any other value is written with `<<`; a
/// write-only property is marked. `std::format` takes it with
/// valdoran/std_format.hpp, where the standard library has `<format>`, and
/// {fmt} with valdoran/fmt.hpp, with the options of a string:
/// `std::format("{:>40}", valdoran::show(thermostat))`.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>

#include "valdoran/described.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran {

/// A described owner, to be printed whole: what `show(owner)` returns. It
/// refers to the owner, which must outlive it, and reads the properties
/// each time it is printed.
template <typename Owner>
class shown {
public:
    /// Shows `owner`.
    explicit shown(const Owner& owner) noexcept : my_owner(&owner) {}

    /// The owner shown.
    [[nodiscard]] const Owner& owner() const noexcept { return *my_owner; }

private:
    const Owner* my_owner;
};

namespace detail {

// Whether a `V` is written to a stream with `<<`.
template <typename V, typename = void>
inline constexpr bool has_output_v = false;

template <typename V>
inline constexpr bool
    has_output_v<V, std::void_t<decltype(declval<std::ostream&>() << declval<const V&>())>> = true;

// `text` in quotes, with `"` and `\` escaped.
inline void show_quoted(std::ostream& out, std::string_view text) {
    out.put('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.put('\\');
        }
        out.put(c);
    }
    out.put('"');
}

template <typename V>
void show_value(std::ostream& out, const V& value);

template <typename Owner>
void show_owner(std::ostream& out, const Owner& owner) {
    const char* separator = "{";
    for_each_property(owner, [&out, &separator](std::string_view name, const auto& property) {
        out << separator << name << ": ";
        separator = ", ";
        if constexpr (is_readable_v<decltype(property)>) {
            show_value(out, property.get());
        } else {
            out << "<write-only>";
        }
    });
    out << '}';
}

template <typename V>
inline constexpr bool shows_quoted_v =
    std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>;

template <typename V>
void show_value(std::ostream& out, const V& value) {
    if constexpr (is_described_v<V>) {
        show_owner(out, value);
    } else if constexpr (shows_quoted_v<V>) {
        show_quoted(out, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        out << (value ? "true" : "false");
    } else if constexpr (has_output_v<V>) {
        out << value;
    } else {
        static_assert(always_false_v<V>,
                      "valdoran::show: a readable property's value has no operator<<; leave it "
                      "out of the description, or give its type one");
    }
}

// Appends what a stream writes to a string, as `std::ostringstream` would
// without costing each unit that shows an owner the whole of <sstream>.
class string_sink final : public std::streambuf {
public:
    explicit string_sink(std::string& text) noexcept : my_text(&text) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            my_text->push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        my_text->append(text, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string* my_text;
};

}  // namespace detail

/// What `std::cout << valdoran::show(owner)` prints, for `owner` described
/// with `VALDORAN_DESCRIBE`: `{Name: value, ...}`.
template <typename Owner>
shown<Owner> show(const Owner& owner) noexcept {
    static_assert(is_described_v<Owner>, VALDORAN_DETAIL_NOT_DESCRIBED);
    return shown<Owner>(owner);
}

/// Prints the owner: `{Reading: 19, Mode: "auto", Secret: <write-only>}`.
template <typename Owner>
std::ostream& operator<<(std::ostream& out, const shown<Owner>& owner) {
    detail::show_owner(out, owner.owner());
    return out;
}

/// The text `<<` prints, as a string.
template <typename Owner>
std::string to_string(const shown<Owner>& owner) {
    std::string text;
    detail::string_sink sink(text);
    std::ostream out(&sink);
    detail::show_owner(out, owner.owner());
    return text;
}

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_SHOW_HPP
