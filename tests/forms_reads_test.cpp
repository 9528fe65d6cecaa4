// The forms table, reads: every form that reads, on every readable kind in
// every shape (tests/forms/), over a const getter that returns by value.

#include "forms/table.hpp"

namespace {

using forms::Getter;
using forms::Setter;
using forms::Shape;

// `columns` wants a setter declaration even for kinds that only read. These kinds are grouped
// apart from `valued` because they also run in the indexed shapes.
template <typename T>
using readable =
    forms::columns<T, Getter::value_const, Setter::returning, forms::PointerRO, forms::PointerRW,
                   forms::EmbeddedRO, forms::EmbeddedRW, forms::SpacedRW>;
// Run in the plain shape only. Where `Item` is `valdoran::Property<T>` itself, `check` skips the
// call log and judges a row by its result and the owners' final state.
template <typename T>
using valued =
    forms::columns<T, Getter::value_const, Setter::returning, forms::Valued, forms::Derived>;

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define FORMS_READ_TABLE(T, values, list)                                 \
    readable<T>::run<Shape::plain, Shape::one_index, Shape::two_indices>( \
        FORMS_ON(column, values, list));                                  \
    valued<T>::run<Shape::plain>(FORMS_ON(column, values, list))
// NOLINTEND(cppcoreguidelines-macro-usage)

TEST(FormsTable, ReadIntegers) { FORMS_READ_TABLE(int, FORMS_INT, FORMS_INT_READS); }

// Written out because `FORMS_READ_TABLE` would add the indexed shapes: 5 + 2 = 7 columns here,
// against 5 * 3 + 2 = 17 there.
TEST(FormsTable, PassIntegersToTemplatesByReference) {
    readable<int>::run<Shape::plain>(FORMS_ON(column, FORMS_INT, FORMS_INT_BY_REFERENCE));
    valued<int>::run<Shape::plain>(FORMS_ON(column, FORMS_INT, FORMS_INT_BY_REFERENCE));
}

TEST(FormsTable, ReadStrings) {
    FORMS_READ_TABLE(std::string, FORMS_STRING, FORMS_STRING_READS);
    FORMS_READ_TABLE(std::string, FORMS_STRING, FORMS_STRING_SUBSCRIPTS);
}

// The type is a macro argument, so one with a comma outside parentheses, such as a two-argument
// template, needs an alias first.
TEST(FormsTable, ReadComplexNumbers) {
    FORMS_READ_TABLE(std::complex<double>, FORMS_COMPLEX, FORMS_COMPLEX_READS);
}

TEST(FormsTable, ReadDurations) {
    FORMS_READ_TABLE(std::chrono::seconds, FORMS_SECONDS, FORMS_SECONDS_READS);
}

TEST(FormsTable, ReadContainers) {
    FORMS_READ_TABLE(std::vector<int>, FORMS_VECTOR, FORMS_VECTOR_READS);
    FORMS_READ_TABLE(std::vector<int>, FORMS_VECTOR, FORMS_VECTOR_SUBSCRIPTS);
}

TEST(FormsTable, ReadOptionals) {
    FORMS_READ_TABLE(std::optional<int>, FORMS_OPTIONAL, FORMS_OPTIONAL_READS);
}

TEST(FormsTable, ReadEnumerations) {
    FORMS_READ_TABLE(forms::Colour, FORMS_COLOUR, FORMS_COLOUR_READS);
    FORMS_READ_TABLE(forms::Paint, FORMS_PAINT, FORMS_PAINT_READS);
    FORMS_READ_TABLE(forms::Weekday, FORMS_WEEKDAY, FORMS_WEEKDAY_READS);
}

// Arithmetic promotes to int, and `check` compares with `==`: 200 + 100 must stay 300, as a result
// cut back to 44 would differ.
TEST(FormsTable, ReadTypesNarrowerThanInt) {
    FORMS_READ_TABLE(unsigned char, FORMS_BYTE, FORMS_BYTE_READS);
}

// The owners and the oracle's values are built from the same pointers, so both sides reach the
// same pointees.
TEST(FormsTable, ReadRawPointersThatReachThePointee) {
    FORMS_READ_TABLE(int*, FORMS_POINTER, FORMS_POINTER_READS);
    FORMS_READ_TABLE(int*, FORMS_POINTER, FORMS_POINTER_SUBSCRIPTS);
    FORMS_READ_TABLE(forms::Vec2*, FORMS_VEC2_POINTER, FORMS_VEC2_POINTER_READS);
}

TEST(FormsTable, ReadClassesWithMemberOperators) {
    FORMS_READ_TABLE(forms::Vec2, FORMS_VEC2, FORMS_VEC2_READS);
    FORMS_READ_TABLE(forms::Span, FORMS_SPAN, FORMS_SPAN_READS);
    FORMS_READ_TABLE(forms::Tribool, FORMS_TRIBOOL, FORMS_TRIBOOL_READS);
    FORMS_READ_TABLE(forms::Level, FORMS_LEVEL, FORMS_LEVEL_READS);
}

// Classes that convert to nothing the built-in operators take, so that only
// the property's own operators can reach them.
TEST(FormsTable, ReadBitsets) {
    // The `&`, `|` and `^` of `std::bitset` are templates that deduce its size, and deduction
    // ignores user-defined conversions.
    FORMS_READ_TABLE(std::bitset<8>, FORMS_BITSET, FORMS_BITSET_READS);
}

}  // namespace
