# Builds the Microsoft ABI program in one of clang's driver modes, links it
# with lld-link against kernel32.dll only, and runs it: it must exit 0 and
# write nothing.
#   COMPILE: the compiler and its flags, up to the one that compiles only;
#   OUTPUT: the flag that names the object file (-o or /Fo);
#   LINKER, DLLTOOL: lld-link and llvm-dlltool; WINE_RUN, WINE_PREFIX:
#   cmake/wine-run and its prefix; SOURCE, DEF: the program and its imports;
#   WORK_DIR

cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../run_or_fail.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run("${DLLTOOL}" -m i386:x86-64 -d "${DEF}" -l "${WORK_DIR}/kernel32.lib")
# clang-cl would read a path that starts with a slash as an option.
run(${COMPILE} "${OUTPUT}${WORK_DIR}/program.obj" -- "${SOURCE}")
run("${LINKER}" /nologo /entry:valdoran_start /subsystem:console /nodefaultlib
    "/out:${WORK_DIR}/program.exe" "${WORK_DIR}/program.obj" "${WORK_DIR}/kernel32.lib")

execute_process(COMMAND "${WINE_RUN}" "${WINE_PREFIX}" "${WORK_DIR}/program.exe" INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "the program failed (exit status ${status}: the number of failed "
        "checks, or a crash):\n${out}${err}")
endif()
