# Preprocesses a unit that includes only HEADER, with the build's own
# compiler and flags, and fails when it pulls in a standard header of the
# streams or locales: what a unit that only lists and visits properties
# must not pay for.
#   CXX, FLAGS (a list), INCLUDE_DIR, WORK_DIR, HEADER

cmake_minimum_required(VERSION 3.16)

string(MAKE_C_IDENTIFIER "${HEADER}" unit)
set(source "${WORK_DIR}/${unit}_stream_free.cpp")
file(WRITE "${source}" "#include <${HEADER}>\n")
execute_process(COMMAND ${CXX} ${FLAGS} -I${INCLUDE_DIR} -E "${source}"
    OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "preprocessing ${HEADER} failed:\n${errors}")
endif()
string(REGEX MATCHALL "\n# [0-9]+ \"[^\"]+\"" markers "${text}")
set(streams "")
foreach(marker IN LISTS markers)
    string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" header "${marker}")
    get_filename_component(name "${header}" NAME)
    if(name MATCHES "^(ios|istream|ostream|iostream|sstream|fstream|streambuf|locale)$")
        list(APPEND streams "${header}")
    endif()
endforeach()
list(REMOVE_DUPLICATES streams)
if(streams)
    string(REPLACE ";" "\n  " streams "${streams}")
    message(FATAL_ERROR "${HEADER} pulls in the streams:\n  ${streams}")
endif()
message(STATUS "${HEADER} includes no stream header")
