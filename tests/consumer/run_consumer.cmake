# Installs the library or pulls it in from source, builds the user class
# against it in the way MODE names, and runs the result.
#   MODE: install | find_package | pkg_config | add_subdirectory, and where
#     the build makes the module (MODULE): module_find_package |
#     module_add_subdirectory, which import it (EXPECT_FORMAT: with <format>)
#   CXX, CXX_FLAGS, LINK_FLAGS, STANDARD_FLAG: the compiler and flags of the
#     build under test (a libc++ build links libc++ statically)
#   GENERATOR, MAKE_PROGRAM: the build's own, for the modes that import
#   BUILD_EXTENSIONS: the build's CMAKE_CXX_EXTENSIONS, which the user's build
#     that imports turns the other way

cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../run_or_fail.cmake")

set(prefix "${WORK_DIR}/prefix")
set(consumer "${CMAKE_CURRENT_LIST_DIR}")

if(MODE STREQUAL "install")
    file(REMOVE_RECURSE "${prefix}")
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
    foreach(expected IN ITEMS
            include/valdoran/properties.hpp
            include/valdoran/property.hpp
            include/valdoran/accessor_properties.hpp
            include/valdoran/version.hpp
            include/valdoran/fmt.hpp
            include/valdoran/gtest.hpp
            include/valdoran/catch2.hpp
            include/valdoran/nlohmann_json.hpp
            include/valdoran/boost_hash.hpp
            share/doc/valdoran-properties/copyright
            share/pkgconfig/valdoran.pc
            share/cmake/valdoran/valdoranConfig.cmake
            share/cmake/valdoran/valdoranConfigVersion.cmake
            share/valdoran-properties/gdb/valdoran_printers.py
            bin/property-demo
            share/man/man1/property-demo.1.gz)
        if(NOT EXISTS "${prefix}/${expected}")
            message(FATAL_ERROR "missing from the install: ${expected}")
        endif()
    endforeach()
    file(GLOB module_files "${prefix}/share/valdoran-properties/modules/*"
        "${prefix}/share/cmake/valdoran/valdoranModuleTargets.cmake")
    if(MODULE AND NOT module_files)
        message(FATAL_ERROR "the module is missing from the install")
    elseif(NOT MODULE AND module_files)
        message(FATAL_ERROR "a build without the module installs it: ${module_files}")
    endif()
elseif(MODE MATCHES "^(module_)?(find_package|add_subdirectory)$")
    set(imports "${CMAKE_MATCH_1}")
    set(build "${WORK_DIR}/${MODE}")
    file(REMOVE_RECURSE "${build}")
    if(MODE MATCHES "find_package")
        set(how "-DCMAKE_PREFIX_PATH=${prefix}")
    else()
        set(how "-DVALDORAN_SOURCE_DIR=${SOURCE_DIR}")
    endif()
    set(project "${consumer}")
    set(program "${build}/consumer")
    if(imports)
        # The module's interface must be compiled as the importer is: with
        # GNU extensions on where the library was built with them off, and
        # off where it was built with them on, as by default.
        if(BUILD_EXTENSIONS STREQUAL "" OR BUILD_EXTENSIONS)
            set(extensions OFF)
        else()
            set(extensions ON)
        endif()
        set(project "${consumer}/module")
        set(program "${build}/importer")
        list(APPEND how -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
            "-DCMAKE_CXX_EXTENSIONS=${extensions}" "-DEXPECT_FORMAT=${EXPECT_FORMAT}")
    endif()
    run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" ${how}
        "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
    run("${CMAKE_COMMAND}" --build "${build}")
    run("${program}")
elseif(MODE STREQUAL "pkg_config")
    set(ENV{PKG_CONFIG_PATH} "${prefix}/share/pkgconfig")
    execute_process(COMMAND pkg-config --cflags valdoran
        OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config does not know valdoran")
    endif()
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    separate_arguments(user_flags UNIX_COMMAND "${CXX_FLAGS} ${LINK_FLAGS}")
    # Included with -I, not as a system header: the user's strictest
    # warnings apply to the library's headers too.
    run("${CXX}" ${user_flags} ${STANDARD_FLAG} -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wold-style-cast -Werror ${cflags} "${consumer}/user_class.cpp"
        -o "${WORK_DIR}/pkg_config_consumer")
    run("${WORK_DIR}/pkg_config_consumer")
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
