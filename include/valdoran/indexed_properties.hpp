// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_INDEXED_PROPERTIES_HPP
#define VALDORAN_INDEXED_PROPERTIES_HPP

// Indexed properties: the accessor kinds of both families over accessors
// that take indices, `int read_reg(int) const` and `void write_reg(int,
// int)`, whose `o.Reg[i]` is an element used like a property of the value
// type. Included where a class declares one, before it; apart from the other
// headers, so that a unit without indexed properties does not compile them.
// Without it, an accessor that takes indices is refused with a message that
// names this header.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include "valdoran/accessor_properties.hpp"
#include "valdoran/detail/indexed_accessor_properties.hpp"
#include "valdoran/detail/indexed_embedded_properties.hpp"
#include "valdoran/embedded_properties.hpp"

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_INDEXED_PROPERTIES_HPP
