# The module valdoran (modules/valdoran.cppm), tested where its compilers
# are installed, whatever compiler the build itself uses: clang 22 against
# libc++ 22, the newest standard library here with a complete <format>, and
# clang 19 against libstdc++ 12, which libc++ 22 refuses. Built with the
# compiler's own commands (check_module.cmake), an importer that uses
# properties of every kind is compiled, linked and run, in each
# configuration below, and beside a unit that includes the headers; and
# every public name of the headers must be named through the module. Where the build makes the target valdoran::module
# (cmake/module.cmake), the same importer is built through CMake, in this
# build and in a user's build against the installed and the embedded
# library.
#
# Sets valdoran_module_command: check_module.cmake's command but for -P and
# the importer, which builds and runs one with clang 22 against libc++ in
# C++20 (which has <format>), for the README's examples; empty where the
# module cannot be tested here.

option(VALDORAN_REQUIRE_MODULE
    "Fail the configuration when clang 22 with libc++ or clang 19 cannot test the module" OFF)
# The checks of the module depend on nothing of this build's: a build that
# shares its machine with another that runs them may leave them out.
option(VALDORAN_TEST_MODULE "Test the module with clang's own commands" ON)
find_program(VALDORAN_MODULE_CXX clang++-22 DOC "clang with libc++, for the module tests")
find_program(VALDORAN_MODULE_LIBSTDCXX_CXX clang++-19
    DOC "clang with libstdc++, for the module tests")

set(module_script "${CMAKE_CURRENT_LIST_DIR}/check_module.cmake")
set(module_work "${CMAKE_CURRENT_BINARY_DIR}/module")
set(valdoran_module_command "")
set(module_unusable "")
# Each compiler must find its standard library's <format>, or its headers
# (libstdc++ 12 has no <format>).
file(WRITE "${module_work}/has_libcxx_format.cpp"
    "#include <format>\nint main() { return std::format(\"{}\", 1).size() == 1 ? 0 : 1; }\n")
file(WRITE "${module_work}/has_libstdcxx.cpp"
    "#include <version>\n#ifndef __GLIBCXX__\n#error other library\n#endif\n")
foreach(check IN ITEMS "VALDORAN_MODULE_CXX|-stdlib=libc++|has_libcxx_format|libc++ with <format>"
        "VALDORAN_MODULE_LIBSTDCXX_CXX||has_libstdcxx|libstdc++")
    string(REPLACE "|" ";" check "${check}")
    list(GET check 0 variable)
    list(GET check 1 library_flag)
    list(GET check 2 unit)
    list(GET check 3 library)
    if(NOT ${variable})
        list(APPEND module_unusable "${variable} (clang) is not found")
        continue()
    endif()
    execute_process(COMMAND "${${variable}}" -std=c++20 ${library_flag} -fsyntax-only
            "${module_work}/${unit}.cpp"
        RESULT_VARIABLE library_status OUTPUT_QUIET ERROR_QUIET)
    if(NOT library_status EQUAL 0)
        list(APPEND module_unusable "${${variable}} has no ${library}")
    endif()
endforeach()
list(JOIN module_unusable ", " module_unusable)

if(NOT VALDORAN_TEST_MODULE)
    message(STATUS "module tests: left out (VALDORAN_TEST_MODULE=OFF)")
elseif(module_unusable)
    if(VALDORAN_REQUIRE_MODULE)
        message(FATAL_ERROR "the module tests are required (VALDORAN_REQUIRE_MODULE) but "
            "${module_unusable}")
    endif()
    message(STATUS "module tests: not run: ${module_unusable}")
else()
    message(STATUS "module tests: with ${VALDORAN_MODULE_CXX} and ${VALDORAN_MODULE_LIBSTDCXX_CXX}")
    set(module_run ${CMAKE_COMMAND} -DCXX=${VALDORAN_MODULE_CXX} -DSOURCE_DIR=${PROJECT_SOURCE_DIR})
    # Name|compiler|flags: the standards of libc++, the reduced module
    # interface, which leaves out what the module does not name (clang's
    # coming default), and libstdc++.
    foreach(case IN ITEMS
            "cxx20_libcxx|${VALDORAN_MODULE_CXX}|-std=c++20 -stdlib=libc++ -DVALDORAN_EXPECT_FORMAT"
            "cxx23_libcxx|${VALDORAN_MODULE_CXX}|-std=c++23 -stdlib=libc++ -DVALDORAN_EXPECT_FORMAT"
            "cxx20_libcxx_reduced_interface|${VALDORAN_MODULE_CXX}|-std=c++20 -stdlib=libc++ -DVALDORAN_EXPECT_FORMAT -fexperimental-modules-reduced-bmi"
            "cxx20_libstdcxx|${VALDORAN_MODULE_LIBSTDCXX_CXX}|-std=c++20")
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 name)
        list(GET case 1 compiler)
        list(GET case 2 flags)
        add_test(NAME module.import_${name}
            COMMAND ${CMAKE_COMMAND} -DCXX=${compiler} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DMODE=import "-DFLAGS=${flags}"
                -DIMPORTER=${CMAKE_CURRENT_LIST_DIR}/importer.cpp
                -DWORK_DIR=${module_work}/${name} -P ${module_script})
    endforeach()

    # One program of a unit that imports and one that includes.
    add_test(NAME module.import_beside_include
        COMMAND ${module_run} -DMODE=import "-DFLAGS=-std=c++20 -stdlib=libc++"
            -DIMPORTER=${CMAKE_CURRENT_LIST_DIR}/mixed_importer.cpp
            -DINCLUDER=${CMAKE_CURRENT_LIST_DIR}/mixed_includer.cpp
            -DWORK_DIR=${module_work}/beside_include -P ${module_script})

    # The public headers but the optional integrations, which need their
    # libraries and are included beside the import.
    file(GLOB_RECURSE module_headers RELATIVE "${PROJECT_SOURCE_DIR}/include"
        CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/include/*.hpp")
    list(REMOVE_ITEM module_headers valdoran/fmt.hpp valdoran/gtest.hpp valdoran/catch2.hpp
        valdoran/nlohmann_json.hpp valdoran/boost_hash.hpp)
    add_test(NAME module.exports_every_public_name
        COMMAND ${module_run} -DMODE=names "-DFLAGS=-std=c++20 -stdlib=libc++"
            "-DHEADERS=${module_headers}" -DWORK_DIR=${module_work}/names -P ${module_script})

    set(valdoran_module_command ${module_run} -DMODE=import "-DFLAGS=-std=c++20 -stdlib=libc++")
endif()

# Through CMake's own support, where this build makes the module.
if(TARGET valdoran_module)
    add_executable(module-importer "${CMAKE_CURRENT_LIST_DIR}/importer.cpp")
    target_link_libraries(module-importer PRIVATE valdoran::module valdoran_strict_warnings)
    set_target_properties(module-importer PROPERTIES CXX_SCAN_FOR_MODULES ON)
    if(VALDORAN_HAVE_STD_FORMAT)
        target_compile_definitions(module-importer PRIVATE VALDORAN_EXPECT_FORMAT)
    endif()
    add_test(NAME module.import_through_cmake
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:module-importer>
            "-DWHAT=the importer built through CMake" -P ${check_program})
endif()
