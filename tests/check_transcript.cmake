# Runs the demonstration with standard input at its end and checks its whole
# standard output against the expected transcript, its silence on standard
# error and its exit status.
#   DEMO: the program; EXPECTED: the transcript file;
#   LAUNCHER (optional): a list that runs the program, such as a memory checker;
#   EMULATOR (optional): a list that runs a program built for another system,
#   whose standard error is the program's; CRLF: the program ends its lines
#   with CR LF, as on Windows.

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND ${LAUNCHER} ${EMULATOR} "${DEMO}" one two
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(CRLF)
    string(REPLACE "\r\n" "\n" out "${out}")
endif()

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
