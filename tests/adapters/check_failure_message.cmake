# Runs a program that must fail, and checks that its standard output shows
# every line of EXPECTED: what a failed assertion reports.
#   PROGRAM: the program; ARGS: its arguments (a list);
#   EXPECTED: a file of lines, each of which the output must contain

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND "${PROGRAM}" ${ARGS} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGS}: passed, but it must fail\n${out}")
endif()
file(STRINGS "${EXPECTED}" lines)
foreach(line IN LISTS lines)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the output does not show '${line}':\n${out}${err}")
    endif()
endforeach()
