# The library on Windows, checked from this machine with the tools it has,
# where they are installed (VALDORAN_REQUIRE_WINDOWS makes a missing one an
# error, so that CI cannot skip a check unnoticed):
# - the Microsoft ABI, with clang 18 or later for x86_64-pc-windows-msvc, in
#   its own driver mode and in clang-cl's: every public header alone, with
#   the project's warnings, and a program that needs no C runtime (built with
#   lld-link against a kernel32 import library of its own) whose layout
#   checks hold where it compiles and which reads and writes through every
#   kind under wine. There is no Microsoft C++ library here: the checks use
#   libstdc++'s headers (and the C library's), the ones this machine's clang
#   uses for itself;
# - MinGW-w64: the project cross-compiled as cmake/mingw-w64-x86_64.cmake
#   says, GoogleTest built for it from source, and its tests run under wine.
# Their tests are labelled `windows`.
#
# Expects header_units, the units that each include one public header alone.

option(VALDORAN_TEST_WINDOWS "Check the library for Windows, where the tools are installed" ON)
option(VALDORAN_REQUIRE_WINDOWS "Fail the configuration when a Windows check cannot run" OFF)
if(NOT VALDORAN_TEST_WINDOWS)
    return()
endif()

set(windows_dir "${CMAKE_CURRENT_LIST_DIR}")
set(wine_run "${PROJECT_SOURCE_DIR}/cmake/wine-run")
set(wine_prefix "${CMAKE_CURRENT_BINARY_DIR}/wine")

function(valdoran_windows_unavailable what why)
    if(VALDORAN_REQUIRE_WINDOWS)
        message(FATAL_ERROR "${what} is required (VALDORAN_REQUIRE_WINDOWS) but ${why}")
    endif()
    message(STATUS "${what}: not checked, ${why}")
endfunction()

# wine-run's own search for wine, and the lock it takes.
find_program(VALDORAN_WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(VALDORAN_FLOCK flock)
set(wine_missing "")
if(NOT VALDORAN_WINE OR NOT VALDORAN_FLOCK)
    set(wine_missing "wine (or flock) is not installed")
endif()

# The Microsoft ABI.
find_program(VALDORAN_WINDOWS_CLANG NAMES clang++-19 clang++-18 clang++
    DOC "clang 18 or later, for the Microsoft ABI checks")
set(msvc_missing "${wine_missing}")
if(VALDORAN_WINDOWS_CLANG)
    execute_process(COMMAND "${VALDORAN_WINDOWS_CLANG}" --version
        OUTPUT_VARIABLE clang_version ERROR_QUIET)
    set(clang_major 0)
    if(clang_version MATCHES "clang version ([0-9]+)")
        set(clang_major "${CMAKE_MATCH_1}")
    endif()
    get_filename_component(clang_dir "${VALDORAN_WINDOWS_CLANG}" REALPATH)
    get_filename_component(clang_dir "${clang_dir}" DIRECTORY)
    find_program(VALDORAN_WINDOWS_LLD_LINK NAMES lld-link HINTS "${clang_dir}")
    find_program(VALDORAN_WINDOWS_DLLTOOL NAMES llvm-dlltool HINTS "${clang_dir}")
    # The standard library headers clang uses for this machine, less its own.
    execute_process(COMMAND "${VALDORAN_WINDOWS_CLANG}" -x c++ -E -v /dev/null -o /dev/null
        ERROR_VARIABLE clang_search OUTPUT_QUIET)
    string(REGEX REPLACE ".*#include <...> search starts here:\n(.*)\nEnd of search list.*" "\\1"
        clang_search "${clang_search}")
    string(REGEX REPLACE "[ \t]*\n[ \t]*" ";" clang_search "${clang_search}")
    set(system_headers "")
    foreach(dir IN LISTS clang_search)
        string(STRIP "${dir}" dir)
        get_filename_component(dir "${dir}" ABSOLUTE)
        if(NOT dir MATCHES "/lib/clang/" AND IS_DIRECTORY "${dir}")
            list(APPEND system_headers "${dir}")
        endif()
    endforeach()
    if(clang_major LESS 18)
        set(msvc_missing "${VALDORAN_WINDOWS_CLANG} is not clang 18 or later")
    elseif(NOT VALDORAN_WINDOWS_LLD_LINK OR NOT VALDORAN_WINDOWS_DLLTOOL)
        set(msvc_missing "lld-link or llvm-dlltool is not installed beside it")
    elseif(NOT system_headers MATCHES "/c\\+\\+/[0-9]+")
        set(msvc_missing "it uses no libstdc++ here")
    endif()
else()
    set(msvc_missing "clang 18 or later is not installed")
endif()

if(msvc_missing)
    valdoran_windows_unavailable("The Microsoft ABI" "${msvc_missing}")
else()
    message(STATUS "Microsoft ABI checks: with ${VALDORAN_WINDOWS_CLANG}, libstdc++'s headers")
    # What g++ defines for libstdc++ at -std=c++17 on this machine, and
    # clang for this target does not: libstdc++ warns without the first and
    # the C library hides what it needs without the second.
    set(gnu_mode --target=x86_64-pc-windows-msvc -std=c++17 ${valdoran_gnu_warnings}
        -D__STRICT_ANSI__ -D_GNU_SOURCE)
    set(cl_mode --driver-mode=cl --target=x86_64-pc-windows-msvc /std:c++17
        ${valdoran_msvc_warnings} /D__STRICT_ANSI__ /D_GNU_SOURCE)
    if(VALDORAN_WARNINGS_AS_ERRORS)
        list(APPEND gnu_mode -Werror)
        list(APPEND cl_mode /WX)
    endif()
    foreach(dir IN LISTS system_headers)
        list(APPEND gnu_mode -isystem "${dir}")
        list(APPEND cl_mode -imsvc "${dir}")
    endforeach()
    list(APPEND gnu_mode "-I${PROJECT_SOURCE_DIR}/include")
    list(APPEND cl_mode "/I${PROJECT_SOURCE_DIR}/include")

    foreach(unit_file IN LISTS header_units)
        get_filename_component(unit "${unit_file}" NAME_WE)
        add_test(NAME windows.microsoft_abi.${unit}
            COMMAND ${VALDORAN_WINDOWS_CLANG} ${gnu_mode} -fsyntax-only "${unit_file}")
        add_test(NAME windows.clang_cl.${unit}
            COMMAND ${VALDORAN_WINDOWS_CLANG} ${cl_mode} /EHsc /Zs -- "${unit_file}")
        set_tests_properties(windows.microsoft_abi.${unit} windows.clang_cl.${unit}
            PROPERTIES LABELS windows)
    endforeach()

    # The program: optimised in clang's own mode, unoptimised in clang-cl's.
    # No exceptions, RTTI, buffer checks or default libraries, which would
    # each need the C runtime.
    set(program_check
        -DLINKER=${VALDORAN_WINDOWS_LLD_LINK} -DDLLTOOL=${VALDORAN_WINDOWS_DLLTOOL}
        -DWINE_RUN=${wine_run} -DWINE_PREFIX=${wine_prefix}
        -DSOURCE=${windows_dir}/microsoft_abi_program.cpp
        -DDEF=${windows_dir}/kernel32.def)
    add_test(NAME windows.microsoft_abi.program
        COMMAND ${CMAKE_COMMAND} "-DCOMPILE=${VALDORAN_WINDOWS_CLANG};${gnu_mode};-O2;-fno-exceptions;-fno-rtti;-c"
            "-DOUTPUT=-o" -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/microsoft_abi ${program_check}
            -P ${windows_dir}/check_microsoft_abi_program.cmake)
    add_test(NAME windows.clang_cl.program
        COMMAND ${CMAKE_COMMAND} "-DCOMPILE=${VALDORAN_WINDOWS_CLANG};${cl_mode};/Od;/GR-;/GS-;/Zl;/c"
            "-DOUTPUT=/Fo" -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/clang_cl ${program_check}
            -P ${windows_dir}/check_microsoft_abi_program.cmake)
    set_tests_properties(windows.microsoft_abi.program windows.clang_cl.program
        PROPERTIES LABELS windows)
endif()

# MinGW-w64.
find_program(VALDORAN_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(wine_missing)
    valdoran_windows_unavailable("MinGW-w64" "${wine_missing}")
elseif(NOT VALDORAN_MINGW_CXX)
    valdoran_windows_unavailable("MinGW-w64" "x86_64-w64-mingw32-g++-posix is not installed")
elseif(NOT EXISTS /usr/src/googletest/googletest/CMakeLists.txt)
    valdoran_windows_unavailable("MinGW-w64" "GoogleTest's source is not in /usr/src/googletest")
else()
    message(STATUS "MinGW-w64 checks: with ${VALDORAN_MINGW_CXX}")
    add_test(NAME windows.mingw
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DBUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}/mingw
            -DTOOLCHAIN=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
            -DWINE_PREFIX=${wine_prefix}
            -DWARNINGS_AS_ERRORS=${VALDORAN_WARNINGS_AS_ERRORS}
            -P ${windows_dir}/run_mingw_suite.cmake)
    set_tests_properties(windows.mingw PROPERTIES LABELS windows)
endif()
