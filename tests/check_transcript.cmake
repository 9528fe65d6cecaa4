# Runs the demonstration with standard input at its end and checks its whole
# standard output against the expected transcript, its silence on standard
# error and its exit status.
#   DEMO: the program; EXPECTED: the transcript file;
#   LAUNCHER (optional): a list that runs the program, such as a memory checker.

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND ${LAUNCHER} "${DEMO}" one two
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)

if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the transcript differs:\n---\n${out}\n---\nexpected:\n---\n${expected}\n---")
endif()
if(LAUNCHER)
    message(STATUS "${err}")
elseif(NOT err STREQUAL "")
    message(FATAL_ERROR "unexpected standard error:\n${err}")
endif()
