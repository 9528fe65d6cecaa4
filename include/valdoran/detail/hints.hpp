// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_HINTS_HPP
#define VALDORAN_DETAIL_HINTS_HPP

// Branch and inlining hints that keep the bound-owner path of an accessor
// property as short as a hand-written call.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): no function can carry these hints.
#if defined(__GNUC__) || defined(__clang__)
#define VALDORAN_UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#define VALDORAN_COLD __attribute__((cold, noinline))
#elif defined(_MSC_VER)
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD __declspec(noinline)
#else
#define VALDORAN_UNLIKELY(condition) (condition)
#define VALDORAN_COLD
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_DETAIL_HINTS_HPP
