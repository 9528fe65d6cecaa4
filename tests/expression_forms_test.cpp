// A property works wherever its value does. Each form is evaluated on
// properties of every readable kind and on plain variables of the value
// type, the oracle: the results must agree, and the accessor calls must be
// the ones a compiler-supported property makes, in the same order.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <complex>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Every accessor call, as "<property> <get|set>", in order.
std::vector<std::string> calls;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

// A value property that reports its calls.
template <typename T>
class Logged : public valdoran::Property<T> {
public:
    using valdoran::Property<T>::operator=;
    explicit Logged(const char* name) : my_name(name) {}

    [[nodiscard]] T get() const override {
        calls.push_back(std::string(my_name) + " get");
        return valdoran::Property<T>::get();
    }
    T set(const T& value) override {
        calls.push_back(std::string(my_name) + " set");
        return valdoran::Property<T>::set(value);
    }

private:
    const char* my_name;
};

// One property of every readable kind over the same value, of both families
// of accessor properties.
template <typename T>
class Holder {
    [[nodiscard]] T read() const {
        calls.push_back(std::string(my_name) + " get");
        return my_value;
    }
    T write(const T& value) {
        calls.push_back(std::string(my_name) + " set");
        my_value = value;
        return my_value;
    }

public:
    Holder(const char* name, T value) : my_name(name), my_value(value), Value(name) {
        Value.set(value);
        calls.clear();
    }

    const char* my_name;
    T my_value;
    valdoran::ROProperty<T, Holder, &Holder::read> RO{this};
    valdoran::RWProperty<T, Holder, &Holder::read, &Holder::write> RW{this};
    VALDORAN_RO(Holder, EmbeddedRO, read);
    VALDORAN_RW(Holder, EmbeddedRW, read, write);
    Logged<T> Value;
};

// Runs `form` on the property `kind` of two holders E and E2 made from `e`
// and `e2`: its value and its accessor calls must be the oracle's, and so
// must the values held afterwards, where `after` gives them.
template <typename T, typename Form, typename Kind, typename Expected>
void check_kind(const char* text, const char* kind_name, Kind kind, const T& e, const T& e2,
                Form form, const Expected& expected, const std::string& expected_calls,
                const std::pair<T, T>* after = nullptr) {
    Holder<T> first("E", e);
    Holder<T> second("E2", e2);
    calls.clear();
    EXPECT_EQ(form(first.*kind, second.*kind), expected) << text << " on " << kind_name;
    EXPECT_EQ(joined(calls), expected_calls) << text << " on " << kind_name;
    if (after != nullptr) {
        EXPECT_EQ((first.*kind).get(), after->first) << text << " on " << kind_name << ": E";
        EXPECT_EQ((second.*kind).get(), after->second) << text << " on " << kind_name << ": E2";
    }
}

template <typename T, typename Form, typename Oracle>
void check_reads(const char* text, const T& e, const T& e2, Form form, Oracle oracle,
                 const std::string& expected_calls) {
    T x = e;
    T y = e2;
    const auto expected = oracle(x, y);
    check_kind(text, "ROProperty", &Holder<T>::RO, e, e2, form, expected, expected_calls);
    check_kind(text, "RWProperty", &Holder<T>::RW, e, e2, form, expected, expected_calls);
    check_kind(text, "EmbeddedROProperty", &Holder<T>::EmbeddedRO, e, e2, form, expected,
               expected_calls);
    check_kind(text, "EmbeddedRWProperty", &Holder<T>::EmbeddedRW, e, e2, form, expected,
               expected_calls);
    check_kind(text, "Property", &Holder<T>::Value, e, e2, form, expected, expected_calls);
}

// A read-only property takes no write: writes are checked on the others.
template <typename T, typename Form>
void check_writes(const char* text, const T& e, const T& e2, Form form,
                  const std::string& expected_calls) {
    std::pair<T, T> after{e, e2};
    const auto expected = form(after.first, after.second);
    check_kind(text, "RWProperty", &Holder<T>::RW, e, e2, form, expected, expected_calls, &after);
    check_kind(text, "EmbeddedRWProperty", &Holder<T>::EmbeddedRW, e, e2, form, expected,
               expected_calls, &after);
    check_kind(text, "Property", &Holder<T>::Value, e, e2, form, expected, expected_calls, &after);
}

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the form is written once, as text and as code.
#define READS_AS(e, e2, expression, oracle_expression, expected_calls)                         \
    check_reads(                                                                               \
        #expression, e, e2,                                                                    \
        []([[maybe_unused]] auto& E, [[maybe_unused]] auto& E2) { return expression; },        \
        []([[maybe_unused]] auto& E, [[maybe_unused]] auto& E2) { return oracle_expression; }, \
        expected_calls)
#define READS(e, e2, expression, expected_calls) \
    READS_AS(e, e2, expression, expression, expected_calls)
#define WRITES(e, e2, expression, expected_calls)                             \
    do {                                                                      \
        auto form = []([[maybe_unused]] auto& E, [[maybe_unused]] auto& E2) { \
            return expression;                                                \
        };                                                                    \
        check_writes(#expression, e, e2, form, expected_calls);               \
    } while (false)
// NOLINTEND(cppcoreguidelines-macro-usage)

const std::string ada = "Ada Lovelace, a name too long for the small-string buffer";
const std::string bob = "Bob";

TEST(ExpressionForms, Strings) {
    READS(ada, bob, E + "!", "E get");
    READS(ada, bob, "Dear " + E, "E get");
    READS(ada, bob, std::string("Dear ") + E, "E get");
    READS(ada, bob, E <= E2, "E get, E2 get");
    READS(ada, bob, E > E2, "E get, E2 get");
    READS(ada, bob, E >= "Ada", "E get");
    READS(ada, bob, E + E2, "E get, E2 get");
    READS(ada, bob, E[0], "E get");
    READS_AS(ada, bob, E->size(), E.size(), "E get");
    READS_AS(ada, bob, E->substr(0, 3), E.substr(0, 3), "E get");
    READS_AS(ada, bob, E->find("Love"), E.find("Love"), "E get");
    READS(ada, bob, E == "Bob" || E2 == "Bob", "E get, E2 get");
    WRITES(ada, bob, E += "!", "E get, E set");
    WRITES(ada, bob, E += E2, "E2 get, E get, E set");
}

// One accessor property assigned from another of its type is one read and
// one write, as for a compiler-supported property; a value property
// assigned from another copies it, calling neither get nor set.
TEST(ExpressionForms, AssigningOnePropertyToAnother) {
    Holder<std::string> first("E", ada);
    Holder<std::string> second("E2", bob);
    calls.clear();
    EXPECT_EQ(first.RW = second.RW, bob);
    EXPECT_EQ(first.EmbeddedRW = second.EmbeddedRW, bob);
    EXPECT_EQ(joined(calls), "E2 get, E set, E2 get, E set");

    first.my_value = ada;
    calls.clear();
    first.EmbeddedRW = second.RW;  // two types: read one, write the other
    EXPECT_EQ(first.my_value, bob);
    EXPECT_EQ(joined(calls), "E2 get, E set");

    calls.clear();
    first.Value = second.Value;
    EXPECT_EQ(joined(calls), "");
    EXPECT_EQ(first.Value.get(), bob);
}

TEST(ExpressionForms, ComplexNumbers) {
    using complex = std::complex<double>;
    const complex z{1.5, -2.0};
    const complex w{0.5, 4.0};
    READS(z, w, E * 2.0, "E get");
    READS(z, w, 2.0 * E, "E get");
    READS(z, w, E + E2, "E get, E2 get");
    READS(z, w, E - E2, "E get, E2 get");
    READS(z, w, -E, "E get");
    READS(z, w, +E, "E get");
    READS(z, w, E / E2 == E2, "E get, E2 get, E2 get");
    WRITES(z, w, E += E2, "E2 get, E get, E set");
    WRITES(z, w, E *= 2.0, "E get, E set");
}

TEST(ExpressionForms, Durations) {
    const std::chrono::seconds timeout = 30s;
    const std::chrono::seconds step = 4s;
    READS(timeout, step, E + 1s, "E get");
    READS(timeout, step, 1s + E, "E get");
    READS(timeout, step, E - E2, "E get, E2 get");
    READS(timeout, step, E * 2, "E get");
    READS(timeout, step, E % E2, "E get, E2 get");
    READS(timeout, step, -E, "E get");
    READS_AS(timeout, step, E->count(), E.count(), "E get");
    READS(timeout, step, E > 10s, "E get");
    WRITES(timeout, step, E += 1s, "E get, E set");
    WRITES(timeout, step, ++E, "E get, E set");
    WRITES(timeout, step, E--, "E get, E set");

    // A class's own `+=` is not `a = a + b` converted back: duration<float>
    // adds a float count of seconds, where `d + 1ms` adds float milliseconds.
    const std::chrono::duration<float> span{1.7F};
    ASSERT_NE(std::chrono::duration<float>(span + 1ms), [&] {
        auto own = span;
        own += 1ms;
        return own;
    }()) << "the two ways must differ here for the case to tell them apart";
    WRITES(span, span, E += 1ms, "E get, E set");
    WRITES(span, span, E -= 7ms, "E get, E set");
    WRITES(span, span, E *= 2.0F, "E get, E set");
}

TEST(ExpressionForms, Containers) {
    const std::vector<int> items{4, 5, 6};
    const std::vector<int> none;
    READS(items, none, E[1], "E get");
    READS_AS(items, none, E->empty(), E.empty(), "E get");
    READS_AS(items, none, E2->size(), E2.size(), "E2 get");
    READS(items, none, E == E2, "E get, E2 get");
}

TEST(ExpressionForms, Optionals) {
    const std::optional<int> some = 7;
    const std::optional<int> nothing;
    READS(some, nothing, *E, "E get");
    READS(some, nothing, static_cast<bool>(E), "E get");
    READS(some, nothing, !E2, "E2 get");
    READS(some, nothing, E && !E2, "E get, E2 get");
    READS(some, nothing, E ? 1 : 0, "E get");
    READS(some, nothing, E == 7, "E get");
    READS_AS(some, nothing, E->value_or(0), E.value_or(0), "E get");
}

enum class Colour { red = 1, green = 2 };

// A class read by copy may still be converted explicitly to an enumeration.
struct Paint {
    int code = 0;
    explicit operator Colour() const { return static_cast<Colour>(code); }
    bool operator==(const Paint& other) const { return code == other.code; }
};

TEST(ExpressionForms, ScopedEnums) {
    READS(Colour::green, Colour::red, static_cast<int>(E), "E get");
    READS((Paint{2}), (Paint{1}), static_cast<Colour>(E), "E get");
    READS(Colour::green, Colour::red, E == Colour::green, "E get");
    READS(Colour::green, Colour::red, E != E2, "E get, E2 get");
}

struct Vec2 {
    int x = 0;
    int y = 0;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
    Vec2& operator+=(const Vec2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
};

// An aggregate that is no container keeps the names of its members through
// `->`, those that a container's views have included.
struct Span {
    int begin = 0;
    int end = 0;
    int data = 0;
    bool operator==(const Span& other) const {
        return begin == other.begin && end == other.end && data == other.data;
    }
};

TEST(ExpressionForms, AggregatesWithMembersNamedLikeViews) {
    READS_AS((Span{1, 4, 7}), (Span{}), E->end - E->begin + E->data, E.end - E.begin + E.data,
             "E get, E get, E get");
}

TEST(ExpressionForms, StructsWithMemberOperators) {
    const Vec2 pos{1, 2};
    const Vec2 step{10, 20};
    READS(pos, step, -E, "E get");
    READS(pos, step, E + E2, "E get, E2 get");
    READS(pos, step, E + (Vec2{3, 4}), "E get");
    READS_AS(pos, step, E->x + E->y, E.x + E.y, "E get, E get");
    WRITES(pos, step, (E += {1, 2}), "E get, E set");
    WRITES(pos, step, E += E2, "E2 get, E get, E set");
}

// Operators of classes that convert to nothing the built-in operators take,
// so that only the property's own operators can reach them.
TEST(ExpressionForms, Bitsets) {
    const std::bitset<8> low{0b0000'1111};
    const std::bitset<8> mixed{0b0101'0101};
    READS(low, mixed, E & E2, "E get, E2 get");
    READS(low, mixed, E | E2, "E get, E2 get");
    READS(low, mixed, E ^ E2, "E get, E2 get");
    READS(low, mixed, std::bitset<8>{1} ^ E, "E get");
    READS(low, mixed, ~E, "E get");
    READS(low, mixed, E << std::size_t{2}, "E get");
    READS(low, mixed, E >> std::size_t{2}, "E get");
    READS(low, mixed, E != E2, "E get, E2 get");
    WRITES(low, mixed, E ^= E2, "E2 get, E get, E set");
    WRITES(low, mixed, E <<= std::size_t{1}, "E get, E set");
}

// Three-valued logic: `!unknown` is unknown, so no conversion to bool can
// stand in for the class's own `!`.
struct Tribool {
    int state = 0;  // 0 false, 1 true, 2 unknown
    Tribool operator!() const { return {state == 2 ? 2 : 1 - state}; }
    bool operator==(const Tribool& other) const { return state == other.state; }
};

TEST(ExpressionForms, ClassesWithTheirOwnNot) {
    READS((Tribool{2}), (Tribool{1}), !E, "E get");
    READS((Tribool{2}), (Tribool{1}), (!E2).state, "E2 get");
}

// A level whose `+=` stops at 100 where its `+` does not: `E += v` must be
// the class's own `+=`, not `E = E + v`, for any operand.
struct Level {
    int value = 0;
    Level& operator+=(int amount) {
        value = std::min(value + amount, 100);
        return *this;
    }
    friend Level operator+(Level level, int amount) {
        level.value += amount;
        return level;
    }
    bool operator==(const Level& other) const { return value == other.value; }
};

TEST(ExpressionForms, ClassesWithTheirOwnCompoundAssignment) {
    READS((Level{90}), (Level{0}), (E + 20).value, "E get");
    WRITES((Level{90}), (Level{0}), E += 20, "E get, E set");
    WRITES((Level{90}), (Level{0}), E2 += 120, "E2 get, E2 set");
}

TEST(ExpressionForms, Integers) {
    READS(42, 5, E % 5, "E get");
    READS(42, 5, E << 2, "E get");
    READS(42, 5, 1 << E2, "E2 get");
    READS(42, 5, 100 >> E2, "E2 get");
    READS(42, 5, E ^ E2, "E get, E2 get");
    READS(42, 5, ~E, "E get");
    READS(42, 5, !E, "E get");
    READS(42, 5, E && E2 > 4, "E get, E2 get");
    READS(42, 5, static_cast<double>(E) / 4, "E get");
    // The value of an assignment is what the setter returned: no read.
    WRITES(42, 5, E = 7, "E set");
    WRITES(42, 5, E = E2 = 4, "E2 set, E set");
    WRITES(42, 5, E -= E2, "E2 get, E get, E set");
    WRITES(42, 5, E <<= 1, "E get, E set");
    WRITES(42, 5, ++E, "E get, E set");
    WRITES(42, 5, E++, "E get, E set");
}

TEST(ExpressionForms, ValueOfAnAssignmentUsedAsAValue) {
    Holder<int> holder("E", 1);
    const int x = (holder.RW = 7);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(joined(calls), "E set");
}

TEST(ExpressionForms, RawPointersReachThePointee) {
    int cells[3] = {1, 2, 3};
    Vec2 target{5, 6};
    Holder<int*> holder("E", cells);
    Holder<Vec2*> pointer("E", &target);
    calls.clear();
    *holder.RW = 10;
    holder.RO[2] = 30;
    EXPECT_EQ(*holder.Value, 10);
    EXPECT_EQ(cells[0], 10);
    EXPECT_EQ(cells[2], 30);
    pointer.RO->x = 50;  // get()->x: the pointee, not a copy
    EXPECT_EQ(target.x, 50);
    EXPECT_EQ(joined(calls), "E get, E get, E get, E get");
}

TEST(ExpressionForms, StreamsWriteTheValue) {
    Holder<std::string> holder("E", ada);
    std::ostringstream out;
    out << holder.RO << '|' << holder.RW << '|' << holder.Value;
    EXPECT_EQ(out.str(), ada + '|' + ada + '|' + ada);
    EXPECT_EQ(joined(calls), "E get, E get, E get");
}

}  // namespace
