# Compiles a case that must be refused and checks how: the compiler must
# fail, and its output must match PATTERN. With SHORT, the first line that
# reports an error must match PATTERN and the whole output must be at most
# MAX_LINES lines, so that the refusal is one short message at the user's
# line rather than a page of candidates.
#   COMMAND (a list), PATTERN, SHORT (ON/OFF), MAX_LINES

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(status EQUAL 0)
    message(FATAL_ERROR "the case compiled, but it must be refused")
endif()
string(REGEX MATCHALL "\n" newlines "${out}")
list(LENGTH newlines lines)
if(NOT SHORT)
    if(NOT out MATCHES "${PATTERN}")
        message(FATAL_ERROR "refused, but without a message matching\n  ${PATTERN}\n${out}")
    endif()
    return()
endif()
string(REGEX MATCH "[^\n]*error[^\n]*" first_error "${out}")
if(NOT first_error MATCHES "${PATTERN}")
    message(FATAL_ERROR
        "the first error does not match\n  ${PATTERN}\nit is\n  ${first_error}\n${out}")
endif()
if(lines GREATER MAX_LINES)
    message(FATAL_ERROR "refused in ${lines} lines, more than ${MAX_LINES}:\n${out}")
endif()
message(STATUS "refused in ${lines} lines: ${first_error}")
