# Run by CPack in its staging tree just before it makes the .deb: adds the
# Debian changelog, which only the Debian package carries. Compressed as
# Debian wants it: best compression, no name or time stamp in the header.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(doc "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT IS_DIRECTORY "${doc}")
    message(FATAL_ERROR "no documentation folder in the staging tree: ${doc}")
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)
execute_process(COMMAND "${GZIP_PROGRAM}" -9 -n -c "${CPACK_VALDORAN_DEB_CHANGELOG}"
    OUTPUT_FILE "${doc}/changelog.Debian.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the Debian changelog could not be compressed: ${status}")
endif()
file(CHMOD "${doc}/changelog.Debian.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
