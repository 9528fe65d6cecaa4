// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_PROPERTIES_HPP
#define VALDORAN_PROPERTIES_HPP

// Every property kind: the value property and the three accessor properties.

#include "valdoran/accessor_properties.hpp"
#include "valdoran/detail/std_format.hpp"
#include "valdoran/property.hpp"
#include "valdoran/version.hpp"

#endif  // VALDORAN_PROPERTIES_HPP
