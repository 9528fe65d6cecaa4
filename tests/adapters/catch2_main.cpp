// Catch2's runner, compiled once for the Catch2 tests.

#define CATCH_CONFIG_MAIN
#include <catch2/catch.hpp>
