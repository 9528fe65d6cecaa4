// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_HINTS_HPP
#define VALDORAN_DETAIL_HINTS_HPP

// Branch and inlining hints that keep the bound-owner path of an accessor
// property as short as a hand-written call. VALDORAN_FORWARDING marks the
// shims that only pass a call on: the inliner would otherwise weigh them
// with the accessor inlined into them and may leave a call of their own.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): no function can carry these hints.
#if defined(__GNUC__) || defined(__clang__)
#define VALDORAN_UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#define VALDORAN_COLD __attribute__((cold, noinline))
#define VALDORAN_FORWARDING __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD __declspec(noinline)
#define VALDORAN_FORWARDING __forceinline
#else
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD
#define VALDORAN_FORWARDING inline
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_DETAIL_HINTS_HPP
