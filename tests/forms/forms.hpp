// The rows of the forms table: every form of the README's expression table,
// and the other forms users write every day, each with the accessor calls
// the hand-written code makes, in order. A property works wherever its value
// does, so each form is written once over `E` and `E2` and runs on the
// properties of every kind and shape (tests/forms/holders.hpp) and on the
// values themselves, whose results and state it must give.
//
// A list takes `X(form, calls)`, and `Y(form, oracle, calls)` for a form of
// the properties' own: one that the values write otherwise (`E->size()` is
// `E.size()` on a string), or that the compiler's own properties take
// otherwise or not at all (the parity check, tests/parity/, runs only the
// others): `swap(E, E2)` and `in >> E` bind a reference to the property, and
// a compound assignment or increment of a class type is `E = E op v` there,
// with the class's binary operator rather than its own `op=`. And what the
// forms are written over, in the shape of the table's
// column: `E`, the first owner's property or element, whose accessors log
// "E get" and "E set"; `E2` the second's; `TEMPORARY`, `E` of an owner made
// by value, which logs as "T" (`make().Item`); `MOVED`, `E` of the first
// owner as an rvalue (`std::move(first).Item`); `CONSTANT`, `E` of the first
// owner as const. `T_` is the value type.

#ifndef VALDORAN_TESTS_FORMS_FORMS_HPP
#define VALDORAN_TESTS_FORMS_FORMS_HPP

#include <bitset>
#include <chrono>
#include <complex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "holders.hpp"

namespace forms {

using namespace std::chrono_literals;

/// What a form passes a property to: a parameter by value, or by const
/// reference, of the value type.
template <typename T>
T by_value(T value) {
    return value;
}
template <typename T>
T by_reference(const T& value) {
    return value;
}

/// The text `<<` writes.
template <typename V>
std::string shown(const V& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

enum class Colour { red = 1, green = 2 };
enum Weekday { monday, tuesday, wednesday };

/// What the pointer rows point to: shared by an owner and the values, so
/// that a write through either reaches the same pointee.
inline int pointees[4] = {
    1, 2, 3,
    4};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables,cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)

/// A class read by copy may still be converted explicitly to an enumeration.
struct Paint {
    int code = 0;
    explicit operator Colour() const { return static_cast<Colour>(code); }
    bool operator==(const Paint& other) const { return code == other.code; }
};

/// A class with member operators.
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

/// An aggregate that is no container keeps the names of its members through
/// `->`, those that a container's views have included.
struct Span {
    int begin = 0;
    int end = 0;
    int data = 0;
    bool operator==(const Span& other) const {
        return begin == other.begin && end == other.end && data == other.data;
    }
};

/// What the pointer rows of `Vec2` point to.
inline Vec2 pointed{1, 2};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Three-valued logic: `!unknown` is unknown, so no conversion to bool can
/// stand in for the class's own `!`.
struct Tribool {
    int state = 0;  // 0 false, 1 true, 2 unknown
    Tribool operator!() const { return {state == 2 ? 2 : 1 - state}; }
    bool operator==(const Tribool& other) const { return state == other.state; }
};

/// A level whose `+=` stops at 100 where its `+` does not: `E += v` must be
/// the class's own `+=`, not `E = E + v`.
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

/// A value that logs each copy made of it, so that a value moved where the
/// hand-written code moves it shows: a compound assignment hands its result
/// to a setter that takes it by value as an rvalue.
struct Tracked {
    int value = 0;
    Tracked(int from) : value(from) {}  // NOLINT(google-explicit-constructor)
    Tracked(const Tracked& other) : value(other.value) { calls.emplace_back("copy"); }
    Tracked(Tracked&& other) noexcept : value(other.value) {}
    Tracked& operator=(const Tracked& other) {
        value = other.value;
        calls.emplace_back("copy");
        return *this;
    }
    Tracked& operator=(Tracked&& other) noexcept {
        value = other.value;
        return *this;
    }
    ~Tracked() = default;
    Tracked& operator+=(const Tracked& other) {
        value += other.value;
        return *this;
    }
    bool operator==(const Tracked& other) const { return value == other.value; }
};

}  // namespace forms

// NOLINTBEGIN(cppcoreguidelines-macro-usage): each form is written once, as text and code.
// clang-format off

// The rows of each value type: `FORMS_<TYPE>_READS` read only, and run on
// every readable kind; `FORMS_<TYPE>_WRITES` write, on the kinds that read
// and write; `FORMS_<TYPE>_ASSIGNMENTS` only write, on every writable kind.
// `FORMS_<TYPE>()` gives the two values, `E`'s and `E2`'s.

#define FORMS_INT() 42, 5
#define FORMS_INT_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                             \
    X(E + 1, "E get")                                                                     \
    X(1 + E, "E get")                                                                     \
    X(E - E2, "E get, E2 get")                                                            \
    X(E * E2, "E get, E2 get")                                                            \
    X(E / E2, "E get, E2 get")                                                            \
    X(E % 5, "E get")                                                                     \
    X(E << 2, "E get")                                                                    \
    X(1 << E2, "E2 get")                                                                  \
    X(100 >> E2, "E2 get")                                                                \
    X(E & 6, "E get")                                                                     \
    X(E | E2, "E get, E2 get")                                                            \
    X(E ^ E2, "E get, E2 get")                                                            \
    X(E == 42, "E get")                                                                   \
    X(42 == E, "E get")                                                                   \
    X(E != E2, "E get, E2 get")                                                           \
    X(E < E2, "E get, E2 get")                                                            \
    X(E <= 42, "E get")                                                                   \
    X(E > E2, "E get, E2 get")                                                            \
    X(E >= E2, "E get, E2 get")                                                           \
    X(-E, "E get")                                                                        \
    X(+E, "E get")                                                                        \
    X(!E, "E get")                                                                        \
    X(~E, "E get")                                                                        \
    X(E && E2 > 4, "E get, E2 get")                                                       \
    X(E ? 10 : 20, "E get")                                                               \
    X(static_cast<double>(E) / 4, "E get")                                                \
    X(static_cast<long>(E), "E get")                                                      \
    X(E * 2 + E2, "E get, E2 get")                                                        \
    X([&] { switch (E) { case 42: return 1; case 5: return 2; default: return 0; } }(),   \
      "E get")                                                                            \
    X([&] { switch (E2) { case 42: return 1; case 5: return 2; default: return 0; } }(),  \
      "E2 get")                                                                           \
    X([&] { long x = E; return x; }(), "E get")                                           \
    X([&] { double x = E; return x; }(), "E get")                                         \
    X([&] { long long x = 0; x = E2; return x; }(), "E2 get")                             \
    X(forms::by_value<T_>(E), "E get")                                                    \
    X(forms::by_reference<T_>(E), "E get")                                                \
    X([&] { std::ostringstream out; out << E << ' ' << E2; return out.str(); }(),         \
      "E get, E2 get")                                                                    \
    X(TEMPORARY + 1, "T get")                                                             \
    X(42 == TEMPORARY, "T get")                                                           \
    X(-TEMPORARY, "T get")                                                                \
    X([&] { long x = TEMPORARY; return x; }(), "T get")                                   \
    X(MOVED * 2, "E get")                                                                 \
    X(E2 < MOVED, "E2 get, E get")
#define FORMS_INT_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                         \
    X(E = E2 = 4, "E2 set, E set")                                                        \
    X(E += 2, "E get, E set")                                                             \
    X(E -= E2, "E2 get, E get, E set")                                                    \
    X(E *= 3, "E get, E set")                                                             \
    X(E /= 2, "E get, E set")                                                             \
    X(E %= E2, "E2 get, E get, E set")                                                    \
    X(E <<= 1, "E get, E set")                                                            \
    X(E >>= 1, "E get, E set")                                                            \
    X(E &= 6, "E get, E set")                                                             \
    X(E |= E2, "E2 get, E get, E set")                                                    \
    X(E ^= 1, "E get, E set")                                                             \
    X(++E, "E get, E set")                                                                \
    X(--E, "E get, E set")                                                                \
    X(E++, "E get, E set")                                                                \
    X(E--, "E get, E set")                                                                \
    X((E += 1) * 2, "E get, E set")                                                       \
    X(MOVED += 1, "E get, E set")
// A property passed to a function template that takes it by reference, which
// an element of an indexed property refuses: it is read only as the rvalue
// its statement made, and a reference to it could outlive it.
#define FORMS_INT_BY_REFERENCE(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                   \
    X(forms::shown(E), "E get")                                                           \
    X(forms::shown(E2 + 1), "E2 get")
// Between two accessor properties of one type: a value property assigns and
// swaps as an object, calling neither `get` nor `set`.
#define FORMS_INT_BETWEEN(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                        \
    X(E = E2, "E2 get, E set")                                                            \
    Y([&] { using std::swap; swap(E, E2); return 0; }(), [&] { using std::swap; swap(E, E2); return 0; }(), "E get, E2 get, E set, E2 set")
// Through a const owner, over a const getter, whose call logs as `get` (the
// const overload of a getter overloaded on const: "get const"); writes over
// a const setter.
#define FORMS_INT_CONST_READS_AS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT, getter)           \
    X(CONSTANT + 1, "E " getter)                                                             \
    X(CONSTANT == E2, "E " getter ", E2 get")                                                \
    X([&] { long x = CONSTANT; return x; }(), "E " getter)                                   \
    X([&] { switch (CONSTANT) { case 42: return 1; default: return 0; } }(), "E " getter)    \
    Y(CONSTANT.get(), CONSTANT, "E " getter)
#define FORMS_INT_CONST_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT) \
    FORMS_INT_CONST_READS_AS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT, "get")
#define FORMS_INT_CONST_READS_OF_AN_OVERLOAD(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT) \
    FORMS_INT_CONST_READS_AS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT, "get const")
#define FORMS_INT_CONST_ASSIGNMENTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)              \
    X((void)(CONSTANT = 9), "E set")                                                      \
    Y(CONSTANT.set(8), (void)(CONSTANT = 8), "E set")
#define FORMS_INT_CONST_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                   \
    FORMS_INT_CONST_ASSIGNMENTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                  \
    Y(CONSTANT.set(E2), (void)(CONSTANT = E2), "E2 get, E set")                                                  \
    X(CONSTANT += 1, "E get, E set")
// Over a getter that returns a reference, reads look at the owner's value
// itself, and over one that returns a non-const reference, reach into it.
#define FORMS_INT_IN_PLACE_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                 \
    X([&] { const T_& kept = E; return &kept == &forms::cell_of(first); }(), "E get")      \
    X(&static_cast<const T_&>(E2) == &forms::cell_of(second, true), "E2 get")
#define FORMS_INT_REACHING_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                 \
    X([&] { T_& kept = E; kept = 3; return forms::cell_of(first); }(), "E get")
// The forms every declaration of the accessors takes.
#define FORMS_INT_CORE_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                     \
    X(E + 1, "E get")                                                                     \
    X(42 == E, "E get")                                                                   \
    X(E - E2, "E get, E2 get")                                                            \
    X(-E, "E get")                                                                        \
    X(E ? 10 : 20, "E get")                                                               \
    X(static_cast<double>(E) / 4, "E get")                                                \
    X([&] { switch (E) { case 42: return 1; case 5: return 2; default: return 0; } }(),   \
      "E get")                                                                            \
    X([&] { long x = E; return x; }(), "E get")                                           \
    X(forms::by_reference<T_>(E), "E get")                                                \
    X([&] { std::ostringstream out; out << E; return out.str(); }(), "E get")             \
    X(TEMPORARY + 1, "T get")                                                             \
    X(E2 < MOVED, "E2 get, E get")
#define FORMS_INT_CORE_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                    \
    X(E += 2, "E get, E set")                                                             \
    X(E -= E2, "E2 get, E get, E set")                                                    \
    X(++E, "E get, E set")                                                                \
    X(E = E2, "E2 get, E set")                                                            \
    Y([&] { using std::swap; swap(E, E2); return 0; }(), [&] { using std::swap; swap(E, E2); return 0; }(), "E get, E2 get, E set, E2 set")
// A postfix increment gives the value read, a copy: where the getter returns
// a reference, the compiler's own property gives that reference, which then
// sees the value written.
#define FORMS_INT_CORE_POSTFIX(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                   \
    X(E--, "E get, E set")
#define FORMS_INT_CORE_ASSIGNMENTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)               \
    X(E = 7, "E set")                                                                     \
    X(MOVED = 3, "E set")
#define FORMS_INT_ASSIGNMENTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                       \
    X(E = 7, "E set")                                                                     \
    X([&] { E = 7; E2 = 8; return 0; }(), "E set, E2 set")                                \
    Y([&] { std::istringstream in("17 18"); in >> E >> E2; return in.fail(); }(), [&] { std::istringstream in("17 18"); in >> E >> E2; return in.fail(); }(), "E set, E2 set") \
    X(MOVED = 3, "E set")

#define FORMS_STRING() "Ada Lovelace, a name too long for the small-string buffer", "Bob"
#define FORMS_STRING_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                          \
    X(E + "!", "E get")                                                                   \
    X("Dear " + E, "E get")                                                               \
    X(std::string("Dear ") + E, "E get")                                                  \
    X(E <= E2, "E get, E2 get")                                                           \
    X(E > E2, "E get, E2 get")                                                            \
    X(E >= "Ada", "E get")                                                                \
    X(E + E2, "E get, E2 get")                                                            \
    Y(E->size(), E.size(), "E get")                                                       \
    Y(E->substr(0, 3), E.substr(0, 3), "E get")                                           \
    Y(E->find("Love"), E.find("Love"), "E get")                                           \
    Y(E->front(), E.front(), "E get")                                                     \
    Y([&] { const char& kept = E2->back(); return kept; }(), E2.back(), "E2 get")         \
    X(E == "Bob" || E2 == "Bob", "E get, E2 get")                                         \
    X(static_cast<std::string>(E2), "E2 get")                                             \
    X([&] { std::string x = E; return x; }(), "E get")                                    \
    X(forms::by_reference<T_>(E2), "E2 get")                                              \
    X(TEMPORARY == "Bob", "T get")                                                        \
    X("Bob" == TEMPORARY, "T get")                                                        \
    X(TEMPORARY + E2, "T get, E2 get")                                                    \
    X(E2 + MOVED, "E2 get, E get")
#define FORMS_STRING_CORE_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                  \
    X(E + "!", "E get")                                                                   \
    Y(E->size(), E.size(), "E get")                                                       \
    X(E == "Bob" || E2 == "Bob", "E get, E2 get")                                         \
    X("Bob" == TEMPORARY, "T get")
// A subscript of the value read: over an indexed property too, where the
// compiler's own property takes a further subscript for a further index.
#define FORMS_STRING_SUBSCRIPTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                  \
    X(E[0], "E get")                                                                      \
    X(E2[1], "E2 get")
#define FORMS_STRING_CORE_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                 \
    X(E += "!", "E get, E set")                                                           \
    X(E = "written", "E set")
#define FORMS_STRING_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                      \
    X(E += "!", "E get, E set")                                                           \
    X(E += E2, "E2 get, E get, E set")
#define FORMS_STRING_BETWEEN(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                     \
    X(E = E2, "E2 get, E set")                                                            \
    Y([&] { using std::swap; swap(E, E2); return 0; }(), [&] { using std::swap; swap(E, E2); return 0; }(), "E get, E2 get, E set, E2 set")
#define FORMS_STRING_ASSIGNMENTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                    \
    X(E = "written", "E set")                                                             \
    X(E = std::string("moved"), "E set")                                                  \
    Y([&] { std::istringstream in("word"); in >> E; return in.fail(); }(), [&] { std::istringstream in("word"); in >> E; return in.fail(); }(), "E set")

#define FORMS_COMPLEX() std::complex<double>{1.5, -2.0}, std::complex<double>{0.5, 4.0}
#define FORMS_COMPLEX_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                         \
    X(E * 2.0, "E get")                                                                   \
    X(2.0 * E, "E get")                                                                   \
    X(E + E2, "E get, E2 get")                                                            \
    X(E - E2, "E get, E2 get")                                                            \
    X(-E, "E get")                                                                        \
    X(+E, "E get")                                                                        \
    X(E / E2 == E2, "E get, E2 get, E2 get")
#define FORMS_COMPLEX_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                        \
    X(E += E2, "E2 get, E get, E set")                                                    \
    X(E *= 2.0, "E get, E set")

#define FORMS_SECONDS() std::chrono::seconds{30}, std::chrono::seconds{4}
#define FORMS_SECONDS_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                         \
    X(E + 1s, "E get")                                                                    \
    X(1s + E, "E get")                                                                    \
    X(E - E2, "E get, E2 get")                                                            \
    X(E * 2, "E get")                                                                     \
    X(E % E2, "E get, E2 get")                                                            \
    X(-E, "E get")                                                                        \
    Y(E->count(), E.count(), "E get")                                                     \
    X(E > 10s, "E get")
#define FORMS_SECONDS_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                        \
    X(E += 1s, "E get, E set")                                                            \
    Y(++E, ++E, "E get, E set")                                                           \
    Y(E--, E--, "E get, E set")

// A class's own `+=` is not `a = a + b` converted back: duration<float> adds a
// float count of seconds, where `d + 1ms` adds float milliseconds.
#define FORMS_FLOAT_SECONDS() std::chrono::duration<float>{1.7F}, std::chrono::duration<float>{1.7F}
#define FORMS_FLOAT_SECONDS_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                  \
    Y(E += 1ms, E += 1ms, "E get, E set")                                                 \
    Y(E -= 7ms, E -= 7ms, "E get, E set")                                                 \
    Y(E *= 2.0F, E *= 2.0F, "E get, E set")

#define FORMS_VECTOR() std::vector<int>{4, 5, 6}, std::vector<int>{}
#define FORMS_VECTOR_SUBSCRIPTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                  \
    X(E[1], "E get")
#define FORMS_VECTOR_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                          \
    Y(E->empty(), E.empty(), "E get")                                                     \
    Y(E2->size(), E2.size(), "E2 get")                                                    \
    Y(E->at(2), E.at(2), "E get")                                                         \
    X(E == E2, "E get, E2 get")

#define FORMS_OPTIONAL() std::optional<int>{7}, std::optional<int>{}
#define FORMS_OPTIONAL_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                        \
    X(*E, "E get")                                                                        \
    X(static_cast<bool>(E), "E get")                                                      \
    X(!E2, "E2 get")                                                                      \
    X(E && !E2, "E get, E2 get")                                                          \
    X(E ? 1 : 0, "E get")                                                                 \
    X(E == 7, "E get")                                                                    \
    Y(E->value_or(0), E.value_or(0), "E get")                                             \
    Y(E->value() + 1, E.value() + 1, "E get")                                             \
    Y([&] { const int& kept = E->value(); return kept; }(), E.value(), "E get")

#define FORMS_COLOUR() forms::Colour::green, forms::Colour::red
#define FORMS_COLOUR_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                          \
    X(static_cast<int>(E), "E get")                                                       \
    X(E == forms::Colour::green, "E get")                                                 \
    X(E != E2, "E get, E2 get")                                                           \
    X([&] {                                                                               \
        switch (E2) {                                                                     \
            case forms::Colour::red: return 1;                                            \
            case forms::Colour::green: return 2;                                          \
        }                                                                                 \
        return 0;                                                                         \
    }(), "E2 get")

// Integral promotion and `switch` over a value type narrower than `int`, and
// over an unscoped enumeration, which converts to `int` by itself.
#define FORMS_BYTE() static_cast<unsigned char>(200), static_cast<unsigned char>(7)
#define FORMS_BYTE_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                         \
    X(E + E2, "E get, E2 get")                                                            \
    X(E * 2, "E get")                                                                     \
    X(~E2, "E2 get")                                                                      \
    X([&] { switch (E) { case 200: return 1; case 7: return 2; default: return 0; } }(),  \
      "E get")                                                                            \
    X([&] { int x = E; return x; }(), "E get")
#define FORMS_WEEKDAY() forms::wednesday, forms::monday
#define FORMS_WEEKDAY_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                      \
    X(E + 1, "E get")                                                                     \
    X(E < E2, "E get, E2 get")                                                            \
    X([&] {                                                                               \
        switch (E) {                                                                      \
            case forms::monday: return 1;                                                 \
            case forms::tuesday: return 2;                                                \
            case forms::wednesday: return 3;                                              \
        }                                                                                 \
        return 0;                                                                         \
    }(), "E get")

// A raw pointer reaches the pointee, which a write through it changes.
#define FORMS_POINTER() forms::pointees, forms::pointees + 2
#define FORMS_POINTER_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                      \
    X(*E2, "E2 get")                                                                      \
    X(E2 - E, "E2 get, E get")                                                            \
    X([&] { *E = 10; return *E + forms::pointees[0]; }(), "E get, E get")                 \
    X([&] { forms::pointees[0] = 1; return *E; }(), "E get")
#define FORMS_POINTER_SUBSCRIPTS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                 \
    X(E[1], "E get")                                                                      \
    X([&] { E[3] = 30; return E[3] + forms::pointees[3]; }(), "E get, E get")             \
    X([&] { forms::pointees[3] = 4; return E2[1]; }(), "E2 get")

#define FORMS_PAINT() forms::Paint{2}, forms::Paint{1}
#define FORMS_PAINT_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT) X(static_cast<forms::Colour>(E), "E get")

#define FORMS_VEC2() forms::Vec2{1, 2}, forms::Vec2{10, 20}
#define FORMS_VEC2_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                            \
    X(-E, "E get")                                                                        \
    X(E + E2, "E get, E2 get")                                                            \
    X(E + (forms::Vec2{3, 4}), "E get")                                                   \
    Y(E->x + E->y, E.x + E.y, "E get, E get")
// `->` through a raw pointer is the pointee's member, which it writes.
#define FORMS_VEC2_POINTER() &forms::pointed, &forms::pointed
#define FORMS_VEC2_POINTER_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                 \
    X([&] { E->x = 50; return E2->x + forms::pointed.x; }(), "E get, E2 get")             \
    X((*E).y, "E get")
#define FORMS_VEC2_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                           \
    X((E += {1, 2}), "E get, E set")                                                      \
    X(E += E2, "E2 get, E get, E set")

#define FORMS_SPAN() forms::Span{1, 4, 7}, forms::Span{}
#define FORMS_SPAN_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                            \
    Y(E->end - E->begin + E->data, E.end - E.begin + E.data, "E get, E get, E get")

#define FORMS_BITSET() std::bitset<8>{0b0000'1111}, std::bitset<8>{0b0101'0101}
#define FORMS_BITSET_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                          \
    X(E & E2, "E get, E2 get")                                                            \
    X(E | E2, "E get, E2 get")                                                            \
    X(E ^ E2, "E get, E2 get")                                                            \
    X(std::bitset<8>{1} ^ E, "E get")                                                     \
    X(~E, "E get")                                                                        \
    X(E << std::size_t{2}, "E get")                                                       \
    X(E >> std::size_t{2}, "E get")                                                       \
    X(E != E2, "E get, E2 get")
#define FORMS_BITSET_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                         \
    X(E ^= E2, "E2 get, E get, E set")                                                    \
    X(E <<= std::size_t{1}, "E get, E set")

#define FORMS_TRIBOOL() forms::Tribool{2}, forms::Tribool{1}
#define FORMS_TRIBOOL_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                         \
    X(!E, "E get")                                                                        \
    X((!E2).state, "E2 get")

#define FORMS_LEVEL() forms::Level{90}, forms::Level{0}
#define FORMS_LEVEL_READS(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT) X((E + 20).value, "E get")
#define FORMS_LEVEL_WRITES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                                                          \
    Y(E += 20, E += 20, "E get, E set")                                                   \
    Y(E2 += 120, E2 += 120, "E2 get, E2 set")

// Copies as logged: the read makes one; the value computed is handed to the
// setter as an rvalue.
#define FORMS_TRACKED() forms::Tracked{3}, forms::Tracked{4}
#define FORMS_TRACKED_MOVES(X, Y, E, E2, TEMPORARY, MOVED, CONSTANT)                      \
    Y(E += forms::Tracked{2}, E += forms::Tracked{2}, "E get, copy, E set")               \
    Y(E += E2, E += E2, "E2 get, copy, E get, copy, E set")
// clang-format on
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_TESTS_FORMS_FORMS_HPP
