// Embedded properties store nothing: an owner keeps its size and its
// trivial copies, and every property finds its own owner, whatever the
// owner's shape.

#include "valdoran/embedded_properties.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Fields only: what every owner below must stay the same as.
struct Plain {
    int x = 1;
    int y = 2;
    int z = 3;
    int w = 4;
};

struct FourReadOnly : Plain {
    [[nodiscard]] int get_x() const { return x; }
    [[nodiscard]] int get_y() const { return y; }
    [[nodiscard]] int get_z() const { return z; }
    [[nodiscard]] int get_w() const { return w; }
    VALDORAN_RO(FourReadOnly, X, get_x);
    VALDORAN_RO(FourReadOnly, Y, get_y);
    VALDORAN_RO(FourReadOnly, Z, get_z);
    VALDORAN_RO(FourReadOnly, W, get_w);
};

// Properties first and last, between private fields: not standard-layout.
class Mixed {
    [[nodiscard]] int get_x() const { return my_x; }
    void set_x(int value) { my_x = value; }
    void set_y(int value) { my_y = value; }

public:
    VALDORAN_RW(Mixed, X, get_x, set_x);

private:
    int my_x = 0;
    int my_y = 0;

public:
    VALDORAN_WO(Mixed, Y, set_y);
    [[nodiscard]] int y() const { return my_y; }
};

// A base that declares the properties, used through a derived owner.
class Shape {
public:
    virtual ~Shape() = default;
    [[nodiscard]] virtual double area() const { return 0.0; }
    virtual void scale(double factor) { my_factor = factor; }
    [[nodiscard]] double factor() const { return my_factor; }

    VALDORAN_RO(Shape, Area, area);
    VALDORAN_WO(Shape, Scale, scale);

private:
    double my_factor = 1.0;
};

class Square final : public Shape {
public:
    explicit Square(double side) : my_side(side) {}
    [[nodiscard]] double area() const override { return my_side * my_side; }
    void scale(double factor) override { my_side *= factor; }

private:
    double my_side;
};

// A class template owner, naming itself by its injected name.
template <typename T>
class Box {
    [[nodiscard]] const T& value() const { return my_value; }
    void put(T value) { my_value = value; }

    T my_value{};

public:
    VALDORAN_RW(Box, Value, value, put);
};

// An owner that is a member of another class, after other members.
struct Scene {
    std::string title = "scene";
    Box<int> first;
    Box<std::string> second;
    FourReadOnly corner;
};

static_assert(sizeof(FourReadOnly) == sizeof(Plain));
static_assert(sizeof(Mixed) == 2 * sizeof(int));
static_assert(sizeof(Box<int>) == sizeof(int) && sizeof(Box<std::string>) == sizeof(std::string));
static_assert(sizeof(Square) == sizeof(void*) + 2 * sizeof(double));
static_assert(std::is_trivially_copyable_v<FourReadOnly> && std::is_trivially_copyable_v<Mixed> &&
              std::is_trivially_copyable_v<Box<int>>);
static_assert(!std::is_trivially_copyable_v<Box<std::string>>, "as its field is not");

TEST(EmbeddedProperty, EveryPropertyReachesItsOwnField) {
    FourReadOnly corner;
    corner.z = 30;
    EXPECT_EQ(corner.X + corner.Y + corner.Z + corner.W, 1 + 2 + 30 + 4);

    Mixed mixed;
    mixed.X = 5;
    mixed.Y = 6;
    EXPECT_EQ(mixed.X, 5);
    EXPECT_EQ(mixed.y(), 6);
}

// An aggregate owner stays one, and initializing it field by field leaves
// nothing missing under the strict warnings.
struct Stats {
    int hp;
    int mp;
    [[nodiscard]] int get_hp() const { return hp; }
    [[nodiscard]] int get_mp() const { return mp; }
    void set_mp(int value) { mp = value; }
    VALDORAN_RO(Stats, HP, get_hp);
    VALDORAN_WO(Stats, ResetMP, set_mp);
    VALDORAN_RW(Stats, MP, get_mp, set_mp);
};

TEST(EmbeddedProperty, AggregateOwnersInitializeFieldByField) {
    Stats stats{10, 20};
    EXPECT_EQ(stats.HP + stats.MP, 30);
    stats.ResetMP = 5;
    EXPECT_EQ(stats.mp, 5);
    static_assert(std::is_aggregate_v<Stats> && sizeof(Stats) == 2 * sizeof(int));
}

// Declared by hand without [[no_unique_address]], as where a compiler
// ignores the attribute: each property then takes a byte of its own, after
// the fields, and must find its owner from that offset.
class Spaced {
    [[nodiscard]] int get_first() const { return my_first; }
    [[nodiscard]] int get_second() const { return my_second; }
    void set_second(int value) { my_second = value; }
    void note(int value) const { my_noted = value; }

public:
    int my_first = 1;
    VALDORAN_PLACE(Spaced, First);
    valdoran::EmbeddedROProperty<int, Spaced, &Spaced::get_first, valdoran_place_First> First;
    int my_second = 2;
    VALDORAN_PLACE(Spaced, Second);
    valdoran::EmbeddedRWProperty<int, Spaced, &Spaced::get_second, &Spaced::set_second,
                                 valdoran_place_Second>
        Second;
    VALDORAN_PLACE(Spaced, Reset);
    valdoran::EmbeddedWOProperty<int, Spaced, &Spaced::set_second, valdoran_place_Reset> Reset;
    mutable int my_noted = 0;
    VALDORAN_PLACE(Spaced, Noted);
    valdoran::EmbeddedWOProperty<int, Spaced, &Spaced::note, valdoran_place_Noted> Noted;
};

TEST(EmbeddedProperty, PropertiesThatTakeAByteFindTheirOwnerFromTheirOffset) {
    static_assert(Spaced::valdoran_place_First::offset() > 0 &&
                  Spaced::valdoran_place_Reset::offset() > Spaced::valdoran_place_Second::offset());
    Spaced spaced;
    EXPECT_EQ(spaced.First, 1);
    EXPECT_EQ(spaced.Second, 2);
    spaced.Second = 20;
    EXPECT_EQ(spaced.my_second, 20);
    spaced.Reset = 30;
    EXPECT_EQ(spaced.Second.get(), 30);
    // Over a const setter, a kind of its own.
    std::as_const(spaced).Noted = 40;
    EXPECT_EQ(spaced.my_noted, 40);
}

// Each way of reading an embedded property finds its owner on a path of its
// own (get, the conversion, the operators' read by copy or in place): each
// must take the property's address less its offset. Declared by hand, these
// lie after the field, each at an offset of its own.
class Distant {
    [[nodiscard]] std::string copied() const { return my_text; }
    [[nodiscard]] const std::string& in_place() const { return my_text; }
    std::string copied_mutably() { return my_text; }
    const char* text_mutably() { return my_text.c_str(); }
    void put(const std::string& value) { my_text = value; }

public:
    std::string my_text = "distant";
    VALDORAN_PLACE(Distant, Copied);
    valdoran::EmbeddedROProperty<std::string, Distant, &Distant::copied, valdoran_place_Copied>
        Copied;
    VALDORAN_PLACE(Distant, InPlace);
    valdoran::EmbeddedROProperty<std::string, Distant, &Distant::in_place, valdoran_place_InPlace>
        InPlace;
    VALDORAN_PLACE(Distant, Both);
    valdoran::EmbeddedRWProperty<std::string, Distant, &Distant::copied, &Distant::put,
                                 valdoran_place_Both>
        Both;
    VALDORAN_PLACE(Distant, BothInPlace);
    valdoran::EmbeddedRWProperty<std::string, Distant, &Distant::in_place, &Distant::put,
                                 valdoran_place_BothInPlace>
        BothInPlace;
    VALDORAN_PLACE(Distant, ReadMutably);
    valdoran::EmbeddedROProperty<std::string, Distant, &Distant::copied_mutably,
                                 valdoran_place_ReadMutably>
        ReadMutably;
    VALDORAN_PLACE(Distant, Mutably);
    valdoran::EmbeddedRWProperty<std::string, Distant, &Distant::copied_mutably, &Distant::put,
                                 valdoran_place_Mutably>
        Mutably;
    // Each read converts the getter's `const char*`.
    VALDORAN_PLACE(Distant, Converted);
    valdoran::EmbeddedROProperty<std::string, Distant, &Distant::text_mutably,
                                 valdoran_place_Converted>
        Converted;
    VALDORAN_PLACE(Distant, BothConverted);
    valdoran::EmbeddedRWProperty<std::string, Distant, &Distant::text_mutably, &Distant::put,
                                 valdoran_place_BothConverted>
        BothConverted;
};

template <typename Property>
std::vector<std::string> read_every_way(Property& property) {
    std::ostringstream out;
    out << property;
    const std::string converted = property;
    return {property.get(),
            converted,
            property == "distant" ? "equal" : "unequal",
            "distant" != property ? "unequal" : "equal",
            property + "!",
            std::to_string(property->size()),
            std::string(1, property[1]),
            out.str(),
            property < std::string("e") ? "less" : "not less"};
}

TEST(EmbeddedProperty, EveryReadOfAPropertyAtAnOffsetReachesItsOwner) {
    static_assert(Distant::valdoran_place_Copied::offset() >= sizeof(std::string) &&
                  Distant::valdoran_place_BothInPlace::offset() >
                      Distant::valdoran_place_Both::offset());
    Distant distant;
    const std::vector<std::string> expected{"distant", "distant", "equal",   "equal", "distant!",
                                            "7",       "i",       "distant", "less"};
    EXPECT_EQ(read_every_way(distant.Copied), expected);
    EXPECT_EQ(read_every_way(distant.InPlace), expected);
    EXPECT_EQ(read_every_way(distant.Both), expected);
    EXPECT_EQ(read_every_way(distant.BothInPlace), expected);
    EXPECT_EQ(read_every_way(distant.ReadMutably), expected) << "a getter that is not const";
    EXPECT_EQ(read_every_way(distant.Mutably), expected);
    EXPECT_EQ(read_every_way(distant.Converted), expected);
    EXPECT_EQ(read_every_way(distant.BothConverted), expected);
    EXPECT_EQ(static_cast<std::string_view>(distant.InPlace).data(), distant.my_text.data());
    EXPECT_EQ(distant.InPlace == distant.Both, true) << "two properties, each at its offset";
    distant.BothInPlace += "!";
    distant.Both += "?";
    distant.Mutably += ".";
    EXPECT_EQ(distant.my_text, "distant!?.");
}

TEST(EmbeddedProperty, VirtualAccessorsReachTheOverride) {
    Square square(3.0);
    Shape& shape = square;
    EXPECT_EQ(shape.Area, 9.0);
    shape.Scale = 2.0;  // Square::scale, not Shape::scale
    EXPECT_EQ(square.Area.get(), 36.0);
    EXPECT_EQ(square.factor(), 1.0);
}

// Owners used as virtual bases, and owners with virtual bases: each
// property lies at a fixed offset in the class that declares it, wherever a
// virtual base puts that class in a derived object.
struct Counted {
    int count = 7;
    [[nodiscard]] int get_count() const { return count; }
    VALDORAN_RO(Counted, Count, get_count);
};
struct Named : virtual Counted {
    int id = 3;
    [[nodiscard]] int get_id() const { return id; }
    VALDORAN_RO(Named, Id, get_id);
};
struct Derived : Named {
    int extra = 1;
};
struct Diamond : virtual Counted, Derived {};

TEST(EmbeddedProperty, VirtualBasesFindTheirOwnSubobject) {
    Derived derived;
    derived.count = 8;
    derived.id = 4;
    Diamond diamond;
    diamond.count = 9;
    EXPECT_EQ(derived.Count + derived.Id, 8 + 4);
    EXPECT_EQ(diamond.Count + diamond.Id, 9 + 3);
    const Counted& counted = diamond;
    EXPECT_EQ(counted.Count, 9);
}

TEST(EmbeddedProperty, ClassTemplateOwnersAndOwnersInsideOthers) {
    Scene scene;
    scene.first.Value = 7;
    scene.second.Value = "two";
    scene.corner.w = 40;
    EXPECT_EQ(scene.first.Value, 7);
    EXPECT_EQ(scene.second.Value, "two");
    EXPECT_EQ(scene.corner.W, 40);

    Scene copy = scene;
    copy.first.Value += 1;
    copy.second.Value += "!";
    EXPECT_EQ(copy.first.Value, 8);
    EXPECT_EQ(copy.second.Value, "two!");
    EXPECT_EQ(scene.first.Value, 7) << "the copy's properties act on the copy";
    EXPECT_EQ(scene.second.Value, "two");
}

TEST(EmbeddedProperty, TriviallyCopiedOwnersInAVector) {
    std::vector<FourReadOnly> corners(3);
    for (int i = 0; i < 100; ++i) {
        FourReadOnly corner;
        corner.x = i;
        corners.push_back(corner);  // reallocates: copied as bytes
    }
    corners.erase(corners.begin(), corners.begin() + 3);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(corners[static_cast<std::size_t>(i)].X, i);
    }
}

}  // namespace
