# Cross-compiles the project for Windows with MinGW-w64, GoogleTest built for
# it from source, and runs its tests under wine: what a cross build of the
# project tests (see tests/CMakeLists.txt), as a user's cross build would.
#   SOURCE_DIR, BUILD_DIR, TOOLCHAIN; WINE_PREFIX: wine's folder of Windows
#   for the programs; WARNINGS_AS_ERRORS
# The build takes CMAKE_BUILD_PARALLEL_LEVEL from the environment, or every
# core.

cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../run_or_fail.cmake")

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
    "-DVALDORAN_WINE_PREFIX=${WINE_PREFIX}" -DVALDORAN_INSTALL=OFF
    "-DVALDORAN_WARNINGS_AS_ERRORS=${WARNINGS_AS_ERRORS}")
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    run("${CMAKE_COMMAND}" --build "${BUILD_DIR}")
else()
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    run("${CMAKE_COMMAND}" --build "${BUILD_DIR}" --parallel ${cores})
endif()
run("${CMAKE_CTEST_COMMAND}" --test-dir "${BUILD_DIR}" --verbose)
