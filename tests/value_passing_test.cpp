// Properties pass values as the hand-written accessor call would: an rvalue
// write moves, and a read that only looks at the value copies nothing when
// the getter returns a reference.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A value that counts how often it is copied and moved.
struct Tracked {
    // Shared by all instances, so that copies are counted even on temporaries inside the library
    // that a test cannot name. The counters grow until `reset()`, which `count` calls before each
    // measurement.
    static inline int copies = 0;
    static inline int moves = 0;
    static void reset() { copies = moves = 0; }

    std::string text;

    Tracked() = default;
    // Counts as neither a copy nor a move, so a `Tracked("x")` written in a test adds nothing by
    // itself.
    explicit Tracked(std::string value) : text(std::move(value)) {}
    Tracked(const Tracked& other) : text(other.text) { ++copies; }
    Tracked(Tracked&& other) noexcept : text(std::move(other.text)) { ++moves; }
    // Assignment counts like construction: storing through a `const Tracked&` setter costs one
    // copy here, though no new object is built.
    Tracked& operator=(const Tracked& other) {
        text = other.text;
        ++copies;
        return *this;
    }
    Tracked& operator=(Tracked&& other) noexcept {
        text = std::move(other.text);
        ++moves;
        return *this;
    }
    ~Tracked() = default;

    [[nodiscard]] std::size_t size() const { return text.size(); }
    // Returns the character by value, so it cannot show whose element was read; the `Labelled`
    // test compares addresses for that.
    char operator[](std::size_t index) const { return text[index]; }
    bool operator==(const Tracked& other) const { return text == other.text; }
    bool operator<(const Tracked& other) const { return text < other.text; }
    // By value, so that an operand that is moved in is told from one copied.
    Tracked& operator+=(Tracked other) {
        // The cost was counted when `other` was built; appending adds nothing. For `o.Taken +=
        // Tracked("x")` the one expected copy is the read of "kept", while "x" is moved in and
        // "keptx" is moved on to the setter.
        text += other.text;
        return *this;
    }
    // Leaves a visible mark, "kept" becoming "kept+", and counts nothing itself. The one copy
    // expected of `++o.Taken` is therefore the read; the postfix form is allowed a second, as it
    // needs the old value beside the new one.
    Tracked& operator++() {
        text += '+';
        return *this;
    }
    // Both operands are counted on their way in, and returning the parameter `left` moves it. In
    // `o.Copied + Tracked("x")` the in-place read must be copied into `left`, which makes 1. In
    // `o.Made + o.EmbeddedMade` each getter has already made a copy and both are moved on, which
    // makes 2 rather than 4.
    friend Tracked operator+(Tracked left, Tracked right) {
        left.text += right.text;
        return left;
    }
};

std::ostream& operator<<(std::ostream& out, const Tracked& value) { return out << value.text; }
// Reads straight into `text` and counts nothing, so an extraction into a property has to reach the
// setter by moves alone to meet the expected 0 copies.
std::istream& operator>>(std::istream& in, Tracked& value) { return in >> value.text; }

// The accessors differ in how they take and return the value, because that signature sets the
// least a property can cost. Setters take it by value, by rvalue reference or by const reference;
// getters return a reference or a copy. Each property pairs some of these, and the tests compare
// its count with what the accessors alone would need.
class Owner {
    // Making the parameter costs a copy or a move, and storing it costs one more move. Handed an
    // rvalue reference, that is two moves and no copy.
    void take(Tracked value) { my_value = std::move(value); }
    // Binds to the argument itself, so storing it is the only move. A const lvalue cannot bind to
    // `Tracked&&`, so a property must copy it first.
    void take_rvalue(Tracked&& value) { my_value = std::move(value); }
    Tracked replace(Tracked value) {
        my_value = std::move(value);
        // Returning a member by value copies it, so even an rvalue write through this setter costs
        // one copy.
        return my_value;
    }
    [[nodiscard]] const Tracked& look() const { return my_value; }
    const Tracked& replace_in_place(const Tracked& value) {
        my_value = value;
        // Refers to the member and not to `value`, which may be a temporary that ends with the
        // caller's statement.
        return my_value;
    }
    // This assignment is the one copy allowed for an lvalue write. A property that made a copy of
    // its own on the way would count 2.
    void keep(const Tracked& value) { my_value = value; }
    [[nodiscard]] Tracked copy_out() const { return my_value; }

public:
    // Public, so that tests can see what was stored without relying on a property. "kept" is also
    // the value that the read cases expect to find unchanged.
    Tracked my_value{"kept"};

    valdoran::WOProperty<Tracked, Owner, &Owner::take> ByValue{this};
    valdoran::WOProperty<Tracked, Owner, &Owner::take_rvalue> ByRvalue{this};
    valdoran::RWProperty<Tracked, Owner, &Owner::look, &Owner::replace> Replaced{this};
    // The value type is `Tracked` although the getter returns a reference: `get()` has to copy,
    // while comparison, output, `->` and `[]` can work on the reference. `InPlace` uses the same
    // getter with a reference as its value type, so there even `get()` copies nothing.
    valdoran::ROProperty<Tracked, Owner, &Owner::look> Copied{this};
    valdoran::ROProperty<const Tracked&, Owner, &Owner::look> InPlace{this};
    valdoran::RWProperty<const Tracked&, Owner, &Owner::look, &Owner::replace_in_place> InPlaceBoth{
        this};
    valdoran::RWProperty<const Tracked&, Owner, &Owner::look, &Owner::replace> InPlaceReplaced{
        this};
    valdoran::WOProperty<Tracked, Owner, &Owner::keep> Kept{this};
    valdoran::RWProperty<Tracked, Owner, &Owner::look, &Owner::keep> KeptBoth{this};
    // With a reference getter and a by-value setter, a read can stay in place and a result can be
    // moved in, so what remains in the count is what the operation itself needs.
    valdoran::RWProperty<Tracked, Owner, &Owner::look, &Owner::take> Taken{this};
    valdoran::ROProperty<Tracked, Owner, &Owner::copy_out> Made{this};
    VALDORAN_WO(Owner, EmbeddedByValue, take);
    VALDORAN_WO(Owner, EmbeddedByRvalue, take_rvalue);
    VALDORAN_WO(Owner, EmbeddedKept, keep);
    VALDORAN_RO(Owner, EmbeddedLook, look);
    VALDORAN_RW(Owner, EmbeddedKeptBoth, look, keep);
    VALDORAN_RW(Owner, EmbeddedTaken, look, take);
    VALDORAN_RO(Owner, EmbeddedMade, copy_out);

    // The hand-written twins of the forms below.
    void hand_take(Tracked value) { take(std::move(value)); }
    // Like `hand_take`, it has a parameter of its own and moves it on, which matches the step in
    // which a property forwards its argument. Calling `replace` with a temporary directly would
    // build the parameter in place and count one move fewer.
    Tracked hand_replace(Tracked value) { return replace(std::move(value)); }
};

struct Counts {
    int copies;
    int moves;
    // Written out because defaulted comparisons need C++20.
    bool operator==(const Counts& other) const {
        return copies == other.copies && moves == other.moves;
    }
};

void PrintTo(const Counts& counts, std::ostream* out) {
    *out << counts.copies << " copies, " << counts.moves << " moves";
}

// Resets the shared counters, runs the action and returns what it added. Objects built before the
// call are not counted, but whatever the action builds or checks inside is. Calls must not be
// nested, as the inner one would reset the count of the outer.
template <typename Action>
Counts count(Action action) {
    Tracked::reset();
    action();
    return {Tracked::copies, Tracked::moves};
}

TEST(ValuePassing, RvalueWritesMoveAsTheHandWrittenCallDoes) {
    Owner owner;
    // Comes to 0 copies and 2 moves: the temporary is built directly in the parameter of
    // `hand_take`, moved into that of `take`, then moved into `my_value`.
    const Counts hand = count([&] { owner.hand_take(Tracked("a")); });
    EXPECT_EQ(count([&] { owner.ByValue = Tracked("b"); }), hand);
    EXPECT_EQ(count([&] { owner.ByValue.set(Tracked("c")); }), hand);
    EXPECT_EQ(owner.my_value.text, "c");
    // One move fewer than above, because the setter takes a reference and only its assignment
    // moves.
    EXPECT_EQ(count([&] { owner.ByRvalue = Tracked("d"); }), (Counts{0, 1}));
    EXPECT_EQ(owner.my_value.text, "d");

    // Comes to 1 copy and 2 moves, the copy being the setter's returned value. The property hands
    // that result back and must not add to the count.
    const Counts hand_replaced = count([&] { (void)owner.hand_replace(Tracked("e")); });
    EXPECT_EQ(count([&] { (void)(owner.Replaced = Tracked("f")); }), hand_replaced);
    EXPECT_EQ(owner.Replaced.get().text, "f");
}

TEST(ValuePassing, LvalueWritesCopyOnceEvenIntoAnRvalueSetter) {
    Owner owner;
    const Tracked value("lvalue");
    // Only the copies are compared. One is the least possible, since `value` must stay intact and
    // the owner needs a text of its own.
    EXPECT_EQ(count([&] { owner.ByValue = value; }).copies, 1);
    EXPECT_EQ(count([&] { owner.ByRvalue = value; }).copies, 1);
    EXPECT_EQ(owner.my_value.text, "lvalue");
}

TEST(ValuePassing, ReadsThatOnlyLookCopyNothingFromAReferenceGetter) {
    Owner owner;
    const Owner& view = owner;
    const Tracked other("kept");
    std::ostringstream out;
    // Five reads share one count, so a single copy in any of them fails the test. In `other <
    // view.Copied` the property stands to the right of a member operator and has to be passed as a
    // `const Tracked&`; both sides hold "kept", hence false.
    EXPECT_EQ(count([&] {
                  EXPECT_TRUE(view.Copied == other);
                  EXPECT_FALSE(other < view.Copied);
                  out << view.Copied;
                  EXPECT_EQ(view.Copied->size(), 4U);
                  EXPECT_EQ(view.Copied[0], 'k');
              }),
              (Counts{0, 0}));
    EXPECT_EQ(out.str(), "kept");
    EXPECT_EQ(count([&] { (void)view.Copied.get(); }).copies, 1) << "get() returns a T";
}

TEST(ValuePassing, ReferenceValueTypesReadInPlace) {
    Owner owner;
    EXPECT_EQ(count([&] {
                  const Tracked& read = owner.InPlace.get();
                  // Equal addresses show that the reference leads to the owner's object, which a
                  // count of zero copies alone would not prove.
                  EXPECT_EQ(&read, &owner.my_value);
                  const Tracked& converted = owner.InPlaceBoth;
                  EXPECT_EQ(&converted, &owner.my_value);
              }),
              (Counts{0, 0}));

    // The temporary ends with this statement, so `written` is usable afterwards only because it
    // refers to `my_value`.
    const Tracked& written = owner.InPlaceBoth = Tracked("new");
    EXPECT_EQ(&written, &owner.my_value) << "the setter's reference comes back as it is";
    // A setter that returns by value: `set` hands back a copy, never a
    // reference to the temporary.
    const Tracked replaced = owner.InPlaceReplaced.set(Tracked("again"));
    EXPECT_EQ(replaced.text, "again");
    EXPECT_EQ(owner.InPlace.get().text, "again");
}

// One operation on the owner, with `value` a const lvalue "lvalue", and the
// copies it may make: those the hand-written code makes, and no more. A write
// must also land (`stored`).
struct PassingCase {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing. Moves made by the action are not
    // compared in this table.
    void (*action)(Owner& owner, const Tracked& value);
    int copies;
    const char* stored;  // the owner's value afterwards; null for a read
};

void PrintTo(const PassingCase& passing, std::ostream* out) { *out << passing.name; }

class Passing : public ::testing::TestWithParam<PassingCase> {};

// Each case gets a fresh owner, so no write carries over into the next one. The swap cases build
// their second owner inside the action, which adds nothing, since its `my_value` is made from
// text.
TEST_P(Passing, CopiesOnlyWhatTheHandWrittenCodeCopies) {
    Owner owner;
    const Tracked value("lvalue");
    EXPECT_EQ(count([&] { GetParam().action(owner, value); }).copies, GetParam().copies);
    // A null `stored` falls back to "kept", so the read cases also check that the owner was left
    // alone.
    EXPECT_EQ(owner.my_value.text, GetParam().stored != nullptr ? GetParam().stored : "kept");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ValuePassing, Passing,
    ::testing::Values(
        // An lvalue reaches a const T& setter as it is; a by-value or an
        // rvalue setter gets the one copy the hand-written call makes.
        PassingCase{"LvalueSetIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.Kept.set(v); }, 1, "lvalue"},
        PassingCase{"LvalueAssignedIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.Kept = v; }, 1, "lvalue"},
        PassingCase{"EmbeddedLvalueSetIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.EmbeddedKept.set(v); }, 1, "lvalue"},
        PassingCase{"EmbeddedLvalueAssignedIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.EmbeddedKept = v; }, 1, "lvalue"},
        PassingCase{"ReadWriteLvalueSetIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.KeptBoth.set(v); }, 1, "lvalue"},
        PassingCase{"ReadWriteLvalueAssignedIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.KeptBoth = v; }, 1, "lvalue"},
        PassingCase{"EmbeddedReadWriteLvalueSetIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.EmbeddedKeptBoth.set(v); }, 1, "lvalue"},
        PassingCase{"EmbeddedReadWriteLvalueAssignedIntoConstReferenceSetter", [](Owner& o, const Tracked& v) { o.EmbeddedKeptBoth = v; }, 1, "lvalue"},
        PassingCase{"LvalueSetIntoByValueSetter", [](Owner& o, const Tracked& v) { o.ByValue.set(v); }, 1, "lvalue"},
        PassingCase{"ReadWriteLvalueAssignedIntoByValueSetter", [](Owner& o, const Tracked& v) { o.Taken = v; }, 1, "lvalue"},
        PassingCase{"EmbeddedReadWriteLvalueSetIntoByValueSetter", [](Owner& o, const Tracked& v) { o.EmbeddedTaken.set(v); }, 1, "lvalue"},
        PassingCase{"LvalueSetIntoRvalueSetter", [](Owner& o, const Tracked& v) { o.ByRvalue.set(v); }, 1, "lvalue"},
        PassingCase{"EmbeddedLvalueSetIntoRvalueSetter", [](Owner& o, const Tracked& v) { o.EmbeddedByRvalue.set(v); }, 1, "lvalue"},
        PassingCase{"EmbeddedLvalueAssignedIntoRvalueSetter", [](Owner& o, const Tracked& v) { o.EmbeddedByRvalue = v; }, 1, "lvalue"},
        PassingCase{"RvalueSetIntoRvalueSetter", [](Owner& o, const Tracked&) { o.ByRvalue.set(Tracked("x")); }, 0, "x"},
        PassingCase{"EmbeddedRvalueAssignedIntoRvalueSetter", [](Owner& o, const Tracked&) { o.EmbeddedByRvalue = Tracked("x"); }, 0, "x"},
        PassingCase{"EmbeddedRvalueSetIntoByValueSetter", [](Owner& o, const Tracked&) { o.EmbeddedByValue.set(Tracked("x")); }, 0, "x"},
        PassingCase{"EmbeddedRvalueAssignedIntoByValueSetter", [](Owner& o, const Tracked&) { o.EmbeddedByValue = Tracked("x"); }, 0, "x"},
        PassingCase{"ReadWriteRvalueSetIntoByValueSetter", [](Owner& o, const Tracked&) { o.Taken.set(Tracked("x")); }, 0, "x"},
        PassingCase{"EmbeddedReadWriteRvalueAssignedIntoByValueSetter", [](Owner& o, const Tracked&) { o.EmbeddedTaken = Tracked("x"); }, 0, "x"},
        // Reads over a reference getter look at the owner's own value.
        PassingCase{"ReadWriteComparedInPlace", [](Owner& o, const Tracked& v) { (void)(o.Taken == v); }, 0, nullptr},
        PassingCase{"EmbeddedComparedInPlace", [](Owner& o, const Tracked& v) { (void)(o.EmbeddedLook == v); }, 0, nullptr},
        PassingCase{"EmbeddedReadWriteOnTheRightOfAMemberOperator", [](Owner& o, const Tracked& v) { (void)(v < o.EmbeddedTaken); }, 0, nullptr},
        PassingCase{"EmbeddedArrowInPlace", [](Owner& o, const Tracked&) { (void)o.EmbeddedLook->size(); }, 0, nullptr},
        PassingCase{"EmbeddedReadWriteSubscriptInPlace", [](Owner& o, const Tracked&) { (void)o.EmbeddedTaken[0]; }, 0, nullptr},
        // An operand that is an rvalue, or a value read by copy, is moved on;
        // the one copy is the by-value operand made from an in-place read.
        PassingCase{"RvalueOperandMovedOn", [](Owner& o, const Tracked&) { (void)(o.Copied + Tracked("x")); }, 1, nullptr},
        PassingCase{"EmbeddedRvalueOperandMovedOn", [](Owner& o, const Tracked&) { (void)(o.EmbeddedLook + Tracked("x")); }, 1, nullptr},
        PassingCase{"RvalueOnTheLeftMovedOn", [](Owner& o, const Tracked&) { (void)(Tracked("x") + o.Copied); }, 1, nullptr},
        PassingCase{"EmbeddedRvalueOnTheLeftMovedOn", [](Owner& o, const Tracked&) { (void)(Tracked("x") + o.EmbeddedTaken); }, 1, nullptr},
        PassingCase{"ReadsByCopyMovedOn", [](Owner& o, const Tracked&) { (void)(o.Made + o.EmbeddedMade); }, 2, nullptr},
        PassingCase{"EmbeddedReadsByCopyMovedOn", [](Owner& o, const Tracked&) { (void)(o.EmbeddedMade + o.Made); }, 2, nullptr},
        // One copy for the read; the operand and the result are moved.
        PassingCase{"CompoundMovesTheOperandAndTheResult", [](Owner& o, const Tracked&) { o.Taken += Tracked("x"); }, 1, "keptx"},
        PassingCase{"EmbeddedCompoundMovesTheOperandAndTheResult", [](Owner& o, const Tracked&) { o.EmbeddedTaken += Tracked("x"); }, 1, "keptx"},
        PassingCase{"CompoundMovesAPropertyReadByCopy", [](Owner& o, const Tracked&) { o.Taken += o.Made; }, 2, "keptkept"},
        PassingCase{"EmbeddedCompoundMovesAPropertyReadByCopy", [](Owner& o, const Tracked&) { o.EmbeddedTaken += o.EmbeddedMade; }, 2, "keptkept"},
        PassingCase{"PrefixMovesTheResult", [](Owner& o, const Tracked&) { ++o.Taken; }, 1, "kept+"},
        PassingCase{"EmbeddedPrefixMovesTheResult", [](Owner& o, const Tracked&) { ++o.EmbeddedTaken; }, 1, "kept+"},
        PassingCase{"PostfixCopiesTheValueReadOnly", [](Owner& o, const Tracked&) { (void)o.Taken++; }, 2, "kept+"},
        PassingCase{"EmbeddedPostfixCopiesTheValueReadOnly", [](Owner& o, const Tracked&) { (void)o.EmbeddedTaken++; }, 2, "kept+"},
        // Extraction and swap move what they read into the setter.
        PassingCase{"ExtractionMovesTheValueRead", [](Owner& o, const Tracked&) { std::istringstream("word") >> o.ByValue; }, 0, "word"},
        PassingCase{"EmbeddedExtractionMovesTheValueRead", [](Owner& o, const Tracked&) { std::istringstream("word") >> o.EmbeddedByValue; }, 0, "word"},
        PassingCase{"ReadWriteExtractionMovesTheValueRead", [](Owner& o, const Tracked&) { std::istringstream("word") >> o.Taken; }, 0, "word"},
        PassingCase{"SwapCopiesOnlyItsTwoReads", [](Owner& o, const Tracked&) { Owner other; other.my_value.text = "other"; using std::swap; swap(o.Taken, other.Taken); }, 2, "other"},
        PassingCase{"EmbeddedSwapCopiesOnlyItsTwoReads", [](Owner& o, const Tracked&) { Owner other; other.my_value.text = "other"; using std::swap; swap(o.EmbeddedTaken, other.EmbeddedTaken); }, 2, "other"},
        PassingCase{"ValuePropertyMovesItsInitialValueIn", [](Owner&, const Tracked&) { (void)valdoran::Property<Tracked>{Tracked("x")}; }, 0, nullptr},
        PassingCase{"ValuePropertyCopiesAnLvalueIn", [](Owner&, const Tracked& v) { (void)valdoran::Property<Tracked>{v}; }, 1, nullptr}),
    [](const ::testing::TestParamInfo<PassingCase>& param_info) {
        // GoogleTest makes this part of the test's name, so each `name` in the table must be
        // unique and made of letters and digits.
        return std::string(param_info.param.name);
    });
// clang-format on

// Whatever is taken out of a value read by copy must outlive that copy. This
// type clears its text when it is destroyed, so a reference into a copy
// already gone reads "####", not the value.
struct Fleeting {
    std::string text;

    // Implicit, so that the `const Tracked&` from the getter of `Converting` can become the
    // property's value. The text is copied, so the result does not depend on the owner.
    Fleeting(const Tracked& from) : text(from.text) {}  // NOLINT(google-explicit-constructor)
    Fleeting(const Fleeting&) = default;
    Fleeting& operator=(const Fleeting&) = default;
    // Overwrites at the same length, so the characters change in the very buffer that a leftover
    // reference would point into.
    ~Fleeting() { text.assign(text.size(), '#'); }

    // Gives a reference into this object. Over a read by copy, a property that passed it on
    // unchanged would refer into a temporary, so it has to hand out the character itself.
    const char& operator[](std::size_t index) const { return text[index]; }
    const std::string& operator*() const { return text; }
    bool operator==(const Fleeting& other) const { return text == other.text; }
};

// A getter that returns a reference to another type than the property's:
// each read converts it, so reads are by copy.
class Converting {
    [[nodiscard]] const Tracked& look() const { return my_value; }

public:
    Tracked my_value{"kept"};
    valdoran::ROProperty<Fleeting, Converting, &Converting::look> Bound{this};
};

TEST(ValuePassing, WhatIsTakenOutOfAReadByCopyOutlivesIt) {
    const Converting owner;
    EXPECT_TRUE(owner.Bound == Fleeting(owner.my_value));
    EXPECT_EQ(owner.Bound[0], 'k');
    EXPECT_EQ(*owner.Bound, "kept");
    // The member is read within the same full expression, so the copy behind `->` has to live
    // until the comparison is done.
    EXPECT_EQ(owner.Bound->text, "kept");
}

// A view of an in-place read views the owner's own string, as for the
// string itself; of a read by copy it is refused (see expression_refusals.cpp).
class Labelled {
    [[nodiscard]] const std::string& label() const { return my_label; }
    void relabel(const std::string& value) { my_label = value; }

public:
    // A copy of this string would have a buffer of its own, so comparing `data()` pointers tells
    // the owner's string from a copy.
    std::string my_label = "a label too long for the small-string buffer";
    valdoran::ROProperty<const std::string&, Labelled, &Labelled::label> Reference{this};
    valdoran::ROProperty<std::string, Labelled, &Labelled::label> Value{this};
    valdoran::RWProperty<std::string, Labelled, &Labelled::label, &Labelled::relabel> Both{this};
    VALDORAN_RO(Labelled, Embedded, label);
    VALDORAN_RW(Labelled, EmbeddedBoth, label, relabel);
};

TEST(ValuePassing, AViewOfAnInPlaceReadViewsTheOwnersValue) {
    const Labelled owner;
    // Taken from the field itself. The owner is const and nothing writes to it, so the buffer
    // stays where it is for the whole test.
    const char* const own = owner.my_label.data();
    // The pointers are compared and not the text, which a copy would match as well.
    EXPECT_EQ(static_cast<std::string_view>(owner.Reference).data(), own);
    EXPECT_EQ(static_cast<std::string_view>(owner.Value).data(), own);
    EXPECT_EQ(static_cast<std::string_view>(owner.Both).data(), own);
    EXPECT_EQ(static_cast<std::string_view>(owner.Embedded).data(), own);
    EXPECT_EQ(static_cast<std::string_view>(owner.EmbeddedBoth).data(), own);
    EXPECT_EQ(&owner.Value[1], own + 1) << "an element of an in-place read is the owner's";
    EXPECT_EQ(&owner.Embedded[1], own + 1);
    EXPECT_EQ(owner.Reference->c_str(), own) << "`->` of an in-place read views it too";
    EXPECT_EQ(&*owner.Embedded->begin(), own);
    EXPECT_EQ(&owner.Both->front(), own);
    EXPECT_EQ(owner.EmbeddedBoth->data(), own);
}

// Dereferencing an in-place read reaches the owner's own object, as
// `*o.maybe()` does; from a read by copy it is a copy (see above).
class Maybe {
    [[nodiscard]] const std::optional<std::string>& maybe() const { return my_maybe; }
    // Needed to form the read-write properties; the test below only reads.
    void set_maybe(const std::optional<std::string>& value) { my_maybe = value; }

public:
    std::optional<std::string> my_maybe{"a value too long for the small-string buffer"};
    valdoran::ROProperty<std::optional<std::string>, Maybe, &Maybe::maybe> Read{this};
    valdoran::RWProperty<std::optional<std::string>, Maybe, &Maybe::maybe, &Maybe::set_maybe> Both{
        this};
    valdoran::ROProperty<const std::optional<std::string>&, Maybe, &Maybe::maybe> Reference{this};
    VALDORAN_RO(Maybe, Embedded, maybe);
    VALDORAN_RW(Maybe, EmbeddedBoth, maybe, set_maybe);
};

TEST(ValuePassing, DereferencingAnInPlaceReadReachesTheOwnersObject) {
    const Maybe owner;
    // Dereferencing requires the optional to hold a value, which its initialiser sees to. This
    // address is what each property's dereference is measured against.
    const std::string* const own = &*owner.my_maybe;
    // Bound to references: a copy would bind them to a temporary of its own.
    const std::string& read = *owner.Read;
    const std::string& both = *owner.Both;
    // Here the value type is itself a reference; the others name the plain optional type or only
    // the getter, and must reach the same string.
    const std::string& reference = *owner.Reference;
    const std::string& embedded = *owner.Embedded;
    const std::string& embedded_both = *owner.EmbeddedBoth;
    EXPECT_EQ(&read, own);
    EXPECT_EQ(&both, own);
    EXPECT_EQ(&reference, own);
    EXPECT_EQ(&embedded, own);
    EXPECT_EQ(&embedded_both, own);
}

}  // namespace
