// valdoran/catch2.hpp: Catch2 shows every readable property as its value.

#include "valdoran/catch2.hpp"

#include <catch2/catch.hpp>

#include <string>
#include <vector>

#include "owners.hpp"

using namespace adapters_test;

namespace {

// How Catch2 shows the three properties of one owner.
struct Shown {
    const char* kind;
    std::string count;
    std::string name;
    std::string items;
};

template <typename Owner>
Shown shown(const char* kind) {
    const Owner o;
    return {kind, Catch::Detail::stringify(o.Count), Catch::Detail::stringify(o.Name),
            Catch::Detail::stringify(o.Items)};
}

}  // namespace

TEST_CASE("A readable property shows as its value", "[catch2]") {
    const Shown rows[] = {
        shown<ValueOwner>("Property<T>"),
        shown<DerivedOwner>("a class derived from Property<T>"),
        shown<ReadOnlyOwner>("ROProperty"),
        shown<ReadWriteOwner>("RWProperty"),
        shown<EmbeddedReadOnlyOwner>("EmbeddedROProperty"),
        shown<EmbeddedReadWriteOwner>("EmbeddedRWProperty"),
    };
    for (const Shown& row : rows) {
        INFO(row.kind);
        CHECK(row.count == "3");
        CHECK(row.name == "\"hall\"");
        CHECK(row.items == "{ 1, 2 }");
    }
}

// Fails on purpose: the test run compares what Catch2 reports
// (catch2_failure.expected). Hidden, so that a plain run skips it.
TEST_CASE("A failed comparison of properties shows their values", "[.failure]") {
    ReadWriteOwner accessor;
    EmbeddedReadOnlyOwner embedded;
    CHECK(accessor.Items == std::vector<int>{3});
    CHECK(embedded.Name == "other");
}
