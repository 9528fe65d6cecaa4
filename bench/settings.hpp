#ifndef VALDORAN_BENCH_SETTINGS_HPP
#define VALDORAN_BENCH_SETTINGS_HPP

// Ten settings of a server behind embedded properties, reached by name in
// two versions: through the description (valdoran::write_text and
// valdoran::read_text), and through the `if` chain over the names that a
// program would write by hand, parsing and printing with std::from_chars
// and std::to_chars, as the library does.

#include <charconv>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "valdoran/described.hpp"
#include "valdoran/embedded_properties.hpp"
#include "valdoran/text_access.hpp"

namespace bench {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): ten accessors of one shape.
#define VALDORAN_BENCH_SETTING(type, field, initial)                \
    type get_##field() const { return my_##field; }                 \
    void set_##field(type value) { my_##field = std::move(value); } \
    type my_##field = initial;
// NOLINTEND(cppcoreguidelines-macro-usage)

class Settings {
    // These lines come before `public:`, so the getters, setters and fields they generate are
    // private, and other code goes through the properties below.
    VALDORAN_BENCH_SETTING(int, port, 80)
    VALDORAN_BENCH_SETTING(std::string, host, "localhost")
    VALDORAN_BENCH_SETTING(double, timeout, 1.5)
    VALDORAN_BENCH_SETTING(int, retries, 3)
    VALDORAN_BENCH_SETTING(bool, verbose, false)
    VALDORAN_BENCH_SETTING(std::string, user, "nobody")
    VALDORAN_BENCH_SETTING(double, ratio, 0.5)
    VALDORAN_BENCH_SETTING(int, workers, 4)
    VALDORAN_BENCH_SETTING(std::string, mode, "fast")
    VALDORAN_BENCH_SETTING(long, limit, 1000)

public:
    VALDORAN_RW(Settings, Port, get_port, set_port);
    VALDORAN_RW(Settings, Host, get_host, set_host);
    VALDORAN_RW(Settings, Timeout, get_timeout, set_timeout);
    VALDORAN_RW(Settings, Retries, get_retries, set_retries);
    VALDORAN_RW(Settings, Verbose, get_verbose, set_verbose);
    VALDORAN_RW(Settings, User, get_user, set_user);
    VALDORAN_RW(Settings, Ratio, get_ratio, set_ratio);
    VALDORAN_RW(Settings, Workers, get_workers, set_workers);
    VALDORAN_RW(Settings, Mode, get_mode, set_mode);
    VALDORAN_RW(Settings, Limit, get_limit, set_limit);
    VALDORAN_DESCRIBE(Settings, Port, Host, Timeout, Retries, Verbose, User, Ratio, Workers, Mode,
                      Limit);
};
#undef VALDORAN_BENCH_SETTING

/// A name and a text for it: every setting once, in the order declared.
struct setting_text {
    std::string_view name;
    std::string_view text;
};

// Each text differs from its field's starting value (Port goes from 80 to 8080, Verbose from false
// to true), so all_text shows which writes took effect.
inline constexpr setting_text setting_texts[] = {
    {"Port", "8080"},    {"Host", "example.org"}, {"Timeout", "2.25"}, {"Retries", "5"},
    {"Verbose", "true"}, {"User", "admin"},       {"Ratio", "0.75"},   {"Workers", "16"},
    {"Mode", "safe"},    {"Limit", "250000"},
};

// The hand-written version: what the library does for one property, written
// out as a program would, and an `if` chain over the names.

template <typename T>
bool parse_by_hand(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value.assign(text.data(), text.size());
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = text == "true" || text == "1";
        return value || text == "false" || text == "0";
    } else {
        const char* const last = text.data() + text.size();
        const std::from_chars_result read = std::from_chars(text.data(), last, value);
        return read.ec == std::errc{} && read.ptr == last;
    }
}

template <typename Property>
valdoran::access_status parse_into(Property& property, std::string_view text) {
    using T = typename Property::value_type;
    // A rejected text may already have set this local: "80x" leaves 80 here for an int, yet the
    // property keeps its old value.
    T value{};
    if (!parse_by_hand(text, value)) {
        return valdoran::access_status::bad_value;
    }
    property = std::move(value);
    return valdoran::access_status::ok;
}

// Comparisons are case-sensitive and run in declaration order: "Port" matches at the first, while
// "Limit" and an unknown name each take ten.
inline valdoran::access_status write_text_by_hand(Settings& s, std::string_view name,
                                                  std::string_view text) {
    if (name == "Port") return parse_into(s.Port, text);
    if (name == "Host") return parse_into(s.Host, text);
    if (name == "Timeout") return parse_into(s.Timeout, text);
    if (name == "Retries") return parse_into(s.Retries, text);
    if (name == "Verbose") return parse_into(s.Verbose, text);
    if (name == "User") return parse_into(s.User, text);
    if (name == "Ratio") return parse_into(s.Ratio, text);
    if (name == "Workers") return parse_into(s.Workers, text);
    if (name == "Mode") return parse_into(s.Mode, text);
    if (name == "Limit") return parse_into(s.Limit, text);
    return valdoran::access_status::unknown_name;
}

template <typename Property>
valdoran::access_status print_from(const Property& property, std::string& text) {
    using T = typename Property::value_type;
    if constexpr (std::is_same_v<T, std::string>) {
        text = property.get();
    } else if constexpr (std::is_same_v<T, bool>) {
        text = property.get() ? "true" : "false";
    } else {
        char buffer[32];
        text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, property.get()).ptr);
    }
    return valdoran::access_status::ok;
}

// An unknown name leaves `text` as it was.
inline valdoran::access_status read_text_by_hand(const Settings& s, std::string_view name,
                                                 std::string& text) {
    if (name == "Port") return print_from(s.Port, text);
    if (name == "Host") return print_from(s.Host, text);
    if (name == "Timeout") return print_from(s.Timeout, text);
    if (name == "Retries") return print_from(s.Retries, text);
    if (name == "Verbose") return print_from(s.Verbose, text);
    if (name == "User") return print_from(s.User, text);
    if (name == "Ratio") return print_from(s.Ratio, text);
    if (name == "Workers") return print_from(s.Workers, text);
    if (name == "Mode") return print_from(s.Mode, text);
    if (name == "Limit") return print_from(s.Limit, text);
    return valdoran::access_status::unknown_name;
}

/// A typed write by name of a `long`, as the library takes it: no text,
/// so that what finding the name costs shows, and a number only where the
/// setting's type holds it exactly.
inline valdoran::access_status write_by_hand(Settings& s, std::string_view name, long value) {
    using valdoran::access_status;
    const bool is_int = value >= INT_MIN && value <= INT_MAX;
    // A double holds the long exactly where the long comes back from it.
    const double as_double = static_cast<double>(value);
    const bool is_double = as_double < 0x1p63 && static_cast<long>(as_double) == value;
    const bool is_bool = value == 0 || value == 1;
    if (name == "Port")
        return is_int ? (s.Port = static_cast<int>(value), access_status::ok)
                      : access_status::bad_value;
    if (name == "Host") return access_status::bad_value;
    if (name == "Timeout")
        return is_double ? (s.Timeout = static_cast<double>(value), access_status::ok)
                         : access_status::bad_value;
    if (name == "Retries")
        return is_int ? (s.Retries = static_cast<int>(value), access_status::ok)
                      : access_status::bad_value;
    if (name == "Verbose")
        return is_bool ? (s.Verbose = value != 0, access_status::ok) : access_status::bad_value;
    if (name == "User") return access_status::bad_value;
    if (name == "Ratio")
        return is_double ? (s.Ratio = static_cast<double>(value), access_status::ok)
                         : access_status::bad_value;
    if (name == "Workers")
        return is_int ? (s.Workers = static_cast<int>(value), access_status::ok)
                      : access_status::bad_value;
    if (name == "Mode") return access_status::bad_value;
    if (name == "Limit") return s.Limit = value, access_status::ok;
    return access_status::unknown_name;
}

/// Every setting read as text, in the order declared: what a version left.
inline std::string all_text(const Settings& s) {
    std::string all;
    // The status can be dropped because every name in the table has a branch in the chain. With
    // all the texts written, the result begins "Port=8080;Host=example.org;".
    for (const setting_text& setting : setting_texts) {
        std::string text;
        (void)read_text_by_hand(s, setting.name, text);
        all += std::string(setting.name) + "=" + text + ";";
    }
    return all;
}

}  // namespace bench

#endif  // VALDORAN_BENCH_SETTINGS_HPP
