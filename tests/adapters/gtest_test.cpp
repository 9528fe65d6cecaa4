// valdoran/gtest.hpp: GoogleTest prints every readable property as its
// value, and its assertions take properties on either side.

#include "valdoran/gtest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owners.hpp"

using namespace adapters_test;
using ::testing::PrintToString;

namespace {

// How GoogleTest prints the three properties of one owner.
struct Printed {
    const char* kind;
    std::string count;
    std::string name;
    std::string items;
};

template <typename Owner>
Printed printed(const char* kind) {
    const Owner o;
    return {kind, PrintToString(o.Count), PrintToString(o.Name), PrintToString(o.Items)};
}

TEST(GoogleTestPrinting, ReadablePropertiesPrintAsTheirValues) {
    const Printed rows[] = {
        printed<ValueOwner>("Property<T>"),
        printed<ReadOnlyOwner>("ROProperty"),
        printed<ReadWriteOwner>("RWProperty"),
        printed<EmbeddedReadOnlyOwner>("EmbeddedROProperty"),
        printed<EmbeddedReadWriteOwner>("EmbeddedRWProperty"),
    };
    for (const Printed& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.count, "3");
        EXPECT_EQ(row.name, "\"hall\"");
        EXPECT_EQ(row.items, "{ 1, 2 }");
    }
}

// A derived class is not one of the class templates the printers take:
// GoogleTest prints it through `<<`, which reads it through its own `get`.
TEST(GoogleTestPrinting, DerivedClassesPrintThroughTheirStreamOperator) {
    const DerivedOwner o;
    EXPECT_EQ(PrintToString(o.Count), "3");
    EXPECT_EQ(PrintToString(o.Name), "hall");
}

template <typename Owner>
class GoogleTestAssertions : public ::testing::Test {};

using ReadableOwners = ::testing::Types<ValueOwner, DerivedOwner, ReadOnlyOwner, ReadWriteOwner,
                                        EmbeddedReadOnlyOwner, EmbeddedReadWriteOwner>;
TYPED_TEST_SUITE(GoogleTestAssertions, ReadableOwners, );

TYPED_TEST(GoogleTestAssertions, TakeAPropertyOnEitherSide) {
    const TypeParam o;
    const TypeParam other;
    const std::vector<int> items{1, 2};
    EXPECT_EQ(o.Items, items);
    EXPECT_EQ(items, o.Items);
    EXPECT_EQ(o.Name, "hall");
    EXPECT_EQ(o.Count, other.Count);
    EXPECT_NE(o.Count, 4);
    EXPECT_LT(o.Count, 4);
    EXPECT_GE(3, o.Count);
    EXPECT_TRUE(o.Count == 3);
    EXPECT_TRUE(o.Count);
}

// Fails on purpose: the test run compares what GoogleTest reports
// (gtest_failure.expected). Disabled, so that a plain run skips it.
TEST(GoogleTestFailure, DISABLED_ShowsTheValues) {
    const ReadWriteOwner accessor;
    const EmbeddedReadOnlyOwner embedded;
    EXPECT_EQ(accessor.Items, std::vector<int>{3});
    EXPECT_EQ(embedded.Name, std::string("other"));
}

}  // namespace
