# A Debian package of the installed tree: `cpack -G DEB` in the build folder.

set(CPACK_PACKAGE_NAME "valdoran-properties")
set(CPACK_PACKAGE_VENDOR "valdoran")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C#-style properties for standard C++, header-only")
set(CPACK_PACKAGE_DESCRIPTION
    "Header-only C++17 class templates for properties: a value property behind two virtual\
 operations, and read-only, write-only and read-write properties that forward each access to\
 their owner's member functions. Includes a CMake package, a pkg-config file and a\
 demonstration program.")
set(CPACK_PACKAGE_CONTACT "valdoran developers <developers@valdoran.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "libdevel")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The demonstration is a native program; the headers need nothing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
