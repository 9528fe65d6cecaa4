// The demonstration's sample class is a regular type as it stands: its
// copies carry properties of their own.

#include "sample_object.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

TEST(SampleObject, CopiesAndMovesCarryPropertiesOfTheirOwn) {
    std::optional<SampleObject> original(std::in_place);
    original->Name = std::string("Dottie Marmoset");
    original->ID = 12345678L;
    (void)original->Secretkey.set("*****");

    SampleObject copy = *original;
    (void)original->Secretkey.set("changed in the original");
    original->Factor = 2.0F;
    original.reset();

    EXPECT_EQ(copy.Name.get(), "Dottie Marmoset");
    EXPECT_EQ(copy.ID.get(), 12345678L);
    EXPECT_EQ(copy.Children.get(), 24);
    EXPECT_EQ(copy.Secretkey.get(), "*****");
    EXPECT_NO_THROW(copy.Factor = 1.618034F);

    SampleObject moved = std::move(copy);
    EXPECT_EQ(moved.Secretkey.set("moved"), "moved");
    EXPECT_EQ(moved.Secretkey.get(), "moved");
    EXPECT_EQ(moved.Children.get(), 24);
}

}  // namespace
