# Builds the parity program with a clang that has the compiler's own
# properties (-fms-extensions) and runs it: it must agree on every form.
#   CXX, FLAGS (a list: the build's, before the program's standard), SOURCE,
#   INCLUDE_DIRS (a list), OUTPUT

cmake_minimum_required(VERSION 3.16)

set(includes "")
foreach(dir IN LISTS INCLUDE_DIRS)
    list(APPEND includes "-I${dir}")
endforeach()
execute_process(COMMAND ${CXX} ${FLAGS} -std=c++17 -fms-extensions -Wno-microsoft -Wall -Wextra -Werror
        ${includes} ${SOURCE} -o ${OUTPUT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the parity program does not build:\n${out}")
endif()
execute_process(COMMAND ${OUTPUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the library's properties disagree with the compiler's")
endif()
