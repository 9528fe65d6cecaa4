// The forms table over every declaration of the accessors a real class has
// (tests/forms/): getters by value, by const reference and by reference,
// const or not, or overloaded on const; setters by const reference, by
// value, returning what they stored, or const. Every kind in every shape
// takes the forms that every declaration takes; a const owner reads through
// a const getter and writes through a const setter, as the hand-written call
// would; reads over a getter that returns a reference look at the owner's
// value itself.

#include "forms/table.hpp"

namespace {

using forms::Getter;
using forms::Setter;
using forms::Shape;

template <Getter G, Setter W>
using readable = forms::columns<int, G, W, forms::PointerRO, forms::PointerRW, forms::EmbeddedRO,
                                forms::EmbeddedRW>;
template <Getter G, Setter W>
using read_write = forms::columns<int, G, W, forms::PointerRW, forms::EmbeddedRW>;
template <Setter W>
using write_only = forms::columns<int, Getter::value_const, W, forms::PointerWO, forms::EmbeddedWO>;
template <Getter G, Setter W>
using embedded_readable = forms::columns<int, G, W, forms::EmbeddedRO, forms::EmbeddedRW>;

template <Getter G, Setter W>
using strings = forms::columns<std::string, G, W, forms::PointerRW, forms::EmbeddedRW>;

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define FORMS_EVERY_SHAPE Shape::plain, Shape::one_index, Shape::two_indices
// NOLINTEND(cppcoreguidelines-macro-usage)

template <Getter G, Setter W>
void core_forms() {
    readable<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CORE_READS));
    read_write<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CORE_WRITES));
    read_write<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CORE_POSTFIX));
    read_write<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CORE_ASSIGNMENTS));
    strings<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_STRING, FORMS_STRING_CORE_READS));
    strings<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_STRING, FORMS_STRING_SUBSCRIPTS));
    strings<G, W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_STRING, FORMS_STRING_CORE_WRITES));
}

template <Setter W>
void core_forms_of_every_getter() {
    core_forms<Getter::value_const, W>();
    core_forms<Getter::value, W>();
    core_forms<Getter::reference_const, W>();
    core_forms<Getter::reference, W>();
    core_forms<Getter::overloaded, W>();
    write_only<W>::template run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CORE_ASSIGNMENTS));
}

TEST(FormsTable, EveryGetterBesideASetterByConstReference) {
    core_forms_of_every_getter<Setter::reference>();
}
TEST(FormsTable, EveryGetterBesideAConstSetter) { core_forms_of_every_getter<Setter::constant>(); }

// The setter's declaration matters to writes, which read only for compound
// assignments and increments: the other setters beside a getter by value,
// and beside the getters whose reads differ most, by reference.
TEST(FormsTable, EverySetterBesideAGetterByValue) {
    core_forms<Getter::value_const, Setter::value>();
    core_forms<Getter::value_const, Setter::returning>();
    core_forms<Getter::reference, Setter::value>();
    core_forms<Getter::overloaded, Setter::returning>();
    write_only<Setter::value>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CORE_ASSIGNMENTS));
}

TEST(FormsTable, AConstOwnerReadsThroughAConstGetter) {
    readable<Getter::value_const, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CONST_READS));
    readable<Getter::reference_const, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CONST_READS));
    // The macros take a getter overloaded on const by its name, and a const
    // owner calls its const overload.
    embedded_readable<Getter::overloaded, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CONST_READS_OF_AN_OVERLOAD));
}

TEST(FormsTable, AConstOwnerWritesThroughAConstSetter) {
    read_write<Getter::value_const, Setter::constant>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CONST_WRITES));
    read_write<Getter::reference_const, Setter::constant>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CONST_WRITES));
    // (the write-only kinds are written with the same form, `CONSTANT = 9`)
    write_only<Setter::constant>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_CONST_ASSIGNMENTS));
}

TEST(FormsTable, ReadsOverAReferenceGetterLookAtTheOwnersValue) {
    readable<Getter::reference_const, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_IN_PLACE_READS));
    readable<Getter::reference, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_IN_PLACE_READS));
    readable<Getter::overloaded, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_IN_PLACE_READS));
    readable<Getter::reference, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_REACHING_READS));
    readable<Getter::overloaded, Setter::reference>::run<FORMS_EVERY_SHAPE>(
        FORMS_ON(column, FORMS_INT, FORMS_INT_REACHING_READS));
}

}  // namespace
