// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_REQUIRES_CXX17_HPP
#define VALDORAN_DETAIL_REQUIRES_CXX17_HPP

// Every public header includes this first and compiles its body only where
// VALDORAN_DETAIL_CXX17 is 1, so that an older standard stops at this one
// line rather than at the first C++17 construct, with pages of errors after.
// MSVC keeps __cplusplus at 199711L unless /Zc:__cplusplus; _MSVC_LANG says.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): read in #if, so a macro.
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#define VALDORAN_DETAIL_CXX17 1
#else
#define VALDORAN_DETAIL_CXX17 0
#error "valdoran properties needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_DETAIL_REQUIRES_CXX17_HPP
