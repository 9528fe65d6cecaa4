# The API reference: `cmake --build build --target docs` writes HTML from the
# `///` comments of the public headers to build/docs/html/. Any Doxygen
# warning, such as an undocumented public member, fails the target.

find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    message(STATUS "API reference: no docs target, Doxygen is not found")
    return()
endif()

set(DOXYGEN_PROJECT_NAME "valdoran properties")
set(DOXYGEN_PROJECT_NUMBER "${PROJECT_VERSION}")
set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_GENERATE_HTML YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_RECURSIVE YES)
set(DOXYGEN_FILE_PATTERNS "*.hpp" "*.dox")
# What lives in detail/ is not the API; the public classes say what they
# inherit from it.
set(DOXYGEN_EXCLUDE "${PROJECT_SOURCE_DIR}/include/valdoran/detail")
set(DOXYGEN_EXCLUDE_SYMBOLS "valdoran::detail" "valdoran::detail::*")
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_EXTRACT_PRIVATE NO)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_IF_DOC_ERROR YES)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
set(DOXYGEN_WARN_AS_ERROR YES)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}/include")
set(DOXYGEN_STRIP_FROM_INC_PATH "${PROJECT_SOURCE_DIR}/include")
set(DOXYGEN_FULL_PATH_NAMES YES)
# Reproducible output: no timestamps in the pages.
set(DOXYGEN_HTML_TIMESTAMP NO)

doxygen_add_docs(docs "${PROJECT_SOURCE_DIR}/include" "${PROJECT_SOURCE_DIR}/docs"
    COMMENT "Building the API reference in ${PROJECT_BINARY_DIR}/docs/html")
