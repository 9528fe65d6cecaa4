# The module valdoran (`import valdoran;`): the target valdoran::module,
# built from modules/valdoran.cppm with CMake's CXX_MODULES file sets, where
# CMake (3.28 or later), the generator (Ninja, Visual Studio) and the
# compiler (one that CMake can scan: clang 16, g++ 14, MSVC 19.34 or later)
# can build modules. Elsewhere the option is off, and turning it on says
# what is missing.

set(valdoran_module_support "")
if(CMAKE_VERSION VERSION_LESS 3.28)
    set(valdoran_module_support "CMake ${CMAKE_VERSION} builds no modules (3.28 or later does)")
elseif(NOT CMAKE_GENERATOR MATCHES "^(Ninja|Visual Studio)")
    set(valdoran_module_support "the ${CMAKE_GENERATOR} generator builds no modules (Ninja does)")
elseif(NOT CMAKE_CXX_SCANDEP_SOURCE)
    set(valdoran_module_support
        "CMake cannot scan modules with ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
elseif(NOT "cxx_std_20" IN_LIST CMAKE_CXX_COMPILE_FEATURES)
    set(valdoran_module_support "${CMAKE_CXX_COMPILER_ID} has no C++20")
endif()

if(valdoran_module_support)
    set(valdoran_module_default OFF)
else()
    set(valdoran_module_default ON)
endif()
option(VALDORAN_BUILD_MODULE "Build the C++20 module valdoran (valdoran::module)"
    ${valdoran_module_default})
if(NOT VALDORAN_BUILD_MODULE)
    if(VALDORAN_IS_TOP_LEVEL)
        message(STATUS "Module valdoran: not built: ${valdoran_module_support}")
    endif()
    return()
endif()
if(valdoran_module_support)
    message(FATAL_ERROR "VALDORAN_BUILD_MODULE is on, but ${valdoran_module_support}")
endif()

# A static library, as a module interface compiles to an object of its own
# (its initializer, which units that import it in their own module call).
# Embedded in another project, it is built only where a target links it.
if(VALDORAN_IS_TOP_LEVEL)
    add_library(valdoran_module STATIC)
else()
    add_library(valdoran_module STATIC EXCLUDE_FROM_ALL)
endif()
add_library(valdoran::module ALIAS valdoran_module)
set_target_properties(valdoran_module PROPERTIES EXPORT_NAME module)
target_sources(valdoran_module PUBLIC
    FILE_SET CXX_MODULES BASE_DIRS "${PROJECT_SOURCE_DIR}/modules"
    FILES "${PROJECT_SOURCE_DIR}/modules/valdoran.cppm")
target_link_libraries(valdoran_module PUBLIC valdoran_properties)
target_compile_features(valdoran_module PUBLIC cxx_std_20)
message(STATUS "Module valdoran: built (valdoran::module)")
