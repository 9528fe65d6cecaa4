// The forms table, writes: every form that writes, on every kind that takes
// it, in every shape (tests/forms/), over a const getter that returns by value
// and a setter that returns what it stored; and a value moved where the
// hand-written code moves it, over a setter that takes it by value.

#include "forms/table.hpp"

namespace {

using forms::Getter;
using forms::Setter;
using forms::Shape;

template <typename T, Setter W = Setter::returning>
using read_write =
    forms::columns<T, Getter::value_const, W, forms::PointerRW, forms::EmbeddedRW, forms::SpacedRW>;
template <typename T>
using write_only =
    forms::columns<T, Getter::value_const, Setter::returning, forms::PointerWO, forms::EmbeddedWO>;
template <typename T>
using valued =
    forms::columns<T, Getter::value_const, Setter::returning, forms::Valued, forms::Derived>;

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define FORMS_EVERY_SHAPE Shape::plain, Shape::one_index, Shape::two_indices
// Read-modify-write forms: on the read-write kinds and the value property.
#define FORMS_WRITE_TABLE(T, values, list)                                 \
    read_write<T>::run<FORMS_EVERY_SHAPE>(FORMS_ON(column, values, list)); \
    valued<T>::run<Shape::plain>(FORMS_ON(column, values, list))
// Forms that only write: on every writable kind.
#define FORMS_ASSIGNMENT_TABLE(T, values, list) \
    FORMS_WRITE_TABLE(T, values, list);         \
    write_only<T>::run<FORMS_EVERY_SHAPE>(FORMS_ON(column, values, list))
// NOLINTEND(cppcoreguidelines-macro-usage)

TEST(FormsTable, WriteIntegers) {
    FORMS_WRITE_TABLE(int, FORMS_INT, FORMS_INT_WRITES);
    FORMS_ASSIGNMENT_TABLE(int, FORMS_INT, FORMS_INT_ASSIGNMENTS);
}

// One accessor property assigned from, or swapped with, another of its type
// is one read and one write of each, as for a compiler-supported property;
// a value property does both as an object, calling neither get nor set.
TEST(FormsTable, AssignAndSwapAccessorProperties) {
    read_write<int>::run<FORMS_EVERY_SHAPE>(FORMS_ON(column, FORMS_INT, FORMS_INT_BETWEEN));
    read_write<std::string>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_STRING, FORMS_STRING_BETWEEN));
}

TEST(FormsTable, WriteStrings) {
    FORMS_WRITE_TABLE(std::string, FORMS_STRING, FORMS_STRING_WRITES);
    FORMS_ASSIGNMENT_TABLE(std::string, FORMS_STRING, FORMS_STRING_ASSIGNMENTS);
}

TEST(FormsTable, WriteComplexNumbers) {
    FORMS_WRITE_TABLE(std::complex<double>, FORMS_COMPLEX, FORMS_COMPLEX_WRITES);
}

// A class's own compound assignment is used, not `a = a op b` converted back.
TEST(FormsTable, WriteDurations) {
    FORMS_WRITE_TABLE(std::chrono::seconds, FORMS_SECONDS, FORMS_SECONDS_WRITES);
    const std::chrono::duration<float> span{1.7F};
    auto own = span;
    own += std::chrono::milliseconds{1};
    ASSERT_NE(std::chrono::duration<float>(span + std::chrono::milliseconds{1}), own)
        << "the two ways must differ here for the case to tell them apart";
    FORMS_WRITE_TABLE(std::chrono::duration<float>, FORMS_FLOAT_SECONDS,
                      FORMS_FLOAT_SECONDS_WRITES);
}

TEST(FormsTable, WriteClassesWithMemberOperators) {
    FORMS_WRITE_TABLE(forms::Vec2, FORMS_VEC2, FORMS_VEC2_WRITES);
    FORMS_WRITE_TABLE(forms::Level, FORMS_LEVEL, FORMS_LEVEL_WRITES);
    FORMS_WRITE_TABLE(std::bitset<8>, FORMS_BITSET, FORMS_BITSET_WRITES);
}

TEST(FormsTable, MoveTheValueAComputationMadeIntoTheSetter) {
    read_write<forms::Tracked, Setter::value>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_TRACKED, FORMS_TRACKED_MOVES));
}

}  // namespace
