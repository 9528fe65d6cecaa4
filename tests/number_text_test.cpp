// The C library's stand-in for std::to_chars and std::from_chars, which a
// standard library without them for a floating-point type uses (libc++ for
// long double): it must write and read exactly what they do. Checked here
// against the standard library's own, for every type it has them for.

#include "valdoran/detail/number_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace {

using valdoran::detail::c_parse;
using valdoran::detail::c_to_chars;
using valdoran::detail::number_text_size_v;
using valdoran::detail::std_converts_v;

template <typename V>
std::string std_text(V value) {
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

template <typename V>
std::string c_text(V value) {
    std::array<char, number_text_size_v<V>> buffer{};
    return {buffer.data(), c_to_chars(buffer, value)};
}

// What the standard library reads of `text`, as c_parse reports it.
template <typename V>
bool std_parse(std::string_view text, V& value) {
    const char* const last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    return read.ec == std::errc{} && read.ptr == last;
}

template <typename V>
void expect_same_bits(V expected, V got, const std::string& text) {
    if (expected != expected) {
        EXPECT_TRUE(got != got) << text;
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << text;
    } else {
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof(V)), 0) << text;
    }
}

// Random bit patterns and every power of two: the powers are where the
// values below are nearer, and the nearest text of as many digits can read
// back to the value below.
template <typename V, typename Bits>
void expect_writes_as_the_standard_library(int exponents) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const auto bits = static_cast<Bits>(random());
        V value{};
        std::memcpy(&value, &bits, sizeof value);
        if (value == value) {  // a NaN's text is the caller's to settle
            ASSERT_EQ(c_text(value), std_text(value));
        }
    }
    for (int exponent = -exponents; exponent < exponents; ++exponent) {
        const V value = std::ldexp(V(1), exponent);
        ASSERT_EQ(c_text(value), std_text(value)) << exponent;
    }
    // Where fixed and scientific are as long, or nearly: fixed on a tie.
    for (const V value : {V(1e4), V(1e5), V(12e4), V(123e5), V(1e-3), V(1e-4), V(12e-5), V(1.5),
                          V(1e15), V(1e16), V(1e21), V(1e22), V(0.1), V(100), V(2.5e-5)}) {
        ASSERT_EQ(c_text(value), std_text(value));
        ASSERT_EQ(c_text(-value), std_text(-value));
    }
}

// The x87's long double, where the standard library writes it: random bits
// with the integer bit set as the exponent requires, and powers of two (a
// sample: the C library's printing of each is slow).
void expect_long_double_writes_as_the_standard_library() {
    if constexpr (!std_converts_v<long double> || std::numeric_limits<long double>::digits != 64) {
        return;
    }
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 1000; ++i) {
        std::array<unsigned char, sizeof(long double)> bytes{};
        const std::uint64_t mantissa = random();
        const auto exponent = static_cast<std::uint16_t>(random());
        std::memcpy(bytes.data(), &mantissa, 8);
        std::memcpy(bytes.data() + 8, &exponent, 2);
        const bool normal = (exponent & 0x7fffU) != 0;
        bytes[7] = static_cast<unsigned char>(normal ? (bytes[7] | 0x80U) : (bytes[7] & 0x7fU));
        long double value = 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        if (value == value) {
            ASSERT_EQ(c_text(value), std_text(value));
        }
    }
    for (int exponent = -16446; exponent < 16384; exponent += 13) {
        const long double value = std::ldexp(1.0L, exponent);
        ASSERT_EQ(c_text(value), std_text(value)) << exponent;
    }
}

// The stand-in is as exact as the C library it asks: the runtimes of
// Windows misround some texts near a power of two, and the stand-in writes
// nothing there (its standard library, libstdc++ or Microsoft's, writes every
// type).
TEST(NumberText, TheStandInWritesWhatTheStandardLibraryWrites) {
#if defined(_WIN32)
    GTEST_SKIP() << "the C runtime misrounds some texts, and the stand-in writes nothing here";
#endif
    if constexpr (std_converts_v<float>) {
        expect_writes_as_the_standard_library<float, std::uint32_t>(150);
    }
    if constexpr (std_converts_v<double>) {
        expect_writes_as_the_standard_library<double, std::uint64_t>(1075);
    }
    expect_long_double_writes_as_the_standard_library();
}

template <typename V>
void expect_reads_as_the_standard_library() {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const auto bits = static_cast<std::uint64_t>(random());
        V value{};
        std::memcpy(&value, &bits, sizeof value < sizeof bits ? sizeof value : sizeof bits);
        const std::string text = std_text(value);
        V read{};
        ASSERT_TRUE(c_parse(text, read)) << text;
        expect_same_bits(value, read, text);
    }
    for (const std::string_view text : {"0",
                                        "-0",
                                        "1.",
                                        ".5",
                                        "0.000",
                                        "1e5",
                                        "1E-5",
                                        "1e+05",
                                        "-2.5e-3",
                                        "00012.50",
                                        "inf",
                                        "-INF",
                                        "Infinity",
                                        "-infinity",
                                        "nan",
                                        "-NaN",
                                        "nan(1_a)",
                                        "NAN()",
                                        "1e400",
                                        "-1e400",
                                        "1e-400",
                                        "4.9e-324",
                                        "2e-324",
                                        "0e-999",
                                        "1.17549435e-38",
                                        "3.4028236e38",
                                        "",
                                        "-",
                                        ".",
                                        "e5",
                                        "1e",
                                        "1e+",
                                        "1.2.3",
                                        "1,5",
                                        "0x1p3",
                                        "+1",
                                        " 1",
                                        "1 ",
                                        "infin",
                                        "nan(",
                                        "nan(a-b)",
                                        "--1",
                                        "1e5x"}) {
        V expected{};
        V read{};
        const bool standard = std_parse(text, expected);
        ASSERT_EQ(c_parse(text, read), standard) << text;
        if (standard) {
            expect_same_bits(expected, read, std::string(text));
        }
    }
}

TEST(NumberText, TheStandInReadsWhatTheStandardLibraryReads) {
    if constexpr (std_converts_v<float>) {
        expect_reads_as_the_standard_library<float>();
    }
    if constexpr (std_converts_v<double>) {
        expect_reads_as_the_standard_library<double>();
    }
}

}  // namespace
