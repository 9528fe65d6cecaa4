// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_SHOWN_DECLARATIONS_HPP
#define VALDORAN_DETAIL_SHOWN_DECLARATIONS_HPP

#include <string>

// Declared as valdoran/show.hpp declares them, so that the formatting
// headers need show.hpp only where a shown owner is formatted.

namespace valdoran {

template <typename Owner>
class shown;

template <typename Owner>
std::string to_string(const shown<Owner>& owner);

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_SHOWN_DECLARATIONS_HPP
