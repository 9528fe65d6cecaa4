// A Windows program for the Microsoft ABI that needs no C runtime: it reads
// and writes through every kind of property over owners of the shapes that
// ABI lays out its own way (bases, owners derived from owners, a second
// polymorphic base, virtual bases), checks every field after each access,
// and exits with the number of checks that failed. That each owner keeps
// the size and the trivial copies it has without its embedded properties
// is checked where it compiles.
//
// Built with exceptions and RTTI off, its own entry point and only
// kernel32.dll, whose three functions it declares itself.

#include "valdoran/properties.hpp"

#include <cstddef>
#include <cstdio>
#include <type_traits>

extern "C" {
__declspec(dllimport) void* GetStdHandle(unsigned long handle);
__declspec(dllimport) int WriteFile(void* file, const void* bytes, unsigned long size,
                                    unsigned long* written, void* overlapped);
[[noreturn]] __declspec(dllimport) void ExitProcess(unsigned int status);
}

namespace {

void write_error(const char* text, unsigned long size) {
    constexpr unsigned long standard_error = static_cast<unsigned long>(-12);
    unsigned long written = 0;
    WriteFile(GetStdHandle(standard_error), text, size, &written, nullptr);
}

void write_error(const char* text) {
    unsigned long size = 0;
    while (text[size] != '\0') {
        ++size;
    }
    write_error(text, size);
}

int failures = 0;

void check(bool holds, const char* what) {
    if (!holds) {
        ++failures;
        write_error("failed: ");
        write_error(what);
        write_error("\n");
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the text of the check is its message.
#define CHECK(...) check((__VA_ARGS__), #__VA_ARGS__)

// Each shape twice: with fields only, and with a property over each field.
// The two must have one size, and be trivially copyable alike.
template <typename Plain, typename Owner>
constexpr bool lays_out_alike_v =
    sizeof(Plain) == sizeof(Owner) && std::is_trivially_copyable_v<Plain> ==
                                          std::is_trivially_copyable_v<Owner>;

// Four fields, each behind a read-write property.
struct FourPlain {
    int a = 1, b = 2, c = 3, d = 4;
};

struct Four {
    int a = 1, b = 2, c = 3, d = 4;
    [[nodiscard]] int get_a() const { return a; }
    void set_a(int value) { a = value; }
    [[nodiscard]] int get_b() const { return b; }
    void set_b(int value) { b = value; }
    [[nodiscard]] int get_c() const { return c; }
    void set_c(int value) { c = value; }
    [[nodiscard]] int get_d() const { return d; }
    void set_d(int value) { d = value; }
    VALDORAN_RW(Four, A, get_a, set_a);
    VALDORAN_RW(Four, B, get_b, set_b);
    VALDORAN_RW(Four, C, get_c, set_c);
    VALDORAN_RW(Four, D, get_d, set_d);
};
static_assert(lays_out_alike_v<FourPlain, Four> && std::is_trivially_copyable_v<Four>);

// One field and one property of each embedded kind: an owner of four bytes,
// which the ABI passes in a register as it passes the int alone.
struct OnePlain {
    int a = 1;
};

struct One {
    int a = 1;
    [[nodiscard]] int get_a() const { return a; }
    void set_a(int value) { a = value; }
    VALDORAN_RW(One, A, get_a, set_a);
    VALDORAN_RO(One, Read, get_a);
    VALDORAN_WO(One, Write, set_a);
};
static_assert(lays_out_alike_v<OnePlain, One> && sizeof(One) == sizeof(int));

// Fields of a base and of the owner.
struct FieldBase {
    int a = 1;
};

struct OnBasePlain : FieldBase {
    int b = 2;
};

struct OnBase : FieldBase {
    int b = 2;
    [[nodiscard]] int get_b() const { return b; }
    void set_b(int value) { b = value; }
    VALDORAN_RW(OnBase, B, get_b, set_b);
};
static_assert(lays_out_alike_v<OnBasePlain, OnBase>);

// An owner derived from an owner: both have their properties.
struct OnOwnerPlain : OnePlain {
    int b = 2;
};

struct OnOwner : One {
    int b = 2;
    [[nodiscard]] int get_b() const { return b; }
    void set_b(int value) { b = value; }
    VALDORAN_RW(OnOwner, B, get_b, set_b);
};
static_assert(lays_out_alike_v<OnOwnerPlain, OnOwner>);

// Two polymorphic bases. The accessors are virtual: A's are declared in the
// first base, B's in the second, whose this pointer the call adjusts.
struct Left {
    [[nodiscard]] virtual int get_a() const { return a; }
    virtual void set_a(int value) { a = value; }
    int a = 1;
    int b = 2;
};

struct Right {
    [[nodiscard]] virtual int get_b() const { return -1; }
    virtual void set_b(int /*value*/) {}
};

struct PolyPlain : Left, Right {
    [[nodiscard]] int get_b() const override { return b; }
    void set_b(int value) override { b = value; }
};

struct Poly : Left, Right {
    [[nodiscard]] int get_b() const override { return b; }
    void set_b(int value) override { b = value; }
    VALDORAN_RW(Poly, A, get_a, set_a);
    VALDORAN_RW(Poly, B, get_b, set_b);
};
static_assert(lays_out_alike_v<PolyPlain, Poly>);

// An override of the first base's accessors, reached through the property.
struct Doubled : Poly {
    [[nodiscard]] int get_a() const override { return 2 * a; }
    void set_a(int value) override { a = value / 2; }
};

// A virtual base that is an owner, under an owner: the virtual base's
// subobject lies where the most derived object puts it.
struct Shared {
    int s = 1;
    [[nodiscard]] int get_s() const { return s; }
    void set_s(int value) { s = value; }
    VALDORAN_RW(Shared, S, get_s, set_s);
};
static_assert(sizeof(Shared) == sizeof(int) && std::is_trivially_copyable_v<Shared>);

struct MiddlePlain : virtual Shared {
    [[nodiscard]] virtual int get_m() const { return m; }
    virtual void set_m(int value) { m = value; }
    int m = 2;
};

struct Middle : virtual Shared {
    [[nodiscard]] virtual int get_m() const { return m; }
    virtual void set_m(int value) { m = value; }
    int m = 2;
    VALDORAN_RW(Middle, M, get_m, set_m);
    VALDORAN_RO(Middle, SharedS, get_s);
};
static_assert(lays_out_alike_v<MiddlePlain, Middle>);

struct Bottom : Middle {
    int z = 3;
};

// An element read by a signed index, as a caller writes it, from a value
// whose `operator[]` takes a std::size_t: the library passes the index on
// as the caller's own `cells[index]` would, without a warning of its own.
struct Cells {
    int values[3];
    [[nodiscard]] int operator[](std::size_t index) const { return values[index]; }
};

struct Row {
    Cells cells{{1, 2, 3}};
    [[nodiscard]] const Cells& get_cells() const { return cells; }
    VALDORAN_RO(Row, Items, get_cells);
};

// The kinds that are not embedded, over two polymorphic bases: the
// owner-pointer kinds bound to their owner by `this`, and a value property.
struct Panel : Left, Right {
    [[nodiscard]] int get_b() const override { return b; }
    void set_b(int value) override { b = value; }

    valdoran::ROProperty<int, Panel, &Panel::get_a> ReadA{this};
    valdoran::WOProperty<int, Panel, &Panel::set_b> WriteB{this};
    valdoran::RWProperty<int, Panel, &Panel::get_b, &Panel::set_b> B{this};
    valdoran::Property<int> Held{7};
};

void embedded_kinds_over_fields() {
    Four four;
    four.C = 30;
    four.A += four.D;
    CHECK(four.a == 5 && four.b == 2 && four.c == 30 && four.d == 4);
    CHECK(four.A == 5 && four.B == 2 && four.C == 30 && four.D == 4);
    Four copy = four;
    copy.B = 20;
    CHECK(copy.b == 20 && copy.a == 5 && four.b == 2);

    One one;
    one.Write = 8;
    CHECK(one.a == 8 && one.Read == 8);
    ++one.A;
    CHECK(one.a == 9 && one.A.get() == 9);

    OnBase on_base;
    on_base.B = 6;
    CHECK(on_base.a == 1 && on_base.b == 6 && on_base.B == 6);

    OnOwner on_owner;
    on_owner.A = 10;
    on_owner.B = 11;
    CHECK(on_owner.a == 10 && on_owner.b == 11 && on_owner.Read == 10 && on_owner.B == 11);

    Row row;
    for (int index = 0; index < 3; ++index) {
        CHECK(row.Items[index] == index + 1);
    }
}

void embedded_kinds_over_polymorphic_bases() {
    Poly poly;
    poly.A = 5;
    poly.B = 6;
    CHECK(poly.a == 5 && poly.b == 6 && poly.A == 5 && poly.B == 6);
    poly.B = poly.A;
    CHECK(poly.a == 5 && poly.b == 5);

    Doubled doubled;
    doubled.A = 8;  // Doubled::set_a keeps half
    CHECK(doubled.a == 4 && doubled.A == 8 && doubled.b == 2);
    Poly& as_poly = doubled;
    as_poly.B = 9;
    CHECK(doubled.b == 9 && as_poly.A == 8);

    Bottom bottom;
    bottom.M = 20;
    bottom.S = 30;
    CHECK(bottom.m == 20 && bottom.s == 30 && bottom.z == 3);
    CHECK(bottom.M == 20 && bottom.SharedS == 30 && bottom.S == 30);
    Shared& shared = bottom;
    shared.S += 1;
    CHECK(bottom.s == 31 && bottom.SharedS == 31);
}

void other_kinds_over_polymorphic_bases() {
    Panel panel;
    panel.a = 3;
    panel.WriteB = 4;
    CHECK(panel.ReadA == 3 && panel.b == 4 && panel.B == 4);
    panel.B += 1;
    panel.Held = panel.B + 10;
    CHECK(panel.a == 3 && panel.b == 5 && panel.Held == 15);

    // A copy's owner-pointer properties are bound to the copy.
    Panel copy = panel;
    copy.WriteB = 40;
    copy.a = 30;
    CHECK(copy.b == 40 && copy.ReadA == 30 && copy.B == 40 && copy.Held == 15);
    CHECK(panel.b == 5 && panel.ReadA == 3);

    // A property that views another object, through the second base.
    valdoran::ROProperty<int, Poly, &Right::get_b> view;
    Poly poly;
    poly.b = 12;
    view.bind(&poly);
    CHECK(view == 12);
}

}  // namespace

// The library's report of an unbound property writes to standard error and
// aborts, with functions the C runtime would have given.
extern "C" {
FILE* stderr = nullptr;

int fputs(const char* text, FILE* /*stream*/) {
    write_error(text);
    return 0;
}

int fputc(int character, FILE* /*stream*/) {
    const char text = static_cast<char>(character);
    write_error(&text, 1);
    return character;
}

void abort() { ExitProcess(255); }

[[noreturn]] void valdoran_start() {
    embedded_kinds_over_fields();
    embedded_kinds_over_polymorphic_bases();
    other_kinds_over_polymorphic_bases();
    ExitProcess(static_cast<unsigned int>(failures));
}
}
