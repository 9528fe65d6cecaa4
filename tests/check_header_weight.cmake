# Preprocesses a unit that includes only the library and a baseline unit of
# the standard headers the library cannot do without (from C++20 on, also
# <version>), with the given compiler and flags. Fails when the library pulls
# in any standard header beyond the baseline's, <format> in any standard
# mode included; prints both sizes, in lines and bytes.
#   CXX, FLAGS (a list), INCLUDE_DIR, WORK_DIR

cmake_minimum_required(VERSION 3.16)

set(baseline_source [=[
#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <type_traits>
#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif
]=])
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/baseline.cpp" "${baseline_source}")
file(WRITE "${WORK_DIR}/library.cpp" "#include <valdoran/properties.hpp>\n")

function(preprocess unit out_headers out_lines out_bytes)
    execute_process(
        COMMAND ${CXX} ${FLAGS} -I${INCLUDE_DIR} -E "${WORK_DIR}/${unit}.cpp"
        OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "preprocessing ${unit}.cpp failed:\n${errors}")
    endif()
    string(REGEX MATCHALL "\n# [0-9]+ \"[^\"]+\"" markers "${text}")
    set(headers)
    foreach(marker IN LISTS markers)
        string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" header "${marker}")
        # Only the standard library's headers count: not the library's own,
        # the units themselves or the compiler's <built-in> pseudo-files.
        string(FIND "${header}" "/valdoran/" in_library)
        string(FIND "${header}" "${WORK_DIR}" in_work_dir)
        if(in_library EQUAL -1 AND in_work_dir EQUAL -1 AND NOT header MATCHES "^<")
            list(APPEND headers "${header}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    string(REGEX REPLACE "\n[ \t]*(#[^\n]*)?" "\n" code "\n${text}")
    string(REGEX REPLACE "\n+" "\n" code "${code}")
    string(REGEX MATCHALL "\n" newlines "${code}")
    list(LENGTH newlines lines)
    string(LENGTH "${code}" bytes)
    set(${out_headers} "${headers}" PARENT_SCOPE)
    set(${out_lines} ${lines} PARENT_SCOPE)
    set(${out_bytes} ${bytes} PARENT_SCOPE)
endfunction()

preprocess(baseline baseline_headers baseline_lines baseline_bytes)
preprocess(library library_headers library_lines library_bytes)

set(extra ${library_headers})
list(REMOVE_ITEM extra ${baseline_headers})
math(EXPR line_ratio "1000 * ${library_lines} / ${baseline_lines}")
math(EXPR byte_ratio "1000 * ${library_bytes} / ${baseline_bytes}")
message(STATUS "non-blank lines: library ${library_lines}, baseline ${baseline_lines} (x${line_ratio}/1000)")
message(STATUS "bytes:           library ${library_bytes}, baseline ${baseline_bytes} (x${byte_ratio}/1000)")
if(extra)
    string(REPLACE ";" "\n  " extra "${extra}")
    message(FATAL_ERROR "the library pulls in headers beyond the baseline:\n  ${extra}")
endif()
