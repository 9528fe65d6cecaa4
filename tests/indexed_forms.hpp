#ifndef VALDORAN_TESTS_INDEXED_FORMS_HPP
#define VALDORAN_TESTS_INDEXED_FORMS_HPP

// The forms of an element of one index that a compiler-supported indexed
// property also takes, each with the accessor calls it makes there, in
// order: "<owner> get <index>" and "<owner> set <index>". `E` is element 1
// of the first owner, `E2` element 2 of the second; both hold ints, 5 and 3
// at the start. Each form is written over owners `first` and `second` whose
// member `Item` is the indexed property (or, for the plain oracle, an array). Used by the suite
// (tests/indexed_property_test.cpp), against plain ints for the values, and by the parity check
// against the compiler's own property (tests/parity/indexed_parity.cpp).
//
// X(expression, calls)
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
