// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_UNBOUND_ERROR_HPP
#define VALDORAN_DETAIL_UNBOUND_ERROR_HPP

#include "valdoran/detail/hints.hpp"

// Builds without exceptions (-fno-exceptions, or MSVC without /EH) cannot
// throw; there an unbound use reports and aborts instead.
#if defined(__cpp_exceptions) || (defined(_MSC_VER) && defined(_CPPUNWIND))
#include <stdexcept>
#else
#include <cstdio>
#include <cstdlib>
#endif

namespace valdoran::detail {

inline constexpr const char* read_only_unbound_message =
    "ERROR: Invalid use of the class ROProperty, my_object is not initialized.";
inline constexpr const char* write_only_unbound_message =
    "ERROR: Invalid use of the class WOProperty, my_object is not initialized.";

// Out of line and cold, so that the error adds nothing to the inlined hot
// path beyond the null test and its branch.
[[noreturn]] VALDORAN_COLD inline void throw_unbound(const char* message) {
#if defined(__cpp_exceptions) || (defined(_MSC_VER) && defined(_CPPUNWIND))
    throw std::logic_error(message);
#else
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
    std::abort();
#endif
}

}  // namespace valdoran::detail

// The test of an owner-pointer property that may be unbound, `kind` naming
// its message (`read_only`, `write_only`): a statement in place, so that a
// debug build calls nothing for it.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define VALDORAN_DETAIL_CHECK_BOUND(kind)        \
    if (VALDORAN_UNLIKELY(my_object == nullptr)) \
    ::valdoran::detail::throw_unbound(::valdoran::detail::kind##_unbound_message)

#endif  // VALDORAN_DETAIL_UNBOUND_ERROR_HPP
