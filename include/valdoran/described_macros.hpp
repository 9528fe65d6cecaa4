// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DESCRIBED_MACROS_HPP
#define VALDORAN_DESCRIBED_MACROS_HPP

/// \file
/// The macro that describes an owner's properties. valdoran/described.hpp
/// includes it with what reads a description; a unit that takes the library
/// from `import valdoran;` includes this header beside the import, as no
/// macro leaves a module.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <type_traits>

/// \cond
// NOLINTBEGIN(cppcoreguidelines-macro-usage): a hint no function can carry.
// The library's lambdas are inlined as its functions are (VALDORAN_INLINE):
// a loop over a description must compile to the accesses written out, and
// clang would otherwise keep a lambda over a large value type's accesses
// out of line. (g++ takes no `artificial` on a lambda.)
#if defined(__clang__)
#define VALDORAN_DETAIL_INLINE_LAMBDA __attribute__((always_inline, nodebug))
#elif defined(__GNUC__)
#define VALDORAN_DETAIL_INLINE_LAMBDA __attribute__((always_inline))
#else
#define VALDORAN_DETAIL_INLINE_LAMBDA
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)
/// \endcond

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): a declaration
// that names the class's own members can only be a macro.

/// Describes the properties `...` of `Owner`, in the order to visit them:
/// written inside `Owner`, after the properties, in any section (the names
/// may be private). Each name must be a property of the class (an embedded
/// one, an owner-pointer one, a `Property<T>` or a class derived from it),
/// named once; with no names, the description lists none. Declares two
/// member functions, a type and a friend, no data.
#define VALDORAN_DESCRIBE(Owner, ...)                                                              \
    using valdoran_description_check = decltype(::valdoran::detail::check_entries(__VA_ARGS__));   \
    VALDORAN_DETAIL_NAME_ENTRIES(valdoran_description_check, __VA_ARGS__, , , , , , , , , , , , ,  \
                                 , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , \
                                 , , , , , , , , , , , , , , , , , , , )                           \
    static_assert(valdoran_description_check::value ||                                             \
                      valdoran_description_check::first_bad >= VALDORAN_DETAIL_NAMED_ENTRIES,      \
                  "VALDORAN_DESCRIBE: every name must be a property of the class");                \
    friend struct ::valdoran::detail::description;                                                 \
    static constexpr auto valdoran_property_names() noexcept {                                     \
        return ::valdoran::detail::split_names<::valdoran::detail::count_names(#__VA_ARGS__)>(     \
            #__VA_ARGS__);                                                                         \
    }                                                                                              \
    auto valdoran_properties() noexcept {                                                          \
        static_assert(::std::is_same_v<decltype(this), Owner*>,                                    \
                      "VALDORAN_DESCRIBE: its first argument must be the class it is written in"); \
        return [this](auto&& valdoran_visit) VALDORAN_DETAIL_INLINE_LAMBDA -> decltype(auto) {     \
            static_cast<void>(this); /* used by no empty list */                                   \
            return valdoran_visit(__VA_ARGS__);                                                    \
        };                                                                                         \
    }                                                                                              \
    static_assert(true)

/// \cond
// One check per entry, so that the compiler's message names a wrong one: the
// first 64 entries each have theirs, and a wrong one after them is refused by
// the check of the whole list. The list is padded with empty entries, which
// pass, so that a short one fills the parameters.
#define VALDORAN_DETAIL_NAMED_ENTRIES 64
#define VALDORAN_DETAIL_ENTRY(C, index, entry) \
    static_assert(C::is_property(index),       \
                  "VALDORAN_DESCRIBE: " #entry " is not a property of the class");
// clang-format off
#define VALDORAN_DETAIL_NAME_ENTRIES(                                                              \
    C, x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,        \
    x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,           \
    x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,           \
    x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, ...)                                    \
    VALDORAN_DETAIL_ENTRY(C, 0, x0) VALDORAN_DETAIL_ENTRY(C, 1, x1)                                \
    VALDORAN_DETAIL_ENTRY(C, 2, x2) VALDORAN_DETAIL_ENTRY(C, 3, x3)                                \
    VALDORAN_DETAIL_ENTRY(C, 4, x4) VALDORAN_DETAIL_ENTRY(C, 5, x5)                                \
    VALDORAN_DETAIL_ENTRY(C, 6, x6) VALDORAN_DETAIL_ENTRY(C, 7, x7)                                \
    VALDORAN_DETAIL_ENTRY(C, 8, x8) VALDORAN_DETAIL_ENTRY(C, 9, x9)                                \
    VALDORAN_DETAIL_ENTRY(C, 10, x10) VALDORAN_DETAIL_ENTRY(C, 11, x11)                            \
    VALDORAN_DETAIL_ENTRY(C, 12, x12) VALDORAN_DETAIL_ENTRY(C, 13, x13)                            \
    VALDORAN_DETAIL_ENTRY(C, 14, x14) VALDORAN_DETAIL_ENTRY(C, 15, x15)                            \
    VALDORAN_DETAIL_ENTRY(C, 16, x16) VALDORAN_DETAIL_ENTRY(C, 17, x17)                            \
    VALDORAN_DETAIL_ENTRY(C, 18, x18) VALDORAN_DETAIL_ENTRY(C, 19, x19)                            \
    VALDORAN_DETAIL_ENTRY(C, 20, x20) VALDORAN_DETAIL_ENTRY(C, 21, x21)                            \
    VALDORAN_DETAIL_ENTRY(C, 22, x22) VALDORAN_DETAIL_ENTRY(C, 23, x23)                            \
    VALDORAN_DETAIL_ENTRY(C, 24, x24) VALDORAN_DETAIL_ENTRY(C, 25, x25)                            \
    VALDORAN_DETAIL_ENTRY(C, 26, x26) VALDORAN_DETAIL_ENTRY(C, 27, x27)                            \
    VALDORAN_DETAIL_ENTRY(C, 28, x28) VALDORAN_DETAIL_ENTRY(C, 29, x29)                            \
    VALDORAN_DETAIL_ENTRY(C, 30, x30) VALDORAN_DETAIL_ENTRY(C, 31, x31)                            \
    VALDORAN_DETAIL_ENTRY(C, 32, x32) VALDORAN_DETAIL_ENTRY(C, 33, x33)                            \
    VALDORAN_DETAIL_ENTRY(C, 34, x34) VALDORAN_DETAIL_ENTRY(C, 35, x35)                            \
    VALDORAN_DETAIL_ENTRY(C, 36, x36) VALDORAN_DETAIL_ENTRY(C, 37, x37)                            \
    VALDORAN_DETAIL_ENTRY(C, 38, x38) VALDORAN_DETAIL_ENTRY(C, 39, x39)                            \
    VALDORAN_DETAIL_ENTRY(C, 40, x40) VALDORAN_DETAIL_ENTRY(C, 41, x41)                            \
    VALDORAN_DETAIL_ENTRY(C, 42, x42) VALDORAN_DETAIL_ENTRY(C, 43, x43)                            \
    VALDORAN_DETAIL_ENTRY(C, 44, x44) VALDORAN_DETAIL_ENTRY(C, 45, x45)                            \
    VALDORAN_DETAIL_ENTRY(C, 46, x46) VALDORAN_DETAIL_ENTRY(C, 47, x47)                            \
    VALDORAN_DETAIL_ENTRY(C, 48, x48) VALDORAN_DETAIL_ENTRY(C, 49, x49)                            \
    VALDORAN_DETAIL_ENTRY(C, 50, x50) VALDORAN_DETAIL_ENTRY(C, 51, x51)                            \
    VALDORAN_DETAIL_ENTRY(C, 52, x52) VALDORAN_DETAIL_ENTRY(C, 53, x53)                            \
    VALDORAN_DETAIL_ENTRY(C, 54, x54) VALDORAN_DETAIL_ENTRY(C, 55, x55)                            \
    VALDORAN_DETAIL_ENTRY(C, 56, x56) VALDORAN_DETAIL_ENTRY(C, 57, x57)                            \
    VALDORAN_DETAIL_ENTRY(C, 58, x58) VALDORAN_DETAIL_ENTRY(C, 59, x59)                            \
    VALDORAN_DETAIL_ENTRY(C, 60, x60) VALDORAN_DETAIL_ENTRY(C, 61, x61)                            \
    VALDORAN_DETAIL_ENTRY(C, 62, x62) VALDORAN_DETAIL_ENTRY(C, 63, x63)
// clang-format on
/// \endcond
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_DESCRIBED_MACROS_HPP
