// Catch2's assertions decompose every comparison of every readable kind,
// with no adapter header: Catch's `Decomposer() <= property` is its own
// member, and the comparison that follows is the property's.

#include <catch2/catch.hpp>

#include <string>

#include "owners.hpp"

using namespace adapters_test;

namespace {

// TEMPLATE_TEST_CASE passes its macros an empty variadic argument, which
// clang refuses under -Wpedantic before C++20: a function template instead.
template <typename Owner>
void compare_every_way() {
    Owner owner;
    const Owner& o = owner;

    SECTION("the property on the left") {
        REQUIRE(owner.Count == 3);
        CHECK(o.Count != 4);
        CHECK(o.Count < 4);
        CHECK(o.Count <= 3);
        CHECK(o.Count > 2);
        CHECK(o.Count >= 3);
        REQUIRE(o.Name == "hall");
        CHECK(o.Name != std::string("hal"));
        CHECK(o.Name < "halt");
        CHECK(o.Name >= std::string("hall"));
    }
    SECTION("the property on the right") {
        REQUIRE(3 == owner.Count);
        CHECK(4 != o.Count);
        CHECK(2 < o.Count);
        CHECK(3 <= o.Count);
        CHECK(4 > o.Count);
        CHECK(3 >= o.Count);
        REQUIRE("hall" == o.Name);
        CHECK(std::string("halt") > o.Name);
    }
    SECTION("false comparisons") {
        REQUIRE_FALSE(o.Count == 4);
        REQUIRE_FALSE(o.Count != 3);
        REQUIRE_FALSE(o.Count < 3);
        REQUIRE_FALSE(4 <= o.Count);
        REQUIRE_FALSE(o.Count > 3);
        REQUIRE_FALSE(2 >= o.Count);
        REQUIRE_FALSE(o.Name == "x");
        CHECK_FALSE("hall" != o.Name);
    }
    SECTION("two properties") {
        Owner other;
        REQUIRE(o.Count == other.Count);
        CHECK(o.Name <= other.Name);
        REQUIRE_FALSE(o.Count != other.Count);
        CHECK(o.Items == other.Items);
    }
    SECTION("a property alone, as a condition") {
        CHECK(o.Count);
        REQUIRE_FALSE(!o.Count);
    }
}

}  // namespace

TEST_CASE("Property<T>", "[comparisons]") { compare_every_way<ValueOwner>(); }
TEST_CASE("a class derived from Property<T>", "[comparisons]") {
    compare_every_way<DerivedOwner>();
}
TEST_CASE("ROProperty", "[comparisons]") { compare_every_way<ReadOnlyOwner>(); }
TEST_CASE("RWProperty", "[comparisons]") { compare_every_way<ReadWriteOwner>(); }
TEST_CASE("EmbeddedROProperty", "[comparisons]") { compare_every_way<EmbeddedReadOnlyOwner>(); }
TEST_CASE("EmbeddedRWProperty", "[comparisons]") { compare_every_way<EmbeddedReadWriteOwner>(); }
