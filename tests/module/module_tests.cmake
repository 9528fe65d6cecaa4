# The module valdoran (modules/valdoran.cppm), tested with clang 19 where it
# is installed, whatever compiler the build itself uses: built with the
# compiler's own commands (check_module.cmake), an importer that uses
# properties of every kind is compiled, linked and run, in each
# configuration below, and beside a unit that includes the headers; and
# every public name of the headers must be named through the module. Where the build makes the target valdoran::module
# (cmake/module.cmake), the same importer is built through CMake, in this
# build and in a user's build against the installed and the embedded
# library.
#
# Sets valdoran_module_command: check_module.cmake's command but for -P and
# the importer, which builds and runs one with clang 19 against libc++ in
# C++20 (which has <format>), for the README's examples; empty where the
# module cannot be tested here.

option(VALDORAN_REQUIRE_MODULE "Fail the configuration when clang 19 cannot test the module" OFF)
find_program(VALDORAN_MODULE_CXX clang++-19)

set(module_script "${CMAKE_CURRENT_LIST_DIR}/check_module.cmake")
set(module_work "${CMAKE_CURRENT_BINARY_DIR}/module")
set(valdoran_module_command "")
set(module_unusable "")
if(NOT VALDORAN_MODULE_CXX)
    set(module_unusable "clang++-19 is not installed")
else()
    # libc++ is the standard library whose <format> clang 19 has here.
    file(WRITE "${module_work}/has_libcxx_format.cpp"
        "#include <format>\nint main() { return std::format(\"{}\", 1).size() == 1 ? 0 : 1; }\n")
    execute_process(COMMAND "${VALDORAN_MODULE_CXX}" -std=c++20 -stdlib=libc++ -fsyntax-only
            "${module_work}/has_libcxx_format.cpp"
        RESULT_VARIABLE libcxx_status OUTPUT_QUIET ERROR_QUIET)
    if(NOT libcxx_status EQUAL 0)
        set(module_unusable "clang++-19 has no libc++ with <format>")
    endif()
endif()

if(module_unusable)
    if(VALDORAN_REQUIRE_MODULE)
        message(FATAL_ERROR "the module tests are required (VALDORAN_REQUIRE_MODULE) but "
            "${module_unusable}")
    endif()
    message(STATUS "module tests: not run: ${module_unusable}")
else()
    message(STATUS "module tests: with ${VALDORAN_MODULE_CXX}")
    set(module_run ${CMAKE_COMMAND} -DCXX=${VALDORAN_MODULE_CXX} -DSOURCE_DIR=${PROJECT_SOURCE_DIR})
    # Name|flags: the standard libraries and standards of clang 19 here, and
    # the reduced module interface, which leaves out what the module does
    # not name (clang's coming default).
    foreach(case IN ITEMS
            "cxx20_libcxx|-std=c++20 -stdlib=libc++ -DVALDORAN_EXPECT_FORMAT"
            "cxx23_libcxx|-std=c++23 -stdlib=libc++ -DVALDORAN_EXPECT_FORMAT"
            "cxx20_libcxx_reduced_interface|-std=c++20 -stdlib=libc++ -DVALDORAN_EXPECT_FORMAT -fexperimental-modules-reduced-bmi"
            "cxx20_libstdcxx|-std=c++20")
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 name)
        list(GET case 1 flags)
        add_test(NAME module.import_${name}
            COMMAND ${module_run} -DMODE=import "-DFLAGS=${flags}"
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
