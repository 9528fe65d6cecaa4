#ifndef VALDORAN_BENCH_LAYOUT_HPP
#define VALDORAN_BENCH_LAYOUT_HPP

#include <utility>

#include "valdoran/properties.hpp"

// Owners of 1, 4 and 16 fields of one type, each field with a read-write
// property of one family, for measuring what each family does to its
// owner's layout: `Plain<N>` has no properties, `Embedded<N>` embedded
// ones, `Pointer<N>` properties bound by a pointer (a read-only or a
// write-only one takes the same room as a read-write one), and `Value<N>`
// holds `N` value properties in place of its fields. Each field has an
// initialiser, as most real fields do; without one, libstdc++ copies a
// vector of trivial owners with memmove, whose `rep movsb` callgrind counts
// once per byte, which no processor takes.

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): 24 classes.
// Left as written: clang-format does not settle on a layout for these.
// clang-format off
#define VALDORAN_BENCH_REPEAT_1(X, owner) X(owner, 0)
#define VALDORAN_BENCH_REPEAT_4(X, owner) X(owner, 0) X(owner, 1) X(owner, 2) X(owner, 3)
#define VALDORAN_BENCH_REPEAT_16(X, owner)                                    \
    X(owner, 0) X(owner, 1) X(owner, 2) X(owner, 3) X(owner, 4) X(owner, 5)   \
    X(owner, 6) X(owner, 7) X(owner, 8) X(owner, 9) X(owner, 10) X(owner, 11) \
    X(owner, 12) X(owner, 13) X(owner, 14) X(owner, 15)
// clang-format on

#define VALDORAN_BENCH_FIELD(owner, i)                 \
    T my_##i{};                                        \
    [[nodiscard]] T get_##i() const { return my_##i; } \
    void set_##i(T value) { my_##i = std::move(value); }

#define VALDORAN_BENCH_EMBEDDED(owner, i) VALDORAN_RW(owner, P##i, get_##i, set_##i);
#define VALDORAN_BENCH_POINTER(owner, i) \
    valdoran::RWProperty<T, owner, &owner::get_##i, &owner::set_##i> P##i{this};
#define VALDORAN_BENCH_VALUE(owner, i) valdoran::Property<T> P##i;

#define VALDORAN_BENCH_OWNERS(n)                                                            \
    template <typename T>                                                                   \
    struct Plain##n {                                                                       \
        VALDORAN_BENCH_REPEAT_##n(VALDORAN_BENCH_FIELD, Plain##n)                           \
    };                                                                                      \
    template <typename T>                                                                   \
    struct Embedded##n {                                                                    \
        VALDORAN_BENCH_REPEAT_##n(VALDORAN_BENCH_FIELD, Embedded##n) VALDORAN_BENCH_REPEAT_ \
            ##n(VALDORAN_BENCH_EMBEDDED, Embedded##n)                                       \
    };                                                                                      \
    template <typename T>                                                                   \
    struct Pointer##n {                                                                     \
        VALDORAN_BENCH_REPEAT_##n(VALDORAN_BENCH_FIELD, Pointer##n) VALDORAN_BENCH_REPEAT_  \
            ##n(VALDORAN_BENCH_POINTER, Pointer##n)                                         \
    };                                                                                      \
    template <typename T>                                                                   \
    struct Value##n {                                                                       \
        VALDORAN_BENCH_REPEAT_##n(VALDORAN_BENCH_VALUE, Value##n)                           \
    };

namespace bench::layout {

VALDORAN_BENCH_OWNERS(1)
VALDORAN_BENCH_OWNERS(4)
VALDORAN_BENCH_OWNERS(16)

}  // namespace bench::layout

#undef VALDORAN_BENCH_OWNERS
#undef VALDORAN_BENCH_VALUE
#undef VALDORAN_BENCH_POINTER
#undef VALDORAN_BENCH_EMBEDDED
#undef VALDORAN_BENCH_FIELD
#undef VALDORAN_BENCH_REPEAT_16
#undef VALDORAN_BENCH_REPEAT_4
#undef VALDORAN_BENCH_REPEAT_1
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

#endif  // VALDORAN_BENCH_LAYOUT_HPP
