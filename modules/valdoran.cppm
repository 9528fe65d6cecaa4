// SPDX-License-Identifier: BSL-1.0
// The module valdoran: `import valdoran;` gives what the core headers give,
// the indexed kinds, and the descriptions of owners with what is built on
// them, but their
// macros, which valdoran/embedded_macros.hpp and
// valdoran/described_macros.hpp hold.
//
// The headers are its only source: they are included in the global module
// fragment and their names exported by using-declarations, so that the
// module and the headers declare the same entities, and a program may
// import in one unit and include in another. A public name added to the
// headers is added to the lists below; the module tests name every public
// name of the headers through the module, and fail on one it forgets.

module;

#include "valdoran/described.hpp"
#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"
#include "valdoran/show.hpp"
#include "valdoran/text_access.hpp"
// std::format support, where the standard library has <format>.
#include "valdoran/std_format.hpp"

export module valdoran;

// The property kinds.
export namespace valdoran {
using valdoran::EmbeddedROProperty;
using valdoran::EmbeddedRWProperty;
using valdoran::EmbeddedWOProperty;
using valdoran::Property;
using valdoran::ROProperty;
using valdoran::RWProperty;
using valdoran::WOProperty;
}  // namespace valdoran

// The operators and swap: free templates of the namespace, which
// argument-dependent lookup finds in an importer only if they are exported.
// Each using-declaration names every overload of its operator.
export namespace valdoran {
using valdoran::operator==;
using valdoran::operator!=;
using valdoran::operator<;
using valdoran::operator<=;
using valdoran::operator>;
using valdoran::operator>=;
#if defined(__cpp_impl_three_way_comparison) && __cpp_impl_three_way_comparison >= 201907L
using valdoran::operator<=>;
#endif
using valdoran::operator+;
using valdoran::operator-;
using valdoran::operator*;
using valdoran::operator/;
using valdoran::operator%;
using valdoran::operator&;
using valdoran::operator|;
using valdoran::operator^;
using valdoran::operator<<;
using valdoran::operator>>;
using valdoran::operator!;
using valdoran::operator~;
using valdoran::operator+=;
using valdoran::operator-=;
using valdoran::operator*=;
using valdoran::operator/=;
using valdoran::operator%=;
using valdoran::operator&=;
using valdoran::operator|=;
using valdoran::operator^=;
using valdoran::operator<<=;
using valdoran::operator>>=;
using valdoran::operator++;
using valdoran::operator--;
using valdoran::swap;
}  // namespace valdoran

// Descriptions of owners: the loop, access by name, an owner shown whole.
export namespace valdoran {
using valdoran::access_status;
using valdoran::for_each_property;
using valdoran::is_described_v;
using valdoran::is_property_v;
using valdoran::is_readable_v;
using valdoran::is_writable_v;
using valdoran::property_names;
using valdoran::read;
using valdoran::read_text;
using valdoran::show;
using valdoran::shown;
using valdoran::to_string;
using valdoran::write;
using valdoran::write_text;
}  // namespace valdoran

// What the macros name: they expand in the importer's own code.
export namespace valdoran::detail {
using valdoran::detail::check_entries;
using valdoran::detail::constant;
using valdoran::detail::count_names;
using valdoran::detail::description;
using valdoran::detail::getter_value_t;
using valdoran::detail::names_differ;
using valdoran::detail::pick_const;
using valdoran::detail::pick_mutable;
using valdoran::detail::setter_value_t;
using valdoran::detail::split_names;
#if VALDORAN_DETAIL_SETTLES_OWNER_COPIES
using valdoran::detail::owner_copies_settled_v;
#endif
}  // namespace valdoran::detail

#if defined(__cpp_lib_format)
namespace valdoran::detail {
// The properties' formatter is a partial specialisation of std::formatter,
// which no module can export, declared in the global module fragment, which
// a compiler may leave out of the module where nothing in it is named here.
// Naming std::formatter keeps it and its specialisations for the importers.
template <typename T, typename CharT>
using std_formatter = std::formatter<T, CharT>;
}  // namespace valdoran::detail
#endif
