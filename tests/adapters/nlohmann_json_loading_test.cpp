// valdoran/nlohmann_json.hpp reads a described owner all or nothing: every
// value converts before the first setter runs. A number goes into an
// arithmetic property only where it fits exactly, through a property's own
// get_to and through a described owner alike.

#include "valdoran/nlohmann_json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"

namespace {

using nlohmann::json;

// Defaults of 1 and 2 let a test tell the members apart. An object may name only some members:
// loading `{"X": 7}` into a Logged's `Where` gives [7,2].
struct Spot {
    valdoran::Property<int> X{1};
    valdoran::Property<int> Y{2};
    VALDORAN_DESCRIBE(Spot, X, Y);
};

// Each setter says in `log` that it ran; `Name` refuses "refused" by
// throwing, as a setter that checks its value does.
class Logged {
    int count() const { return my_count; }
    void set_count(int value) {
        log += "Count ";
        my_count = value;
    }
    std::string name() const { return my_name; }
    void set_name(std::string value) {
        // The check comes before the log entry, so a refused name leaves no trace in `log` and
        // `my_name` keeps its value.
        if (value == "refused") {
            throw std::invalid_argument("no such name");
        }
        log += "Name ";
        my_name = std::move(value);
    }
    std::uint8_t level() const { return my_level; }
    // The parameter cannot hold 256 or -1, so such numbers have to be refused before this call; an
    // ordinary conversion would wrap 256 to 0.
    void set_level(std::uint8_t value) {
        log += "Level ";
        my_level = value;
    }
    Spot where() const { return my_where; }
    void set_where(const Spot& value) {
        log += "Where ";
        my_where = value;
    }

    int my_count = 3;
    std::string my_name = "hall";
    std::uint8_t my_level = 5;
    Spot my_where;

public:
    std::string log;

    VALDORAN_RW(Logged, Count, count, set_count);
    VALDORAN_RW(Logged, Name, name, set_name);
    // Level is a pointer-holding property among embedded ones, so a single description covers both
    // families.
    valdoran::RWProperty<std::uint8_t, Logged, &Logged::level, &Logged::set_level> Level{this};
    VALDORAN_RW(Logged, Where, where, set_where);
    // The order of names here is the order in which the setters run, which the tests read back
    // from `log`.
    VALDORAN_DESCRIBE(Logged, Count, Name, Level, Where);

    // Every value, the setters' log aside.
    [[nodiscard]] std::string held() const {
        // Reads the fields themselves rather than the owner's properties, so the result does not
        // depend on the getters. nlohmann's default object sorts its keys, hence Count, Level,
        // Name, Where in the dump; the inner pair of numbers becomes an array.
        return json{{"Count", my_count},
                    {"Name", my_name},
                    {"Level", my_level},
                    {"Where", {my_where.X.get(), my_where.Y.get()}}}
            .dump();
    }
};

class LoadingAnOwner : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so `owner` starts out with these same values.
    const std::string untouched = Logged{}.held();
    Logged owner;

    // The what() of the error that loading `text` raised, or "" where none.
    std::string loaded(const char* text) {
        try {
            json::parse(text).get_to(owner);
        } catch (const json::exception& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(LoadingAnOwner, WritesEveryValueInTheOrderOfTheDescription) {
    // The keys stand in the reverse of the description's order, so the log can only match if the
    // description decides the order.
    EXPECT_EQ(loaded(R"({"Where": {"X": 7}, "Level": 9, "Name": "attic", "Count": 4})"), "");
    EXPECT_EQ(owner.log, "Count Name Level Where ");
    EXPECT_EQ(owner.held(), R"({"Count":4,"Level":9,"Name":"attic","Where":[7,2]})");
}

TEST_F(LoadingAnOwner, LeavesTheOwnerUntouchedWhereALaterValueDoesNotConvert) {
    struct Row {
        const char* text;
        const char* error;
    };
    // Keys left out are no error: the third row has no Name, yet the error is about Level. In the
    // last row it is the first described property that fails, and the valid Name must still not be
    // written.
    const Row rows[] = {
        {R"({"Count": 4, "Name": 5})",
         "[json.exception.type_error.302] type must be string, but is number"},
        {R"({"Count": 4, "Name": "attic", "Level": 256})",
         "[json.exception.out_of_range.406] number 256 is out of the range of an 8-bit unsigned "
         "integer"},
        {R"({"Count": 4, "Level": -1})",
         "[json.exception.out_of_range.406] number -1 is negative, out of the range of an 8-bit "
         "unsigned integer"},
        {R"({"Count": 4, "Where": {"X": 1.5}})",
         "[json.exception.type_error.302] number 1.5 is not an integer, as a 32-bit signed "
         "integer must be"},
        {R"({"Name": "attic", "Count": 5000000000})",
         "[json.exception.out_of_range.406] number 5000000000 is out of the range of a 32-bit "
         "signed integer"},
    };
    for (const Row& row : rows) {
        // All rows share one owner. Only the log is reset, since each row must leave the values as
        // they were; a stray write would show in the rows after it too.
        owner.log.clear();
        EXPECT_EQ(loaded(row.text), row.error) << row.text;
        EXPECT_EQ(owner.log, "") << row.text;
        EXPECT_EQ(owner.held(), untouched) << row.text;
    }
}

// The library cannot undo what a setter did: one that throws leaves the
// properties before it written, and those after it not.
TEST_F(LoadingAnOwner, ASetterThatThrowsStopsTheWritesAfterIt) {
    // All three values convert, so the failure comes while writing: Count is already set, Name
    // throws, and Level stays 5 instead of becoming 9.
    EXPECT_THROW(json::parse(R"({"Count": 4, "Name": "refused", "Level": 9})").get_to(owner),
                 std::invalid_argument);
    EXPECT_EQ(owner.log, "Count ");
    EXPECT_EQ(owner.held(), R"({"Count":4,"Level":5,"Name":"hall","Where":[1,2]})");
}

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
        // A new gauge for each pass, so the second cannot pass on a value left by the first.
        Gauge<T> gauge;
        try {
            const json value = json::parse(text);
            if (through_owner == 1) {
                json{{"Value", value}}.get_to(gauge);
            } else {
                value.get_to(gauge.Value);
            }
            // Writing the property back as JSON normalises the text: "1e2" taken by an integer
            // comes back as "100", and "-3" taken by a float as "-3.0".
            results[through_owner] = json(gauge.Value).dump();
        } catch (const json::exception& error) {
            results[through_owner] = error.what();
        }
    }
    // Where the two ways differ, the joined text matches no expected value, so the assertion fails
    // and shows both results.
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
        // `digits` leaves out the sign bit, so int8_t has 7 and needs the 1 added to give "int8",
        // while uint8_t has 8 already.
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
        // Widening to 64 bits before adding keeps the sum from overflowing: int8_t gives 128, and
        // int64_t gives 9223372036854775808, which still fits unsigned.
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
        // Widened first for the same reason as above: int8_t gives -129.
        return std::to_string(static_cast<std::int64_t>(std::numeric_limits<T>::min()) - 1);
    } else {
        return "-1e19";  // "-9223372036854775809" would be parsed as the double -2^63
    }
}

TYPED_TEST(IntegerProperty, TakesANumberOnlyWhereItFitsExactly) {
    using T = TypeParam;
    constexpr bool is_signed = std::numeric_limits<T>::is_signed;
    const int bits = std::numeric_limits<T>::digits + (is_signed ? 1 : 0);
    // "an" goes with 8 alone of the widths tested: "an 8-bit", but "a 16-bit".
    const std::string type = std::string(bits == 8 ? "an " : "a ") + std::to_string(bits) +
                             (is_signed ? "-bit signed integer" : "-bit unsigned integer");
    const std::string max = std::to_string(std::numeric_limits<T>::max());
    const std::string min = std::to_string(std::numeric_limits<T>::min());
    const std::string out_of_range = "[json.exception.out_of_range.406] number ";

    EXPECT_EQ(taken<T>(max), max);
    EXPECT_EQ(taken<T>(min), min);
    // Both texts parse as doubles; they are accepted because their values are whole.
    EXPECT_EQ(taken<T>("3.0"), "3");
    EXPECT_EQ(taken<T>("1e2"), "100");
    // The message quotes the number as the library dumps it, not as it was written: for uint64_t
    // the text parses as a double and is shown as 1.8446744073709552e+19.
    EXPECT_EQ(taken<T>(above_max<T>()), out_of_range + json::parse(above_max<T>()).dump() +
                                            " is out of the range of " + type);
    const char* const below =
        is_signed ? " is out of the range of " : " is negative, out of the range of ";
    EXPECT_EQ(taken<T>(below_min<T>()),
              out_of_range + json::parse(below_min<T>()).dump() + below + type);
    // Uses the minimum because it is exact as a double at every width, -2^63 included. The 64-bit
    // maxima are not: they would round up to 2^63 or 2^64, one past the end.
    EXPECT_EQ(taken<T>(min + ".0"), min);
    // For 64-bit types this double is exactly 2^63 or 2^64, the value the maximum itself rounds
    // to, so a bound compared with `<=` in double would wrongly let it in.
    EXPECT_EQ(taken<T>(above_max<T>() + ".0"), out_of_range +
                                                   json::parse(above_max<T>() + ".0").dump() +
                                                   " is out of the range of " + type);
    EXPECT_EQ(taken<T>("1e30"), out_of_range + "1e+30 is out of the range of " + type);
    EXPECT_EQ(taken<T>("2.5"), "[json.exception.type_error.302] number 2.5 is not an integer, as " +
                                   type + " must be");
    // A fraction is reported before the sign: even an unsigned type says "not an integer" here,
    // not "negative".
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
    // 2^24 + 1 lies halfway between two floats and rounds to the even one, 16777216. Unlike the
    // integers, a float property accepts such rounding.
    EXPECT_EQ(taken<float>("16777217"), "16777216.0");
    EXPECT_EQ(taken<double>("18446744073709551615"), "1.8446744073709552e+19");
    EXPECT_EQ(taken<float>("3.4e38"), "3.3999999521443642e+38");
    // Beyond the largest float the number is refused rather than turned into infinity; the same
    // text fits a double below.
    EXPECT_EQ(taken<float>("1e300"),
              "[json.exception.out_of_range.406] number 1e+300 is out of the range of a float");
    EXPECT_EQ(taken<float>("-1e300"),
              "[json.exception.out_of_range.406] number -1e+300 is out of the range of a float");
    EXPECT_EQ(taken<double>("1e300"), "1e+300");
    EXPECT_EQ(taken<bool>("true"), "true");
    // bool is arithmetic in C++, but it takes only JSON's true and false, so even 1 is a type
    // error.
    EXPECT_EQ(taken<bool>("1"),
              "[json.exception.type_error.302] type must be boolean, but is number");
}

}  // namespace
