# Runs a program that must exit 0 without writing to standard error and,
# when EXPECTED names a file, write exactly that file to standard output.
#   PROGRAM: the program; WHAT: how to name it in a failure;
#   EXPECTED (optional): the expected standard output

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND "${PROGRAM}" INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${WHAT}: exit status ${status}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "${WHAT}: unexpected standard error:\n${err}")
endif()
if(EXPECTED)
    file(READ "${EXPECTED}" expected)
    if(NOT out STREQUAL expected)
        message(FATAL_ERROR
            "${WHAT}: the output differs:\n---\n${out}---\nexpected:\n---\n${expected}---")
    endif()
endif()
