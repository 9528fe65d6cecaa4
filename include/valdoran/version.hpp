// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_VERSION_HPP
#define VALDORAN_VERSION_HPP

/// \file
/// The library's version, for code that must know which one it builds
/// against. Kept by hand, so that it works however the headers are found; a
/// test holds it equal to the version the build system declares.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): usable in #if, so macros.

/// The major version: changes when a change may break existing users.
#define VALDORAN_VERSION_MAJOR 2

/// The minor version: changes when features are added compatibly.
#define VALDORAN_VERSION_MINOR 0

/// The patch version: changes for fixes only.
#define VALDORAN_VERSION_PATCH 0

/// The whole version as one number that grows with every release:
/// MAJOR * 10000 + MINOR * 100 + PATCH, so 1.2.3 is 10203. Minor and patch
/// stay below 100. Compare it in `#if`, e.g. `#if VALDORAN_VERSION >= 10100`.
#define VALDORAN_VERSION \
    (VALDORAN_VERSION_MAJOR * 10000 + VALDORAN_VERSION_MINOR * 100 + VALDORAN_VERSION_PATCH)

// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_VERSION_HPP
