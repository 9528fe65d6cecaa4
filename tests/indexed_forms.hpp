#ifndef VALDORAN_TESTS_INDEXED_FORMS_HPP
#define VALDORAN_TESTS_INDEXED_FORMS_HPP

// The forms of an element of one index that a compiler-supported indexed
// property also takes, each with the accessor calls it makes there, in
// order: "<owner> get <index>" and "<owner> set <index>". `E` is element 1
// of the first owner, `E2` element 2 of the second; both hold ints, 5 and 3
// at the start, in `Cells`, whose accessors log their calls. Each form is written over owners
// `first` and `second` whose member `Item` is the indexed property (or, for the plain oracle, an
// array). Used by the suite (tests/indexed_property_test.cpp), against plain ints for the values,
// and by the parity check against the compiler's own property (tests/parity/indexed_parity.cpp).
//
// X(expression, calls)

#include <string>
#include <vector>

namespace indexed_forms {

// Every accessor call, as "<owner> <get|set> <indices>", in order.
inline std::vector<std::string>
    calls;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

inline std::string joined() {
    std::string out;
    for (const std::string& call : calls) out += (out.empty() ? "" : ", ") + call;
    return out;
}

// Four cells and the accessors the forms' owners are declared over.
class Cells {
public:
    explicit Cells(const char* name) : my_name(name) {}
    [[nodiscard]] int get(int index) const {
        calls.push_back(std::string(my_name) + " get " + std::to_string(index));
        return my_cells[index];
    }
    int put(int index, int value) {
        calls.push_back(std::string(my_name) + " set " + std::to_string(index));
        my_cells[index] = value;
        return value;
    }
    int my_cells[4] = {0, 5, 3, 0};

private:
    const char* my_name;
};

}  // namespace indexed_forms

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
// clang-format off
#define E first.Item[1]
#define E2 second.Item[2]

// The forms that only read.
#define INDEXED_READS(X)                     \
    X(E + 1, "E get 1")                      \
    X(1 + E, "E get 1")                      \
    X(E * E2, "E get 1, E2 get 2")            \
    X(E - E2, "E get 1, E2 get 2")           \
    X(E % 3, "E get 1")                      \
    X(E << 2, "E get 1")                     \
    X(E >> 1, "E get 1")                     \
    X(E & 6, "E get 1")                      \
    X(E | E2, "E get 1, E2 get 2")           \
    X(E ^ E2, "E get 1, E2 get 2")           \
    X(E == 5, "E get 1")                     \
    X(3 != E, "E get 1")                     \
    X(E < E2, "E get 1, E2 get 2")           \
    X(E >= E2, "E get 1, E2 get 2")          \
    X(-E, "E get 1")                         \
    X(+E, "E get 1")                         \
    X(!E, "E get 1")                         \
    X(~E, "E get 1")                         \
    X(E && E2 > 4, "E get 1, E2 get 2")       \
    X(E ? 10 : 20, "E get 1")                \
    X(static_cast<double>(E) / 2, "E get 1") \
    X(static_cast<long>(E), "E get 1")       \
    X(E * 2 + E2, "E get 1, E2 get 2")

// The forms that write, on the read-write kinds.
#define INDEXED_WRITES(X)                    \
    X(E = 7, "E set 1")                      \
    X(E = E2, "E2 get 2, E set 1")           \
    X(E = E2 = 4, "E2 set 2, E set 1")       \
    X(E += 2, "E get 1, E set 1")            \
    X(E -= E2, "E2 get 2, E get 1, E set 1") \
    X(E *= 3, "E get 1, E set 1")            \
    X(E /= 2, "E get 1, E set 1")            \
    X(E %= E2, "E2 get 2, E get 1, E set 1") \
    X(E <<= 1, "E get 1, E set 1")           \
    X(E >>= 1, "E get 1, E set 1")           \
    X(E &= 6, "E get 1, E set 1")            \
    X(E |= E2, "E2 get 2, E get 1, E set 1") \
    X(E ^= 1, "E get 1, E set 1")            \
    X(++E, "E get 1, E set 1")               \
    X(--E, "E get 1, E set 1")               \
    X(E++, "E get 1, E set 1")               \
    X(E--, "E get 1, E set 1")               \
    X((E += 1) * 2, "E get 1, E set 1")
// clang-format on
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_TESTS_INDEXED_FORMS_HPP
