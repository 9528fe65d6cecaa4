# The adapter headers. Each is tested where its library is found and usable
# with this build's compiler, flags and standard; VALDORAN_REQUIRE_ADAPTERS
# turns a missing Catch2, doctest, nlohmann/json or Boost into an error. The
# GoogleTest adapter is tested with the GoogleTest suite.
#
# Sets valdoran_adapter_targets: "<header>|<library target>" for each
# adapter whose library this build can link, for the README's examples.

option(VALDORAN_REQUIRE_ADAPTERS
    "Fail the configuration when Catch2, doctest, nlohmann/json or Boost is not usable" OFF)

set(adapters_dir "${CMAKE_CURRENT_SOURCE_DIR}/adapters")
set(valdoran_adapter_targets "")
set(adapter_units "")  # the same for the header units, which link nothing

# Sets `result` (a cache entry) to whether `source` builds with `library`
# and the definitions that follow.
function(valdoran_check_adapter_library result library source)
    set(CMAKE_REQUIRED_QUIET ON)
    set(CMAKE_REQUIRED_LIBRARIES ${library})
    set(CMAKE_REQUIRED_DEFINITIONS ${ARGN})
    check_cxx_source_compiles("${source}" ${result})
endfunction()

# Catch2's and doctest's test macros name their functions with __COUNTER__,
# which clang 22 calls a C2y extension under -Wpedantic, at the test's own
# line: the warning is the framework's, not the code under test.
set(counter_macros_quiet
    "$<$<AND:$<CXX_COMPILER_ID:Clang>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,22>>:-Wno-c2y-extensions>")

function(valdoran_report_adapter what usable)
    if(usable)
        message(STATUS "${what} adapter tests: built")
    elseif(VALDORAN_REQUIRE_ADAPTERS)
        message(FATAL_ERROR "${what} is required (VALDORAN_REQUIRE_ADAPTERS) but not usable here")
    else()
        message(STATUS "${what} adapter tests: not built, ${what} is not usable here")
    endif()
endfunction()

# A program that must fail, showing each line of `expected` in its output.
function(valdoran_add_failure_message_test name program expected)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DARGS=${ARGN}"
            -DEXPECTED=${adapters_dir}/${expected}
            -P ${adapters_dir}/check_failure_message.cmake)
endfunction()

# GoogleTest. The analysis builds build no GoogleTest suite but read the
# adapter's header unit, which needs GoogleTest's headers only.
if(NOT TARGET GTest::gtest)
    find_package(GTest QUIET)
endif()
if(TARGET GTest::gtest)
    list(APPEND adapter_units "valdoran/gtest.hpp|GTest::gtest")
endif()
if(valdoran_gtest_suite)
    list(APPEND valdoran_adapter_targets "valdoran/gtest.hpp|GTest::gtest")
    add_executable(gtest-adapter-test ${adapters_dir}/gtest_test.cpp ${adapters_dir}/owners.hpp)
    target_link_libraries(gtest-adapter-test PRIVATE
        valdoran::properties valdoran_strict_warnings GTest::gtest_main)
    add_test(NAME adapters.gtest COMMAND gtest-adapter-test)
    valdoran_add_failure_message_test(adapters.gtest_failure_message gtest-adapter-test
        gtest_failure.expected --gtest_also_run_disabled_tests --gtest_filter=GoogleTestFailure.*)
endif()

# Catch2 v2, which is header-only: its runner is compiled here, once.
find_package(Catch2 2 QUIET CONFIG)
if(Catch2_FOUND)
    # Catch2 2 names std::nothrow without including <new>, which libc++ 22
    # no longer brings in from C++23 on: its user includes it first.
    if(CMAKE_CXX_FLAGS MATCHES "-stdlib=libc\\+\\+")
        set_property(TARGET Catch2::Catch2 APPEND PROPERTY INTERFACE_COMPILE_OPTIONS "SHELL:-include new")
    endif()
    valdoran_check_adapter_library(VALDORAN_CATCH2_USABLE Catch2::Catch2
        "#include <catch2/catch.hpp>\nint main() { return 0; }")
endif()
valdoran_report_adapter(Catch2 "${VALDORAN_CATCH2_USABLE}")
if(VALDORAN_CATCH2_USABLE)
    set_property(TARGET Catch2::Catch2 APPEND PROPERTY INTERFACE_COMPILE_OPTIONS ${counter_macros_quiet})
    list(APPEND valdoran_adapter_targets "valdoran/catch2.hpp|Catch2::Catch2")
    add_library(catch2-main OBJECT ${adapters_dir}/catch2_main.cpp)
    target_link_libraries(catch2-main PUBLIC Catch2::Catch2)
    # The assertions need no adapter header; the adapter's test has it.
    add_executable(catch2-comparisons-test ${adapters_dir}/catch2_comparisons_test.cpp
        ${adapters_dir}/owners.hpp)
    add_executable(catch2-adapter-test ${adapters_dir}/catch2_test.cpp ${adapters_dir}/owners.hpp)
    foreach(program IN ITEMS catch2-comparisons-test catch2-adapter-test)
        target_link_libraries(${program} PRIVATE
            valdoran::properties valdoran_strict_warnings catch2-main)
    endforeach()
    add_test(NAME adapters.catch2_comparisons COMMAND catch2-comparisons-test)
    add_test(NAME adapters.catch2 COMMAND catch2-adapter-test)
    valdoran_add_failure_message_test(adapters.catch2_failure_message catch2-adapter-test
        catch2_failure.expected [failure])
endif()

# doctest, header-only: its runner is compiled here, once.
find_package(doctest 2 QUIET CONFIG)
if(doctest_FOUND)
    valdoran_check_adapter_library(VALDORAN_DOCTEST_USABLE doctest::doctest
        "#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN\n#include <doctest/doctest.h>")
endif()
valdoran_report_adapter(doctest "${VALDORAN_DOCTEST_USABLE}")
if(VALDORAN_DOCTEST_USABLE)
    set_property(TARGET doctest::doctest APPEND PROPERTY INTERFACE_COMPILE_OPTIONS ${counter_macros_quiet})
    list(APPEND valdoran_adapter_targets "valdoran/doctest.hpp|doctest::doctest")
    add_library(doctest-main OBJECT ${adapters_dir}/doctest_main.cpp)
    target_link_libraries(doctest-main PUBLIC doctest::doctest)
    add_executable(doctest-adapter-test ${adapters_dir}/doctest_test.cpp ${adapters_dir}/owners.hpp)
    target_link_libraries(doctest-adapter-test PRIVATE
        valdoran::properties valdoran_strict_warnings doctest-main)
    add_test(NAME adapters.doctest COMMAND doctest-adapter-test)
    valdoran_add_failure_message_test(adapters.doctest_failure_message doctest-adapter-test
        doctest_failure.expected --no-skip "--test-case=*failed comparison*")
endif()

# nlohmann/json, header-only.
find_package(nlohmann_json 3 QUIET CONFIG)
if(nlohmann_json_FOUND)
    valdoran_check_adapter_library(VALDORAN_NLOHMANN_JSON_USABLE nlohmann_json::nlohmann_json
        "#include <nlohmann/json.hpp>
int main() { return nlohmann::json::parse(\"[7]\").size() == 1 ? 0 : 1; }")
endif()
valdoran_report_adapter(nlohmann/json "${VALDORAN_NLOHMANN_JSON_USABLE}")
if(VALDORAN_NLOHMANN_JSON_USABLE)
    list(APPEND valdoran_adapter_targets "valdoran/nlohmann_json.hpp|nlohmann_json::nlohmann_json")
    add_executable(nlohmann-json-adapter-test ${adapters_dir}/nlohmann_json_test.cpp
        ${adapters_dir}/owners.hpp)
    target_link_libraries(nlohmann-json-adapter-test PRIVATE
        valdoran::properties valdoran_strict_warnings nlohmann_json::nlohmann_json)
    add_test(NAME adapters.nlohmann_json
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:nlohmann-json-adapter-test>
            "-DWHAT=nlohmann/json adapter" -P ${check_program})
    if(valdoran_gtest_suite)
        add_executable(nlohmann-json-loading-test ${adapters_dir}/nlohmann_json_loading_test.cpp)
        target_link_libraries(nlohmann-json-loading-test PRIVATE
            valdoran::properties valdoran_strict_warnings nlohmann_json::nlohmann_json
            GTest::gtest_main)
        gtest_discover_tests(nlohmann-json-loading-test TEST_PREFIX adapters.nlohmann_json.
            DISCOVERY_TIMEOUT 30)
    endif()
endif()

# Boost's hashing, header-only. Boost 1.74 derives boost::hash from
# std::unary_function, which libc++ leaves out from C++17 on and clang 19
# warns of as deprecated; Boost's own switch then keeps it out.
find_package(Boost 1.67 QUIET CONFIG)
set(boost_hash_definitions "")
if(Boost_FOUND)
    set(boost_hash_check_source "#include <boost/container_hash/hash.hpp>
#include <vector>
int main() {
    std::size_t seed = 0;
    boost::hash_combine(seed, std::vector<int>{1});
    return seed == 0 ? 1 : 0;
}")
    if(NOT MSVC)
        set(CMAKE_REQUIRED_FLAGS "-Werror=deprecated-declarations")
    endif()
    valdoran_check_adapter_library(VALDORAN_BOOST_HASH_USABLE Boost::headers
        "${boost_hash_check_source}")
    if(NOT VALDORAN_BOOST_HASH_USABLE)
        valdoran_check_adapter_library(VALDORAN_BOOST_HASH_USABLE_WITHOUT_FUNCTION_BASE
            Boost::headers "${boost_hash_check_source}" -DBOOST_NO_CXX98_FUNCTION_BASE)
        if(VALDORAN_BOOST_HASH_USABLE_WITHOUT_FUNCTION_BASE)
            set(boost_hash_definitions BOOST_NO_CXX98_FUNCTION_BASE)
        endif()
    endif()
    unset(CMAKE_REQUIRED_FLAGS)
endif()
if(VALDORAN_BOOST_HASH_USABLE OR VALDORAN_BOOST_HASH_USABLE_WITHOUT_FUNCTION_BASE)
    set(boost_hash_usable ON)
else()
    set(boost_hash_usable OFF)
endif()
valdoran_report_adapter(Boost "${boost_hash_usable}")
if(boost_hash_usable)
    add_library(valdoran-boost-headers INTERFACE)
    target_link_libraries(valdoran-boost-headers INTERFACE Boost::headers)
    target_compile_definitions(valdoran-boost-headers INTERFACE ${boost_hash_definitions})
    list(APPEND valdoran_adapter_targets "valdoran/boost_hash.hpp|valdoran-boost-headers")
    add_executable(boost-hash-adapter-test ${adapters_dir}/boost_hash_test.cpp
        ${adapters_dir}/owners.hpp)
    target_link_libraries(boost-hash-adapter-test PRIVATE
        valdoran::properties valdoran_strict_warnings valdoran-boost-headers)
    add_test(NAME adapters.boost_hash
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:boost-hash-adapter-test>
            "-DWHAT=Boost hash adapter" -P ${check_program})
endif()

# Each adapter header compiles when it is the only one included, with its
# library's include path.
list(APPEND adapter_units ${valdoran_adapter_targets})
list(REMOVE_DUPLICATES adapter_units)
foreach(adapter IN LISTS adapter_units)
    string(REPLACE "|" ";" adapter "${adapter}")
    list(GET adapter 0 header)
    list(GET adapter 1 library)
    string(MAKE_C_IDENTIFIER "${header}" unit)
    set(unit_file "${CMAKE_CURRENT_BINARY_DIR}/headers_alone/${unit}.cpp")
    file(CONFIGURE OUTPUT "${unit_file}" CONTENT "#include \"${header}\"\n")
    get_filename_component(name "${header}" NAME_WE)
    string(REPLACE "_" "-" target "headers-alone-${name}")
    add_library(${target} OBJECT "${unit_file}")
    target_link_libraries(${target} PRIVATE valdoran::properties valdoran_strict_warnings ${library})
endforeach()
