# Install rules: the headers, a CMake package for find_package(valdoran),
# a pkg-config file, the licence, gdb's support for the library, and the
# demonstration program with its manual page.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VALDORAN_CMAKE_DIR "${CMAKE_INSTALL_DATADIR}/cmake/valdoran")
set(VALDORAN_PKGCONFIG_DIR "${CMAKE_INSTALL_DATADIR}/pkgconfig")

install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
    FILES_MATCHING PATTERN "*.hpp")

install(TARGETS valdoran_properties EXPORT valdoranTargets)
install(EXPORT valdoranTargets
    NAMESPACE valdoran::
    DESTINATION "${VALDORAN_CMAKE_DIR}")

# The module, in an export set of its own that the package reads only where
# the consumer's CMake builds modules: a consumer's build compiles the
# interface itself, with its own compiler and flags, as a module's compiled
# form suits only the compiler that made it.
if(TARGET valdoran_module)
    install(TARGETS valdoran_module EXPORT valdoranModuleTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        FILE_SET CXX_MODULES DESTINATION "${CMAKE_INSTALL_DATADIR}/valdoran-properties/modules")
    install(EXPORT valdoranModuleTargets
        NAMESPACE valdoran::
        DESTINATION "${VALDORAN_CMAKE_DIR}"
        CXX_MODULES_DIRECTORY module)
endif()

configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/valdoranConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/valdoranConfig.cmake"
    INSTALL_DESTINATION "${VALDORAN_CMAKE_DIR}")
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/valdoranConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)
install(FILES
    "${PROJECT_BINARY_DIR}/valdoranConfig.cmake"
    "${PROJECT_BINARY_DIR}/valdoranConfigVersion.cmake"
    DESTINATION "${VALDORAN_CMAKE_DIR}")

# The include directory is written relative to the .pc file, so an
# unpacked or moved tree still finds its headers.
file(RELATIVE_PATH VALDORAN_PC_TO_PREFIX
    "/prefix/${VALDORAN_PKGCONFIG_DIR}" "/prefix")
string(REGEX REPLACE "/$" "" VALDORAN_PC_TO_PREFIX "${VALDORAN_PC_TO_PREFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/valdoran.pc.in"
    "${PROJECT_BINARY_DIR}/valdoran.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/valdoran.pc"
    DESTINATION "${VALDORAN_PKGCONFIG_DIR}")

# gdb's pretty-printers and stepping for properties, which a user loads with
# gdb's `source`: data for gdb, so not executable.
install(FILES "${PROJECT_SOURCE_DIR}/tools/gdb/valdoran_printers.py"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/valdoran-properties/gdb")

# The licence under the name Debian gives it, which the package needs.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/valdoran-properties"
    RENAME copyright)

if(TARGET property-demo)
    install(TARGETS property-demo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

    # Compressed as Debian wants manual pages, where gzip exists.
    set(man_page "${PROJECT_BINARY_DIR}/property-demo.1")
    configure_file("${PROJECT_SOURCE_DIR}/docs/property-demo.1.in" "${man_page}" @ONLY)
    find_program(VALDORAN_GZIP gzip)
    if(VALDORAN_GZIP)
        add_custom_command(OUTPUT "${man_page}.gz"
            COMMAND "${CMAKE_COMMAND}" "-DGZIP=${VALDORAN_GZIP}" "-DINPUT=${man_page}"
                "-DOUTPUT=${man_page}.gz" -P "${CMAKE_CURRENT_LIST_DIR}/gzip.cmake"
            DEPENDS "${man_page}" "${CMAKE_CURRENT_LIST_DIR}/gzip.cmake"
            COMMENT "Compressing the manual page of property-demo"
            VERBATIM)
        add_custom_target(property-demo-man-page ALL DEPENDS "${man_page}.gz")
        install(FILES "${man_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    else()
        install(FILES "${man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    endif()
endif()
