# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads variant, which std::thread needs), and runs the programs it builds
# under wine:
#   cmake -S . -B build-mingw --toolchain cmake/mingw-w64-x86_64.cmake
# Programs are linked statically, so that they need no DLL of the compiler's
# beside them.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Libraries and packages come from the target's tree only, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run their programs under wine, in VALDORAN_WINE_PREFIX or else a
# prefix of the build's own.
if(NOT VALDORAN_WINE_PREFIX)
    set(VALDORAN_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run;${VALDORAN_WINE_PREFIX}")
