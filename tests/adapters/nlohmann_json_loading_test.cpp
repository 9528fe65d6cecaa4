// valdoran/nlohmann_json.hpp reads a JSON number into an arithmetic property
// only where it fits exactly, through a property's own get_to and through a
// described owner alike.

#include "valdoran/nlohmann_json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

namespace {

using nlohmann::json;

template <typename T>
struct Gauge {
    valdoran::Property<T> Value{T{1}};
    VALDORAN_DESCRIBE(Gauge, Value);
};

// The value `text` gives a property of type `T`, through its own get_to and
// through its described owner, which must agree; or the error raised.
template <typename T>
std::string taken(const std::string& text) {
    std::string results[2];
    for (int through_owner = 0; through_owner < 2; ++through_owner) {
        Gauge<T> gauge;
        try {
            const json value = json::parse(text);
            if (through_owner == 1) {
                json{{"Value", value}}.get_to(gauge);
            } else {
                value.get_to(gauge.Value);
            }
            results[through_owner] = json(gauge.Value).dump();
        } catch (const json::exception& error) {
            results[through_owner] = error.what();
        }
    }
    return results[0] == results[1] ? results[0]
                                    : results[0] + " by get_to, " + results[1] + " by the owner";
}

template <typename T>
class IntegerProperty : public ::testing::Test {};

using Integers = ::testing::Types<std::int8_t, std::int16_t, std::int32_t, std::int64_t,
                                  std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>;

// The width's name, for the test's name (and a macro argument that C++17
// wants there).
struct WidthName {
    template <typename T>
    static std::string GetName(int /*index*/) {
        return (std::numeric_limits<T>::is_signed ? "int" : "uint") +
               std::to_string(std::numeric_limits<T>::digits +
                              (std::numeric_limits<T>::is_signed ? 1 : 0));
    }
};
TYPED_TEST_SUITE(IntegerProperty, Integers, WidthName);

// Past the type's ends, in the text a JSON writer would give, as nlohmann/json parses it.
template <typename T>
std::string above_max() {
    if constexpr (std::numeric_limits<T>::max() < std::numeric_limits<std::uint64_t>::max()) {
        return std::to_string(static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1U);
    } else {
        return "18446744073709551616";  // no 64-bit integer: parsed as a double
    }
}

template <typename T>
std::string below_min() {
    if constexpr (!std::numeric_limits<T>::is_signed) {
        return "-1";
    } else if constexpr (std::numeric_limits<T>::min() > std::numeric_limits<std::int64_t>::min()) {
        return std::to_string(static_cast<std::int64_t>(std::numeric_limits<T>::min()) - 1);
    } else {
        return "-1e19";  // "-9223372036854775809" would be parsed as the double -2^63
    }
}

TYPED_TEST(IntegerProperty, TakesANumberOnlyWhereItFitsExactly) {
    using T = TypeParam;
    constexpr bool is_signed = std::numeric_limits<T>::is_signed;
    const int bits = std::numeric_limits<T>::digits + (is_signed ? 1 : 0);
    const std::string type = std::string(bits == 8 ? "an " : "a ") + std::to_string(bits) +
                             (is_signed ? "-bit signed integer" : "-bit unsigned integer");
    const std::string max = std::to_string(std::numeric_limits<T>::max());
    const std::string min = std::to_string(std::numeric_limits<T>::min());
    const std::string out_of_range = "[json.exception.out_of_range.406] number ";

    EXPECT_EQ(taken<T>(max), max);
    EXPECT_EQ(taken<T>(min), min);
    EXPECT_EQ(taken<T>("3.0"), "3");
    EXPECT_EQ(taken<T>("1e2"), "100");
    EXPECT_EQ(taken<T>(above_max<T>()), out_of_range + json::parse(above_max<T>()).dump() +
                                            " is out of the range of " + type);
    const char* const below =
        is_signed ? " is out of the range of " : " is negative, out of the range of ";
    EXPECT_EQ(taken<T>(below_min<T>()),
              out_of_range + json::parse(below_min<T>()).dump() + below + type);
    EXPECT_EQ(taken<T>(min + ".0"), min);
    EXPECT_EQ(taken<T>(above_max<T>() + ".0"), out_of_range +
                                                   json::parse(above_max<T>() + ".0").dump() +
                                                   " is out of the range of " + type);
    EXPECT_EQ(taken<T>("1e30"), out_of_range + "1e+30 is out of the range of " + type);
    EXPECT_EQ(taken<T>("2.5"), "[json.exception.type_error.302] number 2.5 is not an integer, as " +
                                   type + " must be");
    EXPECT_EQ(taken<T>("-0.5"),
              "[json.exception.type_error.302] number -0.5 is not an integer, "
              "as " +
                  type + " must be");
    EXPECT_EQ(taken<T>(R"("7")"),
              "[json.exception.type_error.302] type must be number, but is string");
}

TEST(FloatingPointProperty, TakesTheNearestValueWithinItsRange) {
    EXPECT_EQ(taken<float>("0.5"), "0.5");
    EXPECT_EQ(taken<double>("0.1"), "0.1");
    EXPECT_EQ(taken<float>("-3"), "-3.0");
    EXPECT_EQ(taken<float>("16777217"), "16777216.0");
    EXPECT_EQ(taken<double>("18446744073709551615"), "1.8446744073709552e+19");
    EXPECT_EQ(taken<float>("3.4e38"), "3.3999999521443642e+38");
    EXPECT_EQ(taken<float>("1e300"),
              "[json.exception.out_of_range.406] number 1e+300 is out of the range of a float");
    EXPECT_EQ(taken<float>("-1e300"),
              "[json.exception.out_of_range.406] number -1e+300 is out of the range of a float");
    EXPECT_EQ(taken<double>("1e300"), "1e+300");
    EXPECT_EQ(taken<bool>("true"), "true");
    EXPECT_EQ(taken<bool>("1"),
              "[json.exception.type_error.302] type must be boolean, but is number");
}

}  // namespace
