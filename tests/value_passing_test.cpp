// Properties pass values as the hand-written accessor call would: an rvalue
// write moves, and a read that only looks at the value copies nothing when
// the getter returns a reference.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace {

// A value that counts how often it is copied and moved.
struct Tracked {
    static inline int copies = 0;
    static inline int moves = 0;
    static void reset() { copies = moves = 0; }

    std::string text;

    Tracked() = default;
    explicit Tracked(std::string value) : text(std::move(value)) {}
    Tracked(const Tracked& other) : text(other.text) { ++copies; }
    Tracked(Tracked&& other) noexcept : text(std::move(other.text)) { ++moves; }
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
    char operator[](std::size_t index) const { return text[index]; }
    bool operator==(const Tracked& other) const { return text == other.text; }
    bool operator<(const Tracked& other) const { return text < other.text; }
};

std::ostream& operator<<(std::ostream& out, const Tracked& value) { return out << value.text; }

class Owner {
    void take(Tracked value) { my_value = std::move(value); }
    void take_rvalue(Tracked&& value) { my_value = std::move(value); }
    Tracked replace(Tracked value) {
        my_value = std::move(value);
        return my_value;
    }
    [[nodiscard]] const Tracked& look() const { return my_value; }
    const Tracked& replace_in_place(const Tracked& value) {
        my_value = value;
        return my_value;
    }

public:
    Tracked my_value{"kept"};

    valdoran::WOProperty<Tracked, Owner, &Owner::take> ByValue{this};
    valdoran::WOProperty<Tracked, Owner, &Owner::take_rvalue> ByRvalue{this};
    valdoran::RWProperty<Tracked, Owner, &Owner::look, &Owner::replace> Replaced{this};
    valdoran::ROProperty<Tracked, Owner, &Owner::look> Copied{this};
    valdoran::ROProperty<const Tracked&, Owner, &Owner::look> InPlace{this};
    valdoran::RWProperty<const Tracked&, Owner, &Owner::look, &Owner::replace_in_place> InPlaceBoth{
        this};
    valdoran::RWProperty<const Tracked&, Owner, &Owner::look, &Owner::replace> InPlaceReplaced{
        this};

    // The hand-written twins of the forms below.
    void hand_take(Tracked value) { take(std::move(value)); }
    Tracked hand_replace(Tracked value) { return replace(std::move(value)); }
};

struct Counts {
    int copies;
    int moves;
    bool operator==(const Counts& other) const {
        return copies == other.copies && moves == other.moves;
    }
};

void PrintTo(const Counts& counts, std::ostream* out) {
    *out << counts.copies << " copies, " << counts.moves << " moves";
}

template <typename Action>
Counts count(Action action) {
    Tracked::reset();
    action();
    return {Tracked::copies, Tracked::moves};
}

TEST(ValuePassing, RvalueWritesMoveAsTheHandWrittenCallDoes) {
    Owner owner;
    const Counts hand = count([&] { owner.hand_take(Tracked("a")); });
    EXPECT_EQ(count([&] { owner.ByValue = Tracked("b"); }), hand);
    EXPECT_EQ(count([&] { owner.ByValue.set(Tracked("c")); }), hand);
    EXPECT_EQ(owner.my_value.text, "c");
    EXPECT_EQ(count([&] { owner.ByRvalue = Tracked("d"); }), (Counts{0, 1}));
    EXPECT_EQ(owner.my_value.text, "d");

    const Counts hand_replaced = count([&] { (void)owner.hand_replace(Tracked("e")); });
    EXPECT_EQ(count([&] { (void)(owner.Replaced = Tracked("f")); }), hand_replaced);
    EXPECT_EQ(owner.Replaced.get().text, "f");
}

TEST(ValuePassing, LvalueWritesCopyOnceEvenIntoAnRvalueSetter) {
    Owner owner;
    const Tracked value("lvalue");
    EXPECT_EQ(count([&] { owner.ByValue = value; }).copies, 1);
    EXPECT_EQ(count([&] { owner.ByRvalue = value; }).copies, 1);
    EXPECT_EQ(owner.my_value.text, "lvalue");
}

TEST(ValuePassing, ReadsThatOnlyLookCopyNothingFromAReferenceGetter) {
    Owner owner;
    const Owner& view = owner;
    const Tracked other("kept");
    std::ostringstream out;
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
                  EXPECT_EQ(&read, &owner.my_value);
                  const Tracked& converted = owner.InPlaceBoth;
                  EXPECT_EQ(&converted, &owner.my_value);
              }),
              (Counts{0, 0}));

    const Tracked& written = owner.InPlaceBoth = Tracked("new");
    EXPECT_EQ(&written, &owner.my_value) << "the setter's reference comes back as it is";
    // A setter that returns by value: `set` hands back a copy, never a
    // reference to the temporary.
    const Tracked replaced = owner.InPlaceReplaced.set(Tracked("again"));
    EXPECT_EQ(replaced.text, "again");
    EXPECT_EQ(owner.InPlace.get().text, "again");
}

}  // namespace
