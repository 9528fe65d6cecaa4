// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_TEXT_STREAMS_HPP
#define VALDORAN_DETAIL_TEXT_STREAMS_HPP

// What showing an owner writes its values with: `<<` on a complete
// std::ostream, asked by `inserts_v`, and strings apart (`is_string_v`).

#include <ostream>

#include "valdoran/detail/streamed_text.hpp"

#endif  // VALDORAN_DETAIL_TEXT_STREAMS_HPP
