// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_UNBOUND_ERROR_HPP
#define VALDORAN_DETAIL_UNBOUND_ERROR_HPP

#include <stdexcept>

#include "valdoran/detail/hints.hpp"

namespace valdoran::detail {

// Out of line and cold, so that the throw adds nothing to the inlined hot
// path beyond the null test and its branch.
[[noreturn]] VALDORAN_COLD inline void throw_unbound(const char* message) {
    throw std::logic_error(message);
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_UNBOUND_ERROR_HPP
