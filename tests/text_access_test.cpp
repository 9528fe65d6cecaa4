// The text forms of every kind of value type: what write_text takes and
// read_text gives, exactly, whatever the global locale; that what read_text
// gives write_text takes back to the same bits; and that a refused text
// leaves the value as it was.

#include "valdoran/text_access.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "valdoran/properties.hpp"

// The value types, with operators of external linkage: some are only
// asked for, never called.
namespace text_types {

// A scoped enum with no operators: its number.
enum class Colour : std::uint8_t { red, green, blue };

// An unscoped enum with a fixed type and no operators: its number, though
// it converts to the `int` that the standard's `<<` takes.
enum Speed : int { slow = 1, fast = 9 };

// An unscoped enum whose only `>>` is its own: it has a `<<` only through
// `int`, so it is a number both ways, not a name read and a number written.
enum Gear : int { neutral, first, second };
std::istream& operator>>(std::istream& in, Gear& gear) {
    std::string name;
    in >> name;
    gear = name == "second" ? second : (name == "first" ? first : neutral);
    return in;
}

// An unscoped enum without a fixed type, whose values are only those in the
// range of its enumerators: no text.
enum Mode { off, on, automatic };

// An enum with a `<<` and a `>>` of its own: its names.
enum class Level { low, high };
std::ostream& operator<<(std::ostream& out, Level level) {
    return out << (level == Level::high ? "high" : "low");
}
std::istream& operator>>(std::istream& in, Level& level) {
    std::string name;
    if (in >> name) {
        if (name == "high" || name == "low") {
            level = name == "high" ? Level::high : Level::low;
        } else {
            in.setstate(std::ios_base::failbit);
        }
    }
    return in;
}

// An enum whose operators are templates as general as a question of what
// it has can ask: they are its own all the same.
enum class Shade { light, dark };
template <typename Stream, typename E, typename = std::enable_if_t<std::is_same_v<E, Shade>>>
Stream& operator<<(Stream& out, const E& shade) {
    return out << (shade == Shade::dark ? "dark" : "light");
}
template <typename Stream, typename E, typename = std::enable_if_t<std::is_same_v<E, Shade>>>
Stream& operator>>(Stream& in, E& shade) {
    std::string name;
    in >> name;
    shade = name == "dark" ? Shade::dark : Shade::light;
    return in;
}

// A class type with its own operators, which write numbers that a global
// locale would give a decimal comma.
struct Point {
    double x = 0;
    double y = 0;
};
std::ostream& operator<<(std::ostream& out, const Point& p) { return out << p.x << ' ' << p.y; }
std::istream& operator>>(std::istream& in, Point& p) { return in >> p.x >> p.y; }

// One operator without the other: no text either way.
struct Shown {
    int value = 1;
};
std::ostream& operator<<(std::ostream& out, const Shown& shown) { return out << shown.value; }

struct Parsed {
    int value = 1;
};
std::istream& operator>>(std::istream& in, Parsed& parsed) { return in >> parsed.value; }

// A type's own `<<` that fails gives no text, and leaves the one there.
struct Failing {
    int value = 0;
};
std::ostream& operator<<(std::ostream& out, const Failing&) {
    out.setstate(std::ios_base::failbit);
    return out;
}
std::istream& operator>>(std::istream& in, Failing& failing) { return in >> failing.value; }

}  // namespace text_types

namespace {

using valdoran::access_status;
using namespace text_types;

// A decimal comma and a point between thousands, as many locales have:
// a facet of the test's own, so that no installed locale is needed.
class CommaDecimal final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The global locale for a test, and the one before it back after it.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale) : my_before(std::locale::global(locale)) {}
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;
    ~GlobalLocale() { std::locale::global(my_before); }

private:
    std::locale my_before;
};

std::locale comma_decimal() { return {std::locale::classic(), new CommaDecimal}; }

// Every kind of value type, each with a value of its own to show what a
// refused text left.
class Values {
    std::int32_t number() const { return my_number; }
    void set_number(std::int32_t value) { my_number = value; }
    std::int32_t my_number = -32;

public:
    valdoran::Property<bool> Flag{true};
    valdoran::Property<char> Letter{'q'};
    valdoran::Property<std::int8_t> Small{-8};
    valdoran::Property<std::uint8_t> Byte{8};
    valdoran::Property<std::int16_t> Short{-16};
    valdoran::Property<std::uint16_t> UShort{16};
    VALDORAN_RW(Values, Int, number, set_number);
    valdoran::Property<std::uint32_t> UInt{32};
    valdoran::Property<std::int64_t> Long{-64};
    valdoran::Property<std::uint64_t> ULong{64};
    valdoran::Property<std::size_t> Size{7};
    valdoran::Property<float> Float{0.25F};
    valdoran::Property<double> Double{0.5};
    valdoran::Property<long double> LongDouble{0.125L};
    valdoran::Property<std::string> Text{"initial"};
    valdoran::Property<Colour> Hue{Colour::green};
    valdoran::Property<Speed> Pace{fast};
    valdoran::Property<Gear> Drive{first};
    valdoran::Property<Mode> Setting{automatic};
    valdoran::Property<Level> Grade{Level::low};
    valdoran::Property<Shade> Tone{Shade::light};
    valdoran::Property<Point> Where{Point{1.5, -2}};
    valdoran::Property<std::chrono::milliseconds> Delay{std::chrono::milliseconds{250}};
    valdoran::Property<std::chrono::duration<double>> Seconds{std::chrono::duration<double>{1.5}};
    valdoran::Property<std::optional<int>> Limit{3};
    valdoran::Property<std::optional<std::string>> Alias{"x"};
    valdoran::Property<std::vector<int>> Marks{std::vector<int>{1}};
    valdoran::Property<Shown> Out;
    valdoran::Property<Parsed> In;
    valdoran::Property<std::string_view> View{"view"};
    valdoran::Property<char32_t> Wide{U'w'};
    VALDORAN_DESCRIBE(Values, Flag, Letter, Small, Byte, Short, UShort, Int, UInt, Long, ULong,
                      Size, Float, Double, LongDouble, Text, Hue, Pace, Drive, Setting, Grade, Tone,
                      Where, Delay, Seconds, Limit, Alias, Marks, Out, In, View, Wide);
};

struct TextCase {
    const char* name;
    std::string text;
    access_status written;
    std::string read;  // what read_text gives after the write
};

constexpr access_status ok = access_status::ok;
constexpr access_status bad = access_status::bad_value;

// Long double's own texts, where it has the x87's 64 digits.
constexpr bool extended_long_double = std::numeric_limits<long double>::digits == 64;

std::vector<TextCase> text_cases() {
    std::vector<TextCase> cases = {
        {"Flag", "false", ok, "false"},
        {"Flag", "0", ok, "false"},
        {"Flag", "1", ok, "true"},
        {"Flag", " false\r\n", ok, "false"},
        {"Flag", "True", bad, "true"},
        {"Flag", "yes", bad, "true"},
        {"Flag", "2", bad, "true"},
        {"Flag", "t", bad, "true"},
        {"Flag", "falsey", bad, "true"},
        {"Flag", "", bad, "true"},

        {"Letter", "x", ok, "x"},
        {"Letter", " ", ok, " "},  // a char is taken as it is
        {"Letter", "\xc8", ok, "\xc8"},
        {"Letter", " x", bad, "q"},
        {"Letter", "xy", bad, "q"},
        {"Letter", "", bad, "q"},

        {"Small", "5", ok, "5"},
        {"Small", "-128", ok, "-128"},
        {"Small", "127", ok, "127"},
        {"Small", " -7\t", ok, "-7"},
        {"Small", "+7", ok, "7"},
        {"Small", "128", bad, "-8"},
        {"Small", "-129", bad, "-8"},
        {"Small", "a", bad, "-8"},
        {"Byte", "200", ok, "200"},
        {"Byte", "255", ok, "255"},
        {"Byte", "0", ok, "0"},
        {"Byte", "256", bad, "8"},
        {"Byte", "-1", bad, "8"},
        {"Byte", "-0", bad, "8"},
        {"Short", "-32768", ok, "-32768"},
        {"Short", "32767", ok, "32767"},
        {"Short", "32768", bad, "-16"},
        {"Short", "-32769", bad, "-16"},
        {"UShort", "65535", ok, "65535"},
        {"UShort", "65536", bad, "16"},
        {"UShort", "-1", bad, "16"},
        {"Int", "2147483647", ok, "2147483647"},
        {"Int", "-2147483648", ok, "-2147483648"},
        {"Int", "007", ok, "7"},
        {"Int", " \t\r\n\v\f42\r\n", ok, "42"},
        {"Int", "2147483648", bad, "-32"},
        {"Int", "-2147483649", bad, "-32"},
        {"Int", "1.5", bad, "-32"},
        {"Int", "1,234", bad, "-32"},
        {"Int", "1.234.567", bad, "-32"},
        {"Int", "1e3", bad, "-32"},
        {"Int", "0x10", bad, "-32"},
        {"Int", "+-1", bad, "-32"},
        {"Int", "++1", bad, "-32"},
        {"Int", "+", bad, "-32"},
        {"Int", "-", bad, "-32"},
        {"Int", "80 80", bad, "-32"},
        {"Int", "8080x", bad, "-32"},
        {"Int", "", bad, "-32"},
        {"Int", "   ", bad, "-32"},
        {"UInt", "4294967295", ok, "4294967295"},
        {"UInt", "+1", ok, "1"},
        {"UInt", "4294967296", bad, "32"},
        {"UInt", "-1", bad, "32"},
        {"UInt", "-4294967295", bad, "32"},
        {"Long", "9223372036854775807", ok, "9223372036854775807"},
        {"Long", "-9223372036854775808", ok, "-9223372036854775808"},
        {"Long", "9223372036854775808", bad, "-64"},
        {"ULong", "18446744073709551615", ok, "18446744073709551615"},
        {"ULong", "18446744073709551616", bad, "64"},
        {"ULong", "-1", bad, "64"},
        {"Size", "12", ok, "12"},
        {"Size", "-1", bad, "7"},

        {"Float", "0.1", ok, "0.1"},
        {"Float", "3.4028235e38", ok, "3.4028235e+38"},
        {"Float", "1.17549435e-38", ok, "1.1754944e-38"},
        {"Float", "1e-45", ok, "1e-45"},
        {"Float", "16777216", ok, "16777216"},
        {"Float", "1e10", ok, "1e+10"},
        {"Float", ".5", ok, "0.5"},
        {"Float", "5.", ok, "5"},
        {"Float", "inf", ok, "inf"},
        {"Float", "-INF", ok, "-inf"},
        {"Float", "Infinity", ok, "inf"},
        {"Float", "nan", ok, "nan"},
        {"Float", "-nan", ok, "-nan"},
        {"Float", "NAN(123)", ok, "nan"},
        {"Float", "1e39", bad, "0.25"},
        {"Float", "1e-46", bad, "0.25"},
        {"Float", "1,5", bad, "0.25"},
        {"Float", "0x1p3", bad, "0.25"},
        {"Float", "1e", bad, "0.25"},
        {"Float", "1e+", bad, "0.25"},
        {"Float", "infinit", bad, "0.25"},
        {"Float", "nan(", bad, "0.25"},
        {"Double", "0.1", ok, "0.1"},
        {"Double", "1.234", ok, "1.234"},
        {"Double", "+1.5", ok, "1.5"},
        {"Double", "1.5e-3", ok, "0.0015"},
        {"Double", "0.0001", ok, "1e-04"},
        {"Double", "1000000", ok, "1e+06"},
        {"Double", "10000", ok, "10000"},
        {"Double", "123456789012", ok, "123456789012"},
        {"Double", "1e22", ok, "1e+22"},
        {"Double", "-0", ok, "-0"},
        {"Double", "1.7976931348623157e308", ok, "1.7976931348623157e+308"},
        {"Double", "2.2250738585072014e-308", ok, "2.2250738585072014e-308"},
        {"Double", "4.9e-324", ok, "5e-324"},
        {"Double", "\t2.25 \r\n", ok, "2.25"},
        {"Double", "2e-324", bad, "0.5"},
        {"Double", "1e400", bad, "0.5"},
        {"Double", "1 2", bad, "0.5"},
        {"Double", "1.2.3", bad, "0.5"},
        {"Double", "+-1", bad, "0.5"},
        {"Double", "1,5", bad, "0.5"},
        {"Double", "", bad, "0.5"},
        {"LongDouble", "0.1", ok, "0.1"},
        {"LongDouble", "-inf", ok, "-inf"},
        {"LongDouble", "nan", ok, "nan"},
        {"LongDouble", " 2.5 ", ok, "2.5"},
        {"LongDouble", "1,5", bad, "0.125"},
        {"LongDouble", "0x1p3", bad, "0.125"},

        {"Text", "  two words ", ok, "  two words "},
        {"Text", "a=b\tc\r", ok, "a=b\tc\r"},
        {"Text", "", ok, ""},

        {"Hue", "2", ok, "2"},
        {"Hue", "255", ok, "255"},
        {"Hue", " 0 ", ok, "0"},
        {"Hue", "256", bad, "1"},
        {"Hue", "-1", bad, "1"},
        {"Hue", "blue", bad, "1"},
        {"Pace", "1", ok, "1"},
        {"Pace", "-3", ok, "-3"},
        {"Pace", "fast", bad, "9"},
        {"Drive", "2", ok, "2"},
        {"Drive", "second", bad, "1"},
        {"Grade", "high", ok, "high"},
        {"Grade", " high\n", ok, "high"},
        {"Grade", "1", bad, "low"},
        {"Grade", "high low", bad, "low"},
        {"Tone", "dark", ok, "dark"},
        {"Tone", "1", ok, "light"},
        {"Where", "3 4", ok, "3 4"},
        {"Where", " 0.5  -1.25\n", ok, "0.5 -1.25"},
        {"Where", "1", bad, "1.5 -2"},
        {"Where", "1 2 3", bad, "1.5 -2"},
        {"Where", "1,5 2", bad, "1.5 -2"},
        {"Delay", "100", ok, "100"},
        {"Delay", "-5", ok, "-5"},
        {"Delay", "1.5", bad, "250"},
        {"Delay", "100ms", bad, "250"},
        {"Seconds", "0.1", ok, "0.1"},
        {"Seconds", "inf", ok, "inf"},
        {"Seconds", "1s", bad, "1.5"},
        {"Limit", "", ok, ""},
        {"Limit", " \t", ok, ""},
        {"Limit", "7", ok, "7"},
        {"Limit", " 8 ", ok, "8"},
        {"Limit", "x", bad, "3"},
        {"Limit", "99999999999", bad, "3"},
    };
    if (extended_long_double) {
        cases.insert(cases.end(),
                     {
                         {"LongDouble", "1e-400", ok, "1e-400"},
                         {"LongDouble", "1e4000", ok, "1e+4000"},
                         {"LongDouble", "1.0000000000000000001", ok, "1.0000000000000000001"},
                         {"LongDouble", "3.6e-4951", ok, "4e-4951"},
                         {"LongDouble", "1e5000", bad, "0.125"},
                         {"LongDouble", "1e-5000", bad, "0.125"},
                     });
    }
    // No text either way: the read is refused too, and leaves the text.
    for (const char* name : {"Setting", "Alias", "Marks", "Out", "In", "View", "Wide"}) {
        cases.push_back({name, "1", bad, "-"});
    }
    return cases;
}

// What a property of a fresh owner reads, after the case's write.
void expect_case(const TextCase& c) {
    Values values;
    EXPECT_EQ(valdoran::write_text(values, c.name, c.text), c.written)
        << c.name << " = '" << c.text << "'";
    std::string read = "-";
    const access_status expected_read = c.read == "-" ? bad : ok;
    EXPECT_EQ(valdoran::read_text(values, c.name, read), expected_read)
        << c.name << " after '" << c.text << "'";
    EXPECT_EQ(read, c.read) << c.name << " after '" << c.text << "'";
}

// The global locales a test runs under, none of which changes a text.
enum class Locale {
    classic,
    comma_facet,  // a decimal comma of the test's own, unnamed: the C locale stays "C"
    comma_named,  // an installed one, which the C library follows (tests/CMakeLists.txt)
};

const char* name_of(Locale locale) {
    return locale == Locale::classic       ? "Classic"
           : locale == Locale::comma_facet ? "CommaFacet"
                                           : "CommaNamed";
}

void PrintTo(Locale locale, std::ostream* out) { *out << name_of(locale); }

}  // namespace

// glibc's setlocale keeps the name of a locale of mixed categories, which
// a global C++ locale made of two is, in a buffer it never frees (argz):
// not the library's leak, and the same in every program that sets one.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(*-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }

namespace {

// A named locale with a decimal comma, where one is installed.
std::optional<std::locale> named_comma_locale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        try {
            return std::locale(name);
        } catch (const std::runtime_error&) {
        }
    }
    return std::nullopt;
}

class TextForms : public testing::TestWithParam<Locale> {
protected:
    void SetUp() override {
        if (GetParam() == Locale::comma_facet) {
            my_locale.emplace(comma_decimal());
        } else if (GetParam() == Locale::comma_named) {
            const std::optional<std::locale> named = named_comma_locale();
            if (!named) {
                GTEST_SKIP() << "no locale with a decimal comma is installed";
            }
            my_locale.emplace(*named);
            ASSERT_EQ(*std::localeconv()->decimal_point, ',');
        }
    }

private:
    std::optional<GlobalLocale> my_locale;
};

TEST_P(TextForms, EachValueTypeReadsAndWritesItsOwnText) {
    for (const TextCase& c : text_cases()) {
        expect_case(c);
    }
}

// The meaningful bytes of a value: a long double of the x87 has 80 bits of
// its 16 bytes.
constexpr std::size_t long_double_bytes = extended_long_double ? 10 : sizeof(long double);
template <typename V>
constexpr std::size_t meaningful_bytes_v = std::is_same_v<V, long double> ? long_double_bytes
                                                                          : sizeof(V);

template <typename V>
V from_bits(std::mt19937_64& random) {
    std::array<unsigned char, sizeof(V)> bytes{};
    const std::uint64_t low = random();
    std::memcpy(bytes.data(), &low, sizeof(V) < 8 ? sizeof(V) : 8);
    if constexpr (meaningful_bytes_v<V> == 10) {
        // The sign and exponent, and the integer bit that the x87 requires
        // to be set unless the exponent is zero.
        const auto high = static_cast<std::uint16_t>(random());
        std::memcpy(bytes.data() + 8, &high, 2);
        const bool normal = (high & 0x7fffU) != 0;
        bytes[7] = static_cast<unsigned char>(normal ? (bytes[7] | 0x80U) : (bytes[7] & 0x7fU));
    }
    V value{};
    std::memcpy(&value, bytes.data(), sizeof(V));
    return value;
}

struct Numbers {
    valdoran::Property<float> Float;
    valdoran::Property<double> Double;
    valdoran::Property<long double> LongDouble;
    VALDORAN_DESCRIBE(Numbers, Float, Double, LongDouble);
};

template <typename V>
valdoran::Property<V>& number_of(Numbers& numbers) {
    if constexpr (std::is_same_v<V, float>) {
        return numbers.Float;
    } else if constexpr (std::is_same_v<V, double>) {
        return numbers.Double;
    } else {
        return numbers.LongDouble;
    }
}

// Reads `value` as text and writes the text back: the same bits, or for a
// NaN a NaN of the same sign.
template <typename V>
void expect_round_trip(std::string_view name, V value) {
    Numbers from;
    number_of<V>(from) = value;
    std::string text;
    ASSERT_EQ(valdoran::read_text(from, name, text), ok);
    Numbers to;
    ASSERT_EQ(valdoran::write_text(to, name, text), ok) << text;
    const V back = number_of<V>(to).get();
    if (value != value) {
        EXPECT_TRUE(back != back) << text;
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
    } else {
        EXPECT_EQ(std::memcmp(&back, &value, meaningful_bytes_v<V>), 0) << text;
    }
}

template <typename V>
void expect_round_trips(std::string_view name) {
    using limits = std::numeric_limits<V>;
    for (const V value :
         {V(0), -V(0), V(1) / 3, limits::min(), limits::max(), limits::lowest(),
          limits::denorm_min(), -limits::denorm_min(), limits::epsilon(), limits::infinity(),
          -limits::infinity(), limits::quiet_NaN(), -limits::quiet_NaN()}) {
        expect_round_trip(name, value);
    }
    std::mt19937_64 random(20240611);  // fixed, so that a failure repeats
    for (int i = 0; i < 2000; ++i) {
        expect_round_trip(name, from_bits<V>(random));
    }
}

TEST_P(TextForms, EveryFloatingPointValueReadsBackToItsBits) {
    expect_round_trips<float>("Float");
    expect_round_trips<double>("Double");
    expect_round_trips<long double>("LongDouble");
}

INSTANTIATE_TEST_SUITE_P(Locales, TextForms,
                         testing::Values(Locale::classic, Locale::comma_facet, Locale::comma_named),
                         [](const testing::TestParamInfo<Locale>& locale) {
                             return name_of(locale.param);
                         });

// The settings of a user's program, for the faults that the streams had.
struct Settings {
    valdoran::Property<double> Ratio{0.5};
    valdoran::Property<float> Scale{1.0F};
    valdoran::Property<long double> Precise{1.0L};
    valdoran::Property<int> Count{1234567};
    valdoran::Property<unsigned> Workers{4};
    valdoran::Property<std::size_t> Capacity{8};
    valdoran::Property<unsigned short> Port{80};
    valdoran::Property<std::uint8_t> Level{1};
    valdoran::Property<std::int8_t> Offset{-1};
    VALDORAN_DESCRIBE(Settings, Ratio, Scale, Precise, Count, Workers, Capacity, Port, Level,
                      Offset);
};

std::string text_of(const Settings& settings, std::string_view name) {
    std::string text;
    EXPECT_EQ(valdoran::read_text(settings, name, text), ok) << name;
    return text;
}

// Six significant digits lost the rest: 1/3 saved as 0.333333.
TEST(TextAccess, ReadTextWritesEveryDigitThatReadsBack) {
    Settings settings;
    settings.Ratio = 1.0 / 3;
    settings.Scale = 1.0F / 3;
    settings.Precise = 1.0L / 3;
    EXPECT_EQ(text_of(settings, "Ratio"), "0.3333333333333333");
    EXPECT_EQ(text_of(settings, "Scale"), "0.33333334");
    if (extended_long_double) {
        EXPECT_EQ(text_of(settings, "Precise"), "0.33333333333333333334");
    }
    Settings loaded;
    for (const char* name : {"Ratio", "Scale", "Precise"}) {
        EXPECT_EQ(valdoran::write_text(loaded, name, text_of(settings, name)), ok) << name;
    }
    EXPECT_EQ(loaded.Ratio.get(), 1.0 / 3);
    EXPECT_EQ(loaded.Scale.get(), 1.0F / 3);
    EXPECT_EQ(loaded.Precise.get(), 1.0L / 3);
}

// inf and nan were written and then refused; libc++'s streams refused the
// smallest normal values and every denormal too.
TEST(TextAccess, InfinitiesNaNsAndDenormalsAreWrittenAndTakenBack) {
    const struct {
        const char* name;
        long double value;
    } cases[] = {
        {"Ratio", std::numeric_limits<double>::infinity()},
        {"Ratio", -std::numeric_limits<double>::infinity()},
        {"Ratio", std::numeric_limits<double>::min()},
        {"Ratio", std::numeric_limits<double>::denorm_min()},
        {"Ratio", std::numeric_limits<double>::min() / 3},
        {"Scale", std::numeric_limits<float>::min()},
        {"Scale", std::numeric_limits<float>::denorm_min()},
        {"Precise", std::numeric_limits<long double>::min()},
        {"Precise", std::numeric_limits<long double>::denorm_min()},
    };
    for (const auto& c : cases) {
        Settings saved;
        saved.Ratio = static_cast<double>(c.value);
        saved.Scale = static_cast<float>(c.value);
        saved.Precise = c.value;
        Settings loaded;
        EXPECT_EQ(valdoran::write_text(loaded, c.name, text_of(saved, c.name)), ok)
            << c.name << " " << text_of(saved, c.name);
        EXPECT_EQ(text_of(loaded, c.name), text_of(saved, c.name));
    }
    Settings loaded;
    ASSERT_EQ(valdoran::write_text(loaded, "Ratio", "nan"), ok);
    EXPECT_TRUE(std::isnan(loaded.Ratio.get()));
    EXPECT_EQ(text_of(loaded, "Ratio"), "nan");
}

// A decimal comma in the global locale made "1.234" 1234, "0.5" a bad
// value, and wrote 1234567 as "1.234.567".
TEST(TextAccess, AGlobalLocaleChangesNoText) {
    const GlobalLocale comma(comma_decimal());
    Settings settings;
    EXPECT_EQ(text_of(settings, "Count"), "1234567");
    EXPECT_EQ(valdoran::write_text(settings, "Ratio", "1.234"), ok);
    EXPECT_EQ(settings.Ratio.get(), 1.234);
    EXPECT_EQ(valdoran::write_text(settings, "Ratio", "0.5"), ok);
    EXPECT_EQ(settings.Ratio.get(), 0.5);
    EXPECT_EQ(valdoran::write_text(settings, "Ratio", "0,25"), bad);
    EXPECT_EQ(valdoran::write_text(settings, "Count", "1.234"), bad);
    EXPECT_EQ(settings.Count.get(), 1234567);
}

// "-1" into an unsigned type was its largest value, "-4294967295" was 1.
TEST(TextAccess, NegativeTextIntoAnUnsignedTypeIsRefused) {
    for (const char* name : {"Workers", "Capacity", "Port"}) {
        for (const char* text : {"-1", "-4294967295", "-18446744073709551615"}) {
            Settings settings;
            const std::string before = text_of(settings, name);
            EXPECT_EQ(valdoran::write_text(settings, name, text), bad) << name << " " << text;
            EXPECT_EQ(text_of(settings, name), before) << name << " " << text;
        }
    }
}

// An 8-bit integer was a character: "5" was 53, "200" refused, and 200 read
// as the byte 0xc8.
TEST(TextAccess, EightBitIntegersAreNumbers) {
    Settings settings;
    EXPECT_EQ(valdoran::write_text(settings, "Level", "5"), ok);
    EXPECT_EQ(settings.Level.get(), 5);
    EXPECT_EQ(valdoran::write_text(settings, "Level", "200"), ok);
    EXPECT_EQ(settings.Level.get(), 200);
    EXPECT_EQ(text_of(settings, "Level"), "200");
    EXPECT_EQ(valdoran::write_text(settings, "Offset", "-100"), ok);
    EXPECT_EQ(settings.Offset.get(), -100);
    EXPECT_EQ(text_of(settings, "Offset"), "-100");
}

struct Failer {
    valdoran::Property<Failing> Value;
    VALDORAN_DESCRIBE(Failer, Value);
};

TEST(TextAccess, AFailedOutputOfItsOwnIsABadValue) {
    Failer failer;
    std::string text = "kept";
    EXPECT_EQ(valdoran::read_text(failer, "Value", text), bad);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(valdoran::write_text(failer, "Value", "5"), ok);
    EXPECT_EQ(failer.Value.get().value, 5);
}

}  // namespace
