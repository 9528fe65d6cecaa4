// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_HINTS_HPP
#define VALDORAN_DETAIL_HINTS_HPP

// Hints that keep a property access as short as the hand-written accessor
// call, in optimised and in debug builds alike.
//
// VALDORAN_INLINE marks every function of the library that only passes an
// access on to an accessor. It is inlined in every build, -O0 included, so a
// debug build makes the calls that the hand-written code makes and no more;
// and a debugger is told that it is the library's (artificial, nodebug), so
// that it steps from the line that uses the property into the accessor.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): no function can carry these hints.
#if defined(__clang__)
// clang describes no debug information for a nodebug function: a debugger
// then sees the accessor called from the line itself, and the unit carries
// nothing of the library's layers. (g++ knows no such attribute.)
#define VALDORAN_INLINE __attribute__((always_inline, nodebug)) inline
#elif defined(__GNUC__)
#define VALDORAN_INLINE __attribute__((always_inline, artificial)) inline
#elif defined(_MSC_VER)
// cl.exe inlines nothing at /Od, not even this.
#define VALDORAN_INLINE __forceinline
#else
#define VALDORAN_INLINE inline
#endif

#if (defined(__GNUC__) || defined(__clang__)) && defined(__OPTIMIZE__)
#define VALDORAN_UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#else
// A debug build lays out no branch by its likelihood, and the hint would
// cost instructions of its own there.
#define VALDORAN_UNLIKELY(condition) (condition)
#endif

#if defined(__GNUC__) || defined(__clang__)
#define VALDORAN_COLD __attribute__((cold, noinline))
#elif defined(_MSC_VER)
#define VALDORAN_COLD __declspec(noinline)
#else
#define VALDORAN_COLD
#endif

// An empty member that takes no byte of its owner. The Microsoft ABI ignores
// the standard attribute (clang warns that it does), so there cl.exe from
// 19.29 and clang from 18 take the vendor one, with which both lay out an
// owner alike; older ones give each such member a byte, which the embedded
// properties' offsets allow for. cl.exe warns (C4848) that before C++20 the
// attribute is a vendor extension: it is asked for as one.
#if defined(_MSC_VER) && !defined(__clang__)
#if _MSC_VER >= 1929
#define VALDORAN_NO_UNIQUE_ADDRESS __pragma(warning(suppress : 4848)) [[msvc::no_unique_address]]
#else
#define VALDORAN_NO_UNIQUE_ADDRESS
#endif
#elif defined(_MSC_VER)
#if __has_cpp_attribute(msvc::no_unique_address)
#define VALDORAN_NO_UNIQUE_ADDRESS [[msvc::no_unique_address]]
#else
#define VALDORAN_NO_UNIQUE_ADDRESS
#endif
#else
#define VALDORAN_NO_UNIQUE_ADDRESS [[no_unique_address]]
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_DETAIL_HINTS_HPP
