# The adapter headers. Each is tested where its library is found and usable
# with this build's compiler, flags and standard; VALDORAN_REQUIRE_ADAPTERS
# turns a missing one into an error.

option(VALDORAN_REQUIRE_ADAPTERS "Fail the configuration when Catch2 is not usable" OFF)

set(adapters_dir "${CMAKE_CURRENT_SOURCE_DIR}/adapters")

# Sets `result` (a cache entry) to whether `source` builds with `library`
# and the definitions that follow.
function(valdoran_check_adapter_library result library source)
    set(CMAKE_REQUIRED_QUIET ON)
    set(CMAKE_REQUIRED_LIBRARIES ${library})
    set(CMAKE_REQUIRED_DEFINITIONS ${ARGN})
    check_cxx_source_compiles("${source}" ${result})
endfunction()

function(valdoran_report_adapter what usable)
    if(usable)
        message(STATUS "${what} adapter tests: built")
    elseif(VALDORAN_REQUIRE_ADAPTERS)
        message(FATAL_ERROR "${what} is required (VALDORAN_REQUIRE_ADAPTERS) but not usable here")
    else()
        message(STATUS "${what} adapter tests: not built, ${what} is not usable here")
    endif()
endfunction()

# Catch2 v2, which is header-only: its runner is compiled here, once.
find_package(Catch2 2 QUIET CONFIG)
if(Catch2_FOUND)
    valdoran_check_adapter_library(VALDORAN_CATCH2_USABLE Catch2::Catch2
        "#include <catch2/catch.hpp>\nint main() { return 0; }")
endif()
valdoran_report_adapter(Catch2 "${VALDORAN_CATCH2_USABLE}")
if(VALDORAN_CATCH2_USABLE)
    add_library(catch2-main OBJECT ${adapters_dir}/catch2_main.cpp)
    target_link_libraries(catch2-main PUBLIC Catch2::Catch2)
    # The assertions need no adapter header.
    add_executable(catch2-comparisons-test ${adapters_dir}/catch2_comparisons_test.cpp
        ${adapters_dir}/owners.hpp)
    target_link_libraries(catch2-comparisons-test PRIVATE
        valdoran::properties valdoran_strict_warnings catch2-main)
    add_test(NAME adapters.catch2_comparisons COMMAND catch2-comparisons-test)
endif()
