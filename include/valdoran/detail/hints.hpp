// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_HINTS_HPP
#define VALDORAN_DETAIL_HINTS_HPP

// Hints that keep a property access as short as the hand-written accessor
// call, in optimised and in debug builds alike.
//
// VALDORAN_INLINE marks every function of the library that only passes an
// access on to an accessor. It is inlined in every build, -O0 included, so a
// debug build makes the calls that the hand-written code makes and no more;
// and it is artificial, so that a debugger gives its code to the line that
// uses the property and steps from that line into the accessor itself.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): no function can carry these hints.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(__OPTIMIZE__)
// A debug build lays out no branch by its likelihood, and the hint would
// cost instructions of its own.
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD __attribute__((cold, noinline))
#define VALDORAN_INLINE __attribute__((always_inline, artificial)) inline
#elif defined(__GNUC__) || defined(__clang__)
#define VALDORAN_UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#define VALDORAN_COLD __attribute__((cold, noinline))
#define VALDORAN_INLINE __attribute__((always_inline, artificial)) inline
#elif defined(_MSC_VER)
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD __declspec(noinline)
#define VALDORAN_INLINE __forceinline
#else
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD
#define VALDORAN_INLINE inline
#endif

// An empty member that takes no byte of its owner.
#if defined(_MSC_VER) && !defined(__clang__)
#define VALDORAN_NO_UNIQUE_ADDRESS [[msvc::no_unique_address]]
#else
#define VALDORAN_NO_UNIQUE_ADDRESS [[no_unique_address]]
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_DETAIL_HINTS_HPP
