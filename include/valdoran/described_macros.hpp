// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DESCRIBED_MACROS_HPP
#define VALDORAN_DESCRIBED_MACROS_HPP

/// \file
/// The macro that describes an owner's properties. valdoran/described.hpp
/// includes it with what reads a description; a unit that takes the library
/// from `import valdoran;` includes this header beside the import, as no
/// macro leaves a module.

#include "valdoran/detail/requires_cxx17.hpp"
#if VALDORAN_DETAIL_CXX17

#include <type_traits>

/// \cond
// NOLINTBEGIN(cppcoreguidelines-macro-usage): a hint no function can carry.
// The library's lambdas are inlined as its functions are (VALDORAN_INLINE):
// a loop over a description must compile to the accesses written out, and
// clang would otherwise keep a lambda over a large value type's accesses
// out of line. (g++ takes no `artificial` on a lambda.)
#if defined(__clang__)
#define VALDORAN_DETAIL_INLINE_LAMBDA __attribute__((always_inline, nodebug))
#elif defined(__GNUC__)
#define VALDORAN_DETAIL_INLINE_LAMBDA __attribute__((always_inline))
#else
#define VALDORAN_DETAIL_INLINE_LAMBDA
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)
/// \endcond

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): a declaration
// that names the class's own members can only be a macro.

/// Describes the properties `...` of `Owner`, in the order to visit them:
/// written inside `Owner`, after the properties, in any section (the names
/// may be private). Each name must be a property of the class (an embedded
/// one, an owner-pointer one, a `Property<T>` or a class derived from it),
/// named once. Declares two member functions, a type and a friend, no data.
#define VALDORAN_DESCRIBE(Owner, ...)                                                              \
    using valdoran_description_check = decltype(::valdoran::detail::are_properties(__VA_ARGS__));  \
    static_assert(valdoran_description_check::value,                                               \
                  "VALDORAN_DESCRIBE: every name must be a property of the class");                \
    friend struct ::valdoran::detail::description;                                                 \
    static constexpr auto valdoran_property_names() noexcept {                                     \
        constexpr auto valdoran_names =                                                            \
            ::valdoran::detail::split_names<::valdoran::detail::count_names(#__VA_ARGS__)>(        \
                #__VA_ARGS__);                                                                     \
        static_assert(::valdoran::detail::names_differ(valdoran_names),                            \
                      "VALDORAN_DESCRIBE: a property is named twice");                             \
        return valdoran_names;                                                                     \
    }                                                                                              \
    auto valdoran_properties() noexcept {                                                          \
        static_assert(::std::is_same_v<decltype(this), Owner*>,                                    \
                      "VALDORAN_DESCRIBE: its first argument must be the class it is written in"); \
        return [this](auto&& valdoran_visit) VALDORAN_DETAIL_INLINE_LAMBDA -> decltype(auto) {     \
            return valdoran_visit(__VA_ARGS__);                                                    \
        };                                                                                         \
    }                                                                                              \
    static_assert(true)
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

#endif  // VALDORAN_DETAIL_CXX17

#endif  // VALDORAN_DESCRIBED_MACROS_HPP
