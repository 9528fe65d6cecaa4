// Indexed properties: an accessor that takes indices makes a property whose
// `o.Item[i]` is an element used like a property of the value type. The
// forms table (tests/forms/) runs every form on every kind's elements; these
// are what only indexed properties do: indices evaluated once, converted as
// the hand-written call converts them, and elements that name other elements.

#include "valdoran/gtest.hpp"
#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Every accessor call, as "<owner> <get|set> <indices>", in order.
std::vector<std::string> calls;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

std::string joined() {
    std::string out;
    for (const std::string& call : calls) out += (out.empty() ? "" : ", ") + call;
    return out;
}

// Four cells and the accessors the owners below are declared over.
class Cells {
public:
    explicit Cells(const char* name) : my_name(name) {}
    [[nodiscard]] int get(int index) const {
        calls.push_back(std::string(my_name) + " get " + std::to_string(index));
        return my_cells[index];
    }
    int put(int index, int value) {
        calls.push_back(std::string(my_name) + " set " + std::to_string(index));
        my_cells[index] = value;
        return value;
    }
    int my_cells[4] = {0, 5, 3,
                       0};  // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)

private:
    const char* my_name;
};

struct EmbeddedRW : Cells {
    using Cells::Cells;
    VALDORAN_RW(EmbeddedRW, Item, get, put);
};
struct PointerRW : Cells {
    using Cells::Cells;
    valdoran::RWProperty<int, PointerRW, &PointerRW::get, &PointerRW::put> Item{this};
};
struct EmbeddedRO : Cells {
    using Cells::Cells;
    VALDORAN_RO(EmbeddedRO, Item, get);
};

TEST(IndexedProperty, StoresNothingInItsOwner) {
    EXPECT_EQ(sizeof(EmbeddedRW), sizeof(Cells));
    EXPECT_EQ(sizeof(EmbeddedRO), sizeof(Cells));
    EXPECT_EQ(sizeof(PointerRW), sizeof(Cells) + sizeof(void*));
}

int counter = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
int next() {
    calls.emplace_back("next");
    return ++counter;
}

TEST(IndexedProperty, EvaluatesEachIndexOnce) {
    EmbeddedRW grid("E");
    counter = 0;
    calls.clear();
    grid.Item[next()] += 1;
    grid.Item[next()]++;
    EXPECT_EQ(joined(), "next, E get 1, E set 1, next, E get 2, E set 2");
    EXPECT_EQ(grid.my_cells[1], 6);
    EXPECT_EQ(grid.my_cells[2], 4);
}

// An element of another element's property is read as an index, not taken
// for that element.
TEST(IndexedProperty, AnElementAsTheIndexOfAnother) {
    EmbeddedRW grid("E");
    grid.my_cells[3] = 1;
    calls.clear();
    EXPECT_EQ(grid.Item[grid.Item[3]].get(), 5);
    grid.Item[grid.Item[3]] = 9;
    EXPECT_EQ(grid.my_cells[1], 9);
    EXPECT_EQ(joined(), "E get 3, E get 1, E get 3, E set 1");
}

// A key that counts how it is made, for the index types' table below.
struct Key {
    static inline int made = 0;       // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
    static inline int copied = 0;     // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
    static inline int moved = 0;      // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
    static inline int destroyed = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
    std::string text;
    // NOLINTNEXTLINE(google-explicit-constructor): a key is made from text, as std::string is.
    Key(const char* from) : text(from) {
        if (text == "!") throw std::invalid_argument("no such key");
        ++made;
    }
    Key(const Key& other) : text(other.text) { ++copied; }
    Key(Key&& other) noexcept : text(std::move(other.text)) { ++moved; }
    Key& operator=(const Key&) = default;
    Key& operator=(Key&&) = default;
    ~Key() { ++destroyed; }
    static void reset() { made = copied = moved = destroyed = 0; }
};

class Settings {
    [[nodiscard]] int by_reference(const Key& key) const {
        return static_cast<int>(key.text.size());
    }
    [[nodiscard]] int by_value(Key key) const { return static_cast<int>(key.text.size()); }
    void store(const Key& key, int value) { my_stored = key.text + "=" + std::to_string(value); }
    void store_copy(Key key, int value) { my_stored = key.text + "=" + std::to_string(value); }
    [[nodiscard]] std::string text(const std::string& key) const { return "<" + key + ">"; }

public:
    std::string my_stored;
    VALDORAN_RW(Settings, Named, by_reference, store);
    VALDORAN_RO(Settings, Copied, by_value);
    VALDORAN_RW(Settings, CopiedBoth, by_value, store_copy);
    VALDORAN_RO(Settings, Text, text);
};

// Each index reaches the accessor as the hand-written call passes it: an
// object of the index's type by reference, a literal converted once, an
// rvalue moved into a parameter by value.
TEST(IndexedProperty, PassesIndicesAsTheHandWrittenCall) {
    Settings settings;
    const Key key = "abc";
    Key temporary = "temporary";
    struct Case {
        const char* form;
        int value;
        int made;
        int copied;
        int moved;
    };
    const std::vector<std::pair<Case, int (*)(Settings&, const Key&, Key&)>> cases{
        {{"Named[key]", 3, 0, 0, 0},
         [](Settings& s, const Key& k, Key&) -> int { return s.Named[k]; }},
        {{"Named[\"abcd\"]", 4, 1, 0, 0},
         [](Settings& s, const Key&, Key&) -> int { return s.Named["abcd"]; }},
        {{"Named[Key(\"ab\")]", 2, 1, 0, 0},
         [](Settings& s, const Key&, Key&) -> int { return s.Named[Key("ab")]; }},
        {{"Copied[key]", 3, 0, 1, 0},
         [](Settings& s, const Key& k, Key&) -> int { return s.Copied[k]; }},
        {{"Copied[std::move(t)]", 9, 0, 0, 1},
         [](Settings& s, const Key&, Key& t) -> int { return s.Copied[std::move(t)]; }},
        {{"Copied[\"abcde\"]", 5, 1, 0, 1},
         [](Settings& s, const Key&, Key&) -> int { return s.Copied["abcde"]; }},
    };
    for (const auto& [expected, form] : cases) {
        Key::reset();
        EXPECT_EQ(form(settings, key, temporary), expected.value) << expected.form;
        EXPECT_EQ(Key::made, expected.made) << expected.form << ": made";
        EXPECT_EQ(Key::copied, expected.copied) << expected.form << ": copied";
        EXPECT_EQ(Key::moved, expected.moved) << expected.form << ": moved";
        EXPECT_EQ(Key::destroyed, Key::made + Key::copied + Key::moved) << expected.form;
    }
    EXPECT_EQ(settings.Text["key"].get(), "<key>");
    EXPECT_EQ(settings.Text[std::string("other")].get(), "<other>");
}

class Keys {
    void keep(int /*index*/, const Key& value) { my_kept = value.text; }
    void take(int /*index*/, Key value) { my_kept = std::move(value.text); }

public:
    std::string my_kept;
    VALDORAN_WO(Keys, Kept, keep);
    VALDORAN_WO(Keys, Taken, take);
};

// A written value reaches the setter as the hand-written call passes it:
// an lvalue by reference, or copied into a parameter by value; an rvalue
// moved there.
TEST(IndexedProperty, PassesValuesAsTheHandWrittenCall) {
    Keys keys;
    const Key key = "kept";
    Key temporary = "taken";
    Key::reset();
    keys.Kept[0] = key;
    EXPECT_EQ(Key::copied + Key::moved, 0);
    keys.Taken[0] = key;
    EXPECT_EQ(Key::copied, 1);
    keys.Taken[0] = std::move(temporary);
    EXPECT_EQ(Key::copied, 1);
    EXPECT_EQ(Key::moved, 1);
    EXPECT_EQ(keys.my_kept, "taken");
}

struct Point {
    int x = 0;
    int y = 0;
    int z = 0;
};

class Field {
    [[nodiscard]] int at(const Point& p) const { return p.x * 100 + p.y * 10 + p.z; }
    void put(Point p, int value) { my_written = at(p) + value; }

public:
    int my_written = 0;
    VALDORAN_RW(Field, At, at, put);
};

// A braced list makes an index of class type, as it makes the hand-written
// call's parameter, by const reference or by value: `o.At[{1, 2, 3}]`.
TEST(IndexedProperty, MakesAnIndexOfClassTypeFromABracedList) {
    Field field;
    EXPECT_EQ((field.At[{1, 2, 3}].get()), 123);
    EXPECT_EQ((field.At[{4, 5}].get()), 450);
    field.At[{1, 0, 0}] = 7;
    EXPECT_EQ(field.my_written, 107);
    field.At[{2, 0}] += 1;
    EXPECT_EQ(field.my_written, 401);
}

// A converted index is made once for a read and a write together.
TEST(IndexedProperty, ConvertsAnIndexOnceForAReadAndAWrite) {
    Settings settings;
    Key::reset();
    settings.Named["abc"] += 1;
    EXPECT_EQ(settings.my_stored, "abc=4");
    EXPECT_EQ(Key::made, 1);
    EXPECT_EQ(Key::copied + Key::moved, 0);
    // Into accessors that take it by value, it is copied for the read and
    // moved only into the write, its last use.
    settings.CopiedBoth["abc"] += 1;
    EXPECT_EQ(settings.my_stored, "abc=4");
}

// A conversion that throws leaves no index behind to destroy.
TEST(IndexedProperty, AConversionThatThrowsMakesNoIndex) {
    Settings settings;
    Key::reset();
    EXPECT_THROW((void)static_cast<int>(settings.Named["!"]), std::invalid_argument);
    EXPECT_THROW(settings.Named["!"] = 1, std::invalid_argument);
    EXPECT_EQ(Key::made + Key::destroyed, 0);
    EXPECT_EQ(settings.my_stored, "");
}

class Matrix {
    [[nodiscard]] int cell(int row, const std::string& column) const {
        calls.push_back("get " + std::to_string(row) + column);
        return my_cells.at(static_cast<std::size_t>(row)) + static_cast<int>(column.size());
    }
    void set_cell(int row, const std::string& column, int value) {
        calls.push_back("set " + std::to_string(row) + column);
        my_cells.at(static_cast<std::size_t>(row)) = value;
    }

public:
    std::vector<int> my_cells{10, 20, 30};
    VALDORAN_RW(Matrix, Cell, cell, set_cell);
    valdoran::RWProperty<int, Matrix, &Matrix::cell, &Matrix::set_cell> PointerCell{this};
};

TEST(IndexedProperty, TakesSeveralIndices) {
    Matrix matrix;
    calls.clear();
    EXPECT_EQ(matrix.Cell[1]["ab"].get(), 22);
    matrix.Cell[2]["x"] = 7;
    matrix.PointerCell[0]["yz"] += 1;
    EXPECT_EQ(matrix.my_cells, (std::vector<int>{13, 20, 7}));
    EXPECT_EQ(joined(), "get 1ab, set 2x, get 0yz, set 0yz");
#if defined(__cpp_multidimensional_subscript) && __cpp_multidimensional_subscript >= 202110L
    calls.clear();
    EXPECT_EQ((matrix.Cell[1, "ab"].get()), 22);
    matrix.PointerCell[1, "q"] = 4;
    EXPECT_EQ(matrix.my_cells[1], 4);
    EXPECT_EQ(joined(), "get 1ab, set 1q");
#endif
}

TEST(IndexedProperty, ReadsAConstOwner) {
    const EmbeddedRW grid("E");
    const PointerRW pointer("P");
    calls.clear();
    EXPECT_EQ(grid.Item[1] + pointer.Item[2], 8);
    EXPECT_EQ(joined(), "E get 1, P get 2");
    using kind = valdoran::detail::kind_of_t<decltype(grid.Item[1])>;
    static_assert(kind::readable && !kind::writable, "a const owner's element only reads");
}

TEST(IndexedProperty, StreamsAndSwaps) {
    EmbeddedRW grid("E");
    std::ostringstream out;
    out << grid.Item[1] << ' ' << grid.Item[2];
    EXPECT_EQ(out.str(), "5 3");
    std::istringstream in("42 x");
    calls.clear();
    in >> grid.Item[3];
    in >> grid.Item[0];  // fails: no set
    EXPECT_EQ(grid.my_cells[3], 42);
    EXPECT_EQ(grid.my_cells[0], 0);
    calls.clear();
    swap(grid.Item[1], grid.Item[2]);
    EXPECT_EQ(joined(), "E get 1, E get 2, E set 1, E set 2");
    EXPECT_EQ(grid.my_cells[1], 3);
    EXPECT_EQ(grid.my_cells[2], 5);
}

class Device {
    [[nodiscard]] int read_reg(int address) const { return my_regs[address]; }
    void write_reg(int address, int value) { my_regs[address] = value; }
    [[nodiscard]] int read_named(const std::string& name) const {
        return name == "status" ? my_regs[0] : -1;
    }

public:
    int my_regs[4] = {};
    valdoran::ROProperty<int, Device, &Device::read_reg> Reg;
    valdoran::WOProperty<int, Device, &Device::write_reg> Control;
    valdoran::ROProperty<int, Device, &Device::read_named> Named;
    VALDORAN_WO(Device, Out, write_reg);
};

// What an access threw as its unbound error; "" where it threw nothing.
template <typename Access>
std::string unbound_error(Access access) {
    try {
        access();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

// Unbound, each kind says which it is, whether its element holds its index
// by value or refers to it; bound, it reads and writes its owner.
TEST(IndexedProperty, WriteOnlyAndUnboundOwnerPointerKinds) {
    Device device;
    const std::string status = "status";
    const std::vector<std::pair<std::string, std::string>> errors{
        {unbound_error([&] { (void)static_cast<int>(device.Reg[1]); }), "ROProperty"},
        {unbound_error([&] { (void)static_cast<int>(device.Named[status]); }), "ROProperty"},
        {unbound_error([&] { device.Control[1] = 2; }), "WOProperty"},
    };
    for (const auto& [error, kind] : errors) {
        EXPECT_NE(error.find(kind), std::string::npos) << '"' << error << "\" names no " << kind;
    }
    EXPECT_EQ(device.my_regs[1], 0);
    device.Reg.bind(&device);
    device.Control.bind(&device);
    device.Named.bind(&device);
    device.Control[1] = 7;
    device.Out[2] = device.Reg[1] + 1;
    device.Out[0] = 9;
    EXPECT_EQ(device.Reg[1].get(), 7);
    EXPECT_EQ(device.my_regs[2], 8);
    EXPECT_EQ(device.Named[status].get(), 9);
}

// A copy of an owner reads its own cells through an owner-pointer kind.
TEST(IndexedProperty, FollowsACopiedOwner) {
    PointerRW original("E");
    PointerRW copy = original;
    copy.Item[1] = 50;
    EXPECT_EQ(original.Item[1].get(), 5);
    EXPECT_EQ(copy.Item[1].get(), 50);
}

class Rows {
    [[nodiscard]] const std::vector<int>& row(int index) const {
        return my_rows.at(static_cast<std::size_t>(index));
    }
    std::vector<std::vector<int>> my_rows{{1, 2}, {3, 4, 5}};

public:
    VALDORAN_RO(Rows, Row, row);
};

// An element of class type takes the value's own members and subscript, and
// a getter that returns a reference is looked at in place.
TEST(IndexedProperty, ElementsOfClassType) {
    const Rows rows;
    EXPECT_EQ(rows.Row[1]->size(), 3U);
    EXPECT_EQ(rows.Row[1][2], 5);
    EXPECT_EQ(rows.Row[0].get(), (std::vector<int>{1, 2}));
}

// A failed assertion shows an element as its value.
TEST(IndexedProperty, GoogleTestPrintsAnElementAsItsValue) {
    const Settings settings;
    EXPECT_EQ(::testing::PrintToString(settings.Text["a"]), "\"<a>\"");
    EXPECT_EQ(settings.Text["a"].get(), "<a>");
}

}  // namespace
