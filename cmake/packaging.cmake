# A Debian package of the installed tree: `cpack -G DEB` in the build folder.
# It passes lintian without errors; see the README for the warnings kept.

set(CPACK_PACKAGE_NAME "valdoran-properties")
set(CPACK_PACKAGE_VENDOR "valdoran")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C#-style properties for standard C++, header-only")
# Lines of at most 80 characters, as Debian wants the extended description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Header-only C++17 class templates for properties: class members that"
    "stand for a value but send every read and every write through an"
    "operation. A value property keeps its value behind two virtual"
    "operations; read-only, write-only and read-write properties forward each"
    "access to member functions of the object that owns them, either storing"
    "nothing or through a pointer that can be rebound."
    ""
    "The package holds the headers, a CMake package for find_package, a"
    "pkg-config file, pretty-printers and stepping support for gdb, and the"
    "demonstration program property-demo.")
set(CPACK_PACKAGE_CONTACT "valdoran developers <developers@valdoran.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
# Debian's rules, whatever the umask of the machine that packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Revision 1 of packaging this version: the package is not native, so its
# changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "libdevel")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The demonstration is a native program; the headers need nothing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(VALDORAN_DEB_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(CPACK_VALDORAN_DEB_CHANGELOG "${PROJECT_BINARY_DIR}/changelog.Debian")
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in" "${CPACK_VALDORAN_DEB_CHANGELOG}"
    @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/deb_staging.cmake")

include(CPack)
