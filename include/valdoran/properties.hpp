// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_PROPERTIES_HPP
#define VALDORAN_PROPERTIES_HPP

// Every property kind: the value property, the accessor properties bound by
// a pointer, and the embedded accessor properties that store nothing. Only
// light standard headers, in every standard mode: std::format support is
// valdoran/std_format.hpp, as {fmt} support is valdoran/fmt.hpp.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include "valdoran/accessor_properties.hpp"
#include "valdoran/embedded_properties.hpp"
#include "valdoran/property.hpp"
#include "valdoran/version.hpp"

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_PROPERTIES_HPP
