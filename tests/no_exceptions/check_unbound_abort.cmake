# Runs the program built without exceptions: bound, it must exit 0 silently;
# each unbound use must end in an abort with exactly its message and a line
# end on standard error.
#   PROGRAM: the program built from unbound_use.cpp

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "bound use: status '${status}', standard error:\n${err}")
endif()

foreach(case IN ITEMS "read|ROProperty" "write|WOProperty")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 use)
    list(GET case 1 kind)
    set(expected "ERROR: Invalid use of the class ${kind}, my_object is not initialized.\n")
    execute_process(COMMAND "${PROGRAM}" ${use} OUTPUT_VARIABLE out ERROR_VARIABLE err
        RESULT_VARIABLE status)
    # A signal is reported as text, an exit as a number.
    if(NOT status MATCHES "[Aa]bort")
        message(FATAL_ERROR "unbound ${use}: expected an abort, got status '${status}'")
    endif()
    if(NOT err STREQUAL expected)
        message(FATAL_ERROR "unbound ${use}: standard error is\n'${err}'\nexpected\n'${expected}'")
    endif()
endforeach()
