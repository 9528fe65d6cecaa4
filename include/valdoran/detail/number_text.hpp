// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_NUMBER_TEXT_HPP
#define VALDORAN_DETAIL_NUMBER_TEXT_HPP

// Numbers as text and back, exactly and whatever the locale: an integer in
// decimal, a floating-point value as the shortest text that reads back to
// the same bits, through std::to_chars and std::from_chars. Where the
// standard library does not convert a floating-point type both ways (libc++
// reads no long double, and writes one through double), and to read a long
// double wider than double, the C library's conversions stand in,
// translated to and from the decimal point of the C locale, which a named
// global C++ locale sets.

// <limits> and <system_error> are left out, as each would cost a unit
// most of what <charconv> costs: <cfloat> gives the limits of the three
// floating-point types the C library converts, and <charconv>'s results
// bring std::errc.
#include <array>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// The character types, which the text forms take as characters, or not at
// all, though std::to_chars takes a `char` as a number.
template <typename V>
inline constexpr bool is_character_v = false;
template <>
inline constexpr bool is_character_v<char> = true;
template <>
inline constexpr bool is_character_v<wchar_t> = true;
template <>
inline constexpr bool is_character_v<char16_t> = true;
template <>
inline constexpr bool is_character_v<char32_t> = true;
#if defined(__cpp_char8_t)
template <>
inline constexpr bool is_character_v<char8_t> = true;
#endif

// Whether the standard library reads and writes a `V`. Asked of each type,
// as the libraries add them one by one; a `V&` takes no conversion, so a
// type the library lacks is not taken as another.
template <typename V, typename = void>
inline constexpr bool std_reads_v = false;
template <typename V>
inline constexpr bool
    std_reads_v<V, std::void_t<decltype(std::from_chars(
                       declval<const char*>(), declval<const char*>(), declval<V&>()))>> = true;

template <typename V, typename = void>
inline constexpr bool std_writes_v = false;
template <typename V>
inline constexpr bool std_writes_v<
    V, std::void_t<decltype(std::to_chars(declval<char*>(), declval<char*>(), declval<V>()))>> =
    true;

// Which of the standard library's conversions the text forms use. Writing
// needs std::from_chars too: libc++ reads no long double, and its
// std::to_chars of one goes through double. A long double wider than double
// is never read by std::from_chars: libstdc++ reads one through double where
// the C library has no uselocale (MinGW-w64), and libstdc++ 12 refuses one
// that rounds to a denormal, as its strtold reports an underflow.
template <typename V>
inline constexpr bool std_converts_v = std_reads_v<V> ? std_writes_v<V> : false;

inline constexpr bool long_double_is_wide = LDBL_MANT_DIG > DBL_MANT_DIG;

template <typename V>
inline constexpr bool std_parses_v = (std_converts_v<V> &&
                                      !(std::is_same_v<V, long double> && long_double_is_wide));

// The floating-point types that the C library converts.
template <typename V>
inline constexpr bool c_converts_v =
    std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, long double>;

/// Whether `append_number` and `parse_number` take a `V`: every integer
/// type but `bool` and the character types (so `signed char` and `unsigned
/// char`, `int8_t` and `uint8_t`, are numbers), and the floating-point
/// types.
template <typename V>
inline constexpr bool is_number_v = (std::is_integral_v<V> && !std::is_same_v<V, bool> &&
                                     !is_character_v<V> && std_converts_v<V>) ||
                                    (std::is_floating_point_v<V> &&
                                     (std_converts_v<V> || c_converts_v<V>));

// Room for the longest text of a `V`: its digits, fewer than three a byte,
// and a sign, a point and an exponent of up to five digits, or the longest
// spelling of a NaN ("-nan(ind)").
template <typename V>
inline constexpr std::size_t number_text_size_v = sizeof(V) * 3 + 16;

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The C library's conversions, for a floating-point type that the standard
// library does not convert both ways.

// The digits that tell every value of the type from the others, and the
// largest value.
template <typename V>
constexpr int c_digits() {
    if constexpr (std::is_same_v<V, float>) {
        return FLT_DECIMAL_DIG;
    } else if constexpr (std::is_same_v<V, double>) {
        return DBL_DECIMAL_DIG;
    } else {
        return LDBL_DECIMAL_DIG;
    }
}

template <typename V>
constexpr V c_largest() {
    if constexpr (std::is_same_v<V, float>) {
        return FLT_MAX;
    } else if constexpr (std::is_same_v<V, double>) {
        return DBL_MAX;
    } else {
        return LDBL_MAX;
    }
}

template <typename V>
V c_read(const char* text, char** end) {
    if constexpr (std::is_same_v<V, float>) {
        return std::strtof(text, end);
    } else if constexpr (std::is_same_v<V, double>) {
        return std::strtod(text, end);
    } else {
        return std::strtold(text, end);
    }
}

// printf's `%.*e`, the value rounded to `digits` significant digits, or
// its `%.0f`, an integer's every digit.
template <typename V, std::size_t N>
void c_print(std::array<char, N>& printed, int digits, V value) {
    // NOLINTBEGIN(cppcoreguidelines-pro-type-vararg): printf rounds a long double exactly.
    if constexpr (std::is_same_v<V, long double>) {
        if (digits == 0) {
            (void)std::snprintf(printed.data(), N, "%.0Lf", value);
        } else {
            (void)std::snprintf(printed.data(), N, "%.*Le", digits - 1, value);
        }
    } else if (digits == 0) {
        (void)std::snprintf(printed.data(), N, "%.0f", static_cast<double>(value));
    } else {
        (void)std::snprintf(printed.data(), N, "%.*e", digits - 1, static_cast<double>(value));
    }
    // NOLINTEND(cppcoreguidelines-pro-type-vararg)
}

// Adds one to the last digit of what `%.*e` printed, carrying: the other
// text of as many digits nearest the value where that one was rounded
// past the edge that is nearer at a power of two. False where the carry
// would add a digit.
template <std::size_t N>
bool c_next_digits(std::array<char, N>& printed) {
    std::size_t at = std::string_view(printed.data()).find('e');
    while (at-- > 0) {
        if (!is_digit(printed[at])) {
            continue;
        }
        if (printed[at] != '9') {
            ++printed[at];
            return true;
        }
        printed[at] = '0';
    }
    return false;
}

// The C locale's decimal point, which strtod reads and printf writes.
inline std::string_view c_decimal_point() {
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? std::string_view(point) : std::string_view(".");
}

// Whether `text` is `lower`, letters in either case.
inline bool same_letters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<char>(text[i] | 0x20) != lower[i]) {
            return false;
        }
    }
    return true;
}

// `nan`, or `nan(` letters, digits and underscores `)`, as std::from_chars
// reads a NaN.
inline bool is_nan_text(std::string_view text) {
    if (text.size() < 3 || !same_letters(text.substr(0, 3), "nan")) {
        return false;
    }
    if (text.size() == 3) {
        return true;
    }
    return text.size() >= 5 && text[3] == '(' && text.back() == ')' &&
           text.substr(4, text.size() - 5)
                   .find_first_not_of(
                       "0123456789abcdefghijklmnopqrstuvwxyz"
                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string_view::npos;
}

// Digits with a point among or before them, then an optional exponent: the
// decimal text that std::from_chars reads, less its sign. Where the
// mantissa has a digit other than zero, `nonzero` is set.
inline bool is_decimal_text(std::string_view text, bool& nonzero) {
    std::size_t at = 0;
    std::size_t digits = 0;
    nonzero = false;
    const auto skip_digits = [&text, &at, &nonzero](bool in_mantissa) {
        const std::size_t start = at;
        for (; at < text.size() && is_digit(text[at]); ++at) {
            nonzero = nonzero || (in_mantissa && text[at] != '0');
        }
        return at - start;
    };
    digits += skip_digits(true);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skip_digits(true);
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (skip_digits(false) == 0) {
            return false;
        }
    }
    return at == text.size();
}

// Reads what std::from_chars reads, with the C library: the text is checked
// here, so that strtod takes no form of its own (hexadecimal, the locale's).
template <typename V>
bool c_parse(std::string_view text, V& value) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view magnitude = text.substr(negative ? 1 : 0);
    if (same_letters(magnitude, "inf") || same_letters(magnitude, "infinity") ||
        is_nan_text(magnitude)) {
        // As the C library reads them too, whatever its locale.
        const std::string c_text(text);
        value = c_read<V>(c_text.c_str(), nullptr);
        return true;
    }
    bool nonzero = false;
    if (!is_decimal_text(magnitude, nonzero)) {
        return false;
    }
    const std::string_view point = c_decimal_point();
    std::string c_text;
    c_text.reserve(text.size() + point.size());
    for (const char c : text) {
        if (c == '.') {
            c_text += point;
        } else {
            c_text += c;
        }
    }
    char* end = nullptr;
    const V parsed = c_read<V>(c_text.c_str(), &end);
    if (end != c_text.c_str() + c_text.size()) {  // NOLINT(*-pointer-arithmetic)
        return false;
    }
    // Out of range, as std::from_chars says: too large, or too small for
    // anything but zero.
    constexpr V most = c_largest<V>();
    if (parsed > most || parsed < -most || (nonzero && !(parsed < 0 || parsed > 0))) {
        return false;
    }
    value = parsed;
    return true;
}

// Prints `value` as `%.*e` with the fewest significant digits that read
// back to it; of two texts of as many digits that do, the nearer.
template <typename V, std::size_t N>
void c_print_shortest(std::array<char, N>& printed, V value) {
    constexpr int most = c_digits<V>();
    const bool negative = value < 0;
    for (int digits = 1; digits < most; ++digits) {
        c_print(printed, digits, value);
        const V back = c_read<V>(printed.data(), nullptr);
        if (back == value) {
            return;
        }
        if (negative ? back > value : back < value) {
            std::array<char, N> next = printed;
            if (c_next_digits(next) && c_read<V>(next.data(), nullptr) == value) {
                printed = next;
                return;
            }
        }
    }
    c_print(printed, most, value);
}

// The significant digits of what `%.*e` printed, past the sign and the
// locale's decimal point, and the exponent of the first.
template <std::size_t N>
struct c_digits_of {
    explicit c_digits_of(const std::array<char, N>& printed) {
        const std::string_view shown(printed.data());
        const std::size_t e = shown.find('e');
        for (const char c : shown.substr(0, e)) {
            if (is_digit(c)) {
                digits[count++] = c;
            }
        }
        const std::string_view power = shown.substr(shown[e + 1] == '+' ? e + 2 : e + 1);
        const char* const last = power.data() + power.size();  // NOLINT(*-pointer-arithmetic)
        (void)std::from_chars(power.data(), last, exponent);
    }

    std::array<char, N> digits{};
    std::size_t count = 0;
    int exponent = 0;
};

// `number` put into `buffer` from `at`, fixed or scientific: each returns
// the end.
template <std::size_t N, std::size_t M>
std::size_t c_put_fixed(std::array<char, N>& buffer, std::size_t at, const c_digits_of<M>& number) {
    const auto put = [&buffer, &at](char c) { buffer[at++] = c; };
    if (number.exponent < 0) {
        put('0');
        put('.');
        for (int i = number.exponent + 1; i < 0; ++i) {
            put('0');
        }
    }
    for (std::size_t i = 0; i < number.count; ++i) {
        if (i > 0 && static_cast<int>(i) == number.exponent + 1) {
            put('.');
        }
        put(number.digits[i]);
    }
    return at;
}

template <std::size_t N, std::size_t M>
std::size_t c_put_scientific(std::array<char, N>& buffer, std::size_t at,
                             const c_digits_of<M>& number, int exponent_length) {
    const auto put = [&buffer, &at](char c) { buffer[at++] = c; };
    put(number.digits[0]);
    if (number.count > 1) {
        put('.');
        for (std::size_t i = 1; i < number.count; ++i) {
            put(number.digits[i]);
        }
    }
    put('e');
    put(number.exponent < 0 ? '-' : '+');
    const int magnitude = number.exponent < 0 ? -number.exponent : number.exponent;
    for (int scale = exponent_length == 2 ? 10 : (exponent_length == 3 ? 100 : 1000); scale > 0;
         scale /= 10) {
        put(static_cast<char>('0' + magnitude / scale % 10));
    }
    return at;
}

// Writes `number`, the digits of `value`, into `buffer` as std::to_chars
// writes it: fixed or scientific, whichever is shorter, fixed on a tie, and
// an integer that is fixed with its every digit, which `%.0f` prints.
// Returns the end.
template <typename V, std::size_t N, std::size_t M>
std::size_t c_put(std::array<char, N>& buffer, const c_digits_of<M>& number, V value) {
    const int length = static_cast<int>(number.count);
    const int exponent = number.exponent;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int exponent_length = magnitude < 100 ? 2 : (magnitude < 1000 ? 3 : 4);
    const int scientific_length = length + (length > 1 ? 1 : 0) + 2 + exponent_length;
    const bool integer = length <= exponent + 1;
    const int fixed_length = integer ? exponent + 1 : length + 1 - (exponent < 0 ? exponent : 0);
    std::size_t at = 0;
    if (fixed_length <= scientific_length && integer) {
        std::array<char, N> printed{};
        c_print(printed, 0, value);
        for (; printed[at] != '\0'; ++at) {
            buffer[at] = printed[at];
        }
        return at;
    }
    if (value < 0) {
        buffer[at++] = '-';
    }
    return fixed_length <= scientific_length
               ? c_put_fixed(buffer, at, number)
               : c_put_scientific(buffer, at, number, exponent_length);
}

// Writes what std::to_chars writes, with the C library. Returns the end.
template <typename V, std::size_t N>
char* c_to_chars(std::array<char, N>& buffer, V value) {
    std::array<char, N + static_cast<std::size_t>(c_digits<V>()) + 8> printed{};
    c_print(printed, 1, value);
    std::size_t at = 0;
    if (!is_digit(printed[printed[0] == '-' ? 1 : 0]) || !(value < 0 || value > 0)) {
        // inf or nan, as printf spells them, or a zero with its sign.
        for (; printed[at] != '\0' && printed[at] != 'e'; ++at) {
            buffer[at] = printed[at];
        }
    } else {
        c_print_shortest(printed, value);
        at = c_put(buffer, c_digits_of(printed), value);
    }
    return buffer.data() + at;  // NOLINT(*-pointer-arithmetic)
}

/// Appends to `text` the text of `value`: an integer in decimal, with a
/// `-` where it is negative; a floating-point value as the shortest text
/// that reads back to the same bits, fixed or scientific as std::to_chars
/// writes it (`0.1`, `1e+22`, `-0`), and `inf`, `-inf`, `nan` or `-nan`.
/// The same on every standard library and in every locale.
template <typename V>
void append_number(std::string& text, V value);

/// A buffer that holds the text of any `V`.
template <typename V>
using number_buffer = std::array<char, number_text_size_v<V>>;

/// The text of `value`, as `append_number` appends it, written into
/// `buffer`, for a stream or a string alike.
template <typename V>
std::string_view number_text(number_buffer<V>& buffer, V value) {
    static_assert(is_number_v<V>, "valdoran: number_text takes an integer or floating type");
    char* end = nullptr;
    if constexpr (std_converts_v<V>) {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    } else {
        end = c_to_chars(buffer, value);
    }
    if constexpr (std::is_floating_point_v<V>) {
        // A finite value ends in a digit. A NaN is written the C library's
        // way, which the libraries vary ("-nan(ind)"), less its payload.
        if (!is_digit(end[-1])) {  // NOLINT(*-pointer-arithmetic)
            // Through the pointer, not the array: g++ 12 at -O3 takes one
            // type's buffer for another's here (-Warray-bounds).
            const char* const first = buffer.data();
            const bool negative = *first == '-';
            // NOLINTNEXTLINE(*-pointer-arithmetic)
            const bool nan = static_cast<char>(first[negative ? 1 : 0] | 0x20) == 'n';
            return negative ? (nan ? "-nan" : "-inf") : (nan ? "nan" : "inf");
        }
    }
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

template <typename V>
void append_number(std::string& text, V value) {
    number_buffer<V> buffer{};
    text += number_text(buffer, value);
}

/// Reads all of `text` as a `V` into `value`: true, or false with `value`
/// unspecified. An integer is decimal digits with an optional sign, within
/// the type's range: a `-` into an unsigned type is refused, `-0` too. A
/// floating-point value is what std::from_chars reads (`1.5`, `.5`, `1e-3`,
/// `inf`, `infinity`, `nan`, `nan(1)`, letters in either case), which
/// rounds to a finite value or to zero only from zero digits. A `+` may
/// come first, but not before another sign. No white space is taken, and
/// no locale is asked.
template <typename V>
bool parse_number(std::string_view text, V& value) {
    static_assert(is_number_v<V>, "valdoran: parse_number takes an integer or floating type");
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if constexpr (std_parses_v<V>) {
        const char* const last = text.data() + text.size();  // NOLINT(*-pointer-arithmetic)
        const std::from_chars_result parsed = std::from_chars(text.data(), last, value);
        return parsed.ec == std::errc{} && parsed.ptr == last;
    } else {
        return c_parse(text, value);
    }
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_NUMBER_TEXT_HPP
