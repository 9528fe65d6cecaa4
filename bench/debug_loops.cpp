// One function per access, for counting what a property access costs in a
// debug build (-O0, -Og) under callgrind, against the hand-written call.
//
//   debug-loops list                  every row: group family, then its code
//   debug-loops measure <count>       runs every row in phases
//
// A row is a function that makes one access and returns. `measure` calls
// each row through a pointer in three phases, a warm-up, `count` calls and
// 2 * `count` calls, each one call of `valdoran_bench_phase`, which
// bench/debug-cost has callgrind count and dump after; each phase prints
// `group family calls`. The row `empty` of each owner makes no access, so a
// row's cost over it is the access alone: the loop, the call of the row and
// its entry and return are in both. What the access needs of the frame (room
// for a call, for its values) is the access's, in the twin as in a property.
//
// The rows are out of line in every build and called through a pointer the
// optimiser cannot follow, so that -Og keeps each one whole and folds nothing
// into the loop; inside a row, the compiler does what it does in any user's
// function.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

namespace debug_loops {

// The same fields and accessors in every owner, written as a user writes
// them: small, in the class, and so inline.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define DEBUG_LOOPS_OWNER_BODY                                   \
private:                                                         \
    int my_age = 42;                                             \
    int my_pin = 0;                                              \
    int my_level = 1;                                            \
    std::string my_name = "Ada, Countess of Lovelace";           \
    int my_regs[4] = {1, 2, 3, 4};                               \
                                                                 \
public:                                                          \
    int age() const { return my_age; }                           \
    void set_pin(int value) { my_pin = value; }                  \
    int level() const { return my_level; }                       \
    void set_level(int value) { my_level = value; }              \
    const std::string& name() const { return my_name; }          \
    void set_name(const std::string& value) { my_name = value; } \
    int reg(int index) const { return my_regs[index]; }          \
    void set_reg(int index, int value) { my_regs[index] = value; }

/// The hand-written accessors alone: the twin of every property row.
class Plain {
    DEBUG_LOOPS_OWNER_BODY
};

/// The properties bound by an owner pointer.
class Pointers {
    DEBUG_LOOPS_OWNER_BODY
    valdoran::ROProperty<int, Pointers, &Pointers::age> Age{this};
    valdoran::WOProperty<int, Pointers, &Pointers::set_pin> Pin{this};
    valdoran::RWProperty<int, Pointers, &Pointers::level, &Pointers::set_level> Level{this};
    valdoran::RWProperty<std::string, Pointers, &Pointers::name, &Pointers::set_name> Name{this};
    valdoran::RWProperty<int, Pointers, &Pointers::reg, &Pointers::set_reg> Reg{this};
};

/// The embedded properties, which store nothing.
class Embedded {
    DEBUG_LOOPS_OWNER_BODY
    VALDORAN_RO(Embedded, Age, age);
    VALDORAN_WO(Embedded, Pin, set_pin);
    VALDORAN_RW(Embedded, Level, level, set_level);
    VALDORAN_RW(Embedded, Name, name, set_name);
    VALDORAN_RW(Embedded, Reg, reg, set_reg);
};

// Every row: group, family, owner, code. The code runs on the owner `o`
// with the int `v` and the string `s`, equal to the owner's name, so that
// the comparison reads all of it. Each group's twin is written in the form
// of its property rows, so that both store and return alike.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define DEBUG_LOOPS_ROWS(X)                                      \
    X(empty, twin, Plain, return 0)                              \
    X(empty, pointer, Pointers, return 0)                        \
    X(empty, embedded, Embedded, return 0)                       \
    X(ro_get, twin, Plain, int a = o.age(); return a)            \
    X(ro_get, pointer, Pointers, int a = o.Age; return a)        \
    X(ro_get, embedded, Embedded, int a = o.Age; return a)       \
    X(ro_get_call, twin, Plain, return o.age())                  \
    X(ro_get_call, pointer, Pointers, return o.Age.get())        \
    X(ro_get_call, embedded, Embedded, return o.Age.get())       \
    X(wo_set, twin, Plain, o.set_pin(v); return 0)               \
    X(wo_set, pointer, Pointers, o.Pin = v; return 0)            \
    X(wo_set, embedded, Embedded, o.Pin = v; return 0)           \
    X(rw_get, twin, Plain, int a = o.level(); return a)          \
    X(rw_get, pointer, Pointers, int a = o.Level; return a)      \
    X(rw_get, embedded, Embedded, int a = o.Level; return a)     \
    X(rw_set, twin, Plain, o.set_level(v); return 0)             \
    X(rw_set, pointer, Pointers, o.Level = v; return 0)          \
    X(rw_set, embedded, Embedded, o.Level = v; return 0)         \
    X(rw_add, twin, Plain, o.set_level(o.level() + 1); return 0) \
    X(rw_add, pointer, Pointers, o.Level += 1; return 0)         \
    X(rw_add, embedded, Embedded, o.Level += 1; return 0)        \
    X(rw_string_eq, twin, Plain, return o.name() == s)           \
    X(rw_string_eq, pointer, Pointers, return o.Name == s)       \
    X(rw_string_eq, embedded, Embedded, return o.Name == s)      \
    X(ix_get, twin, Plain, int a = o.reg(1); return a)           \
    X(ix_get, pointer, Pointers, int a = o.Reg[1]; return a)     \
    X(ix_get, embedded, Embedded, int a = o.Reg[1]; return a)    \
    X(ix_set, twin, Plain, o.set_reg(1, v); return 0)            \
    X(ix_set, pointer, Pointers, o.Reg[1] = v; return 0)         \
    X(ix_set, embedded, Embedded, o.Reg[1] = v; return 0)        \
    X(ix_add, twin, Plain, o.set_reg(1, o.reg(1) + 1); return 0) \
    X(ix_add, pointer, Pointers, o.Reg[1] += 1; return 0)        \
    X(ix_add, embedded, Embedded, o.Reg[1] += 1; return 0)

template <typename Owner>
using row_t = int (*)(Owner&, int, const std::string&);

// External and out of line: no build may inline a row, drop its unused
// arguments or learn from its body what the loop may skip.
#define DEBUG_LOOPS_DEFINE(group, family, Owner, body)                                      \
    __attribute__((noinline)) int group##_##family([[maybe_unused]] Owner& o,               \
                                                   [[maybe_unused]] int v,                  \
                                                   [[maybe_unused]] const std::string& s) { \
        body;                                                                               \
    }
DEBUG_LOOPS_ROWS(DEBUG_LOOPS_DEFINE)
#undef DEBUG_LOOPS_DEFINE

}  // namespace debug_loops

namespace {

using debug_loops::row_t;

// What one phase runs: `count` calls of a row on an owner. `row` points to
// a `row_t<Owner>`, which `loop<Owner>` knows.
struct job {
    void (*loop)(const job&, std::size_t);
    void* owner;
    const void* row;
};

template <typename Owner>
void loop(const job& work, std::size_t count) {
    Owner& owner = *static_cast<Owner*>(work.owner);
    row_t<Owner> row = *static_cast<const row_t<Owner>*>(work.row);
    const std::string name = "Ada, Countess of Lovelace";
    for (std::size_t i = 0; i < count; ++i) {
        // The optimiser may not know which row it calls.
        asm volatile("" : "+r"(row));
        row(owner, static_cast<int>(i), name);
    }
}

}  // namespace

/// One phase of a measurement. Its own function, with a name callgrind can
/// be given, so that only what it runs is counted.
extern "C" __attribute__((noinline)) void valdoran_bench_phase(const job& work, std::size_t count) {
    work.loop(work, count);
}

namespace {

constexpr std::size_t warm_up = 16;

template <typename Owner>
void measure(const char* group, const char* family, row_t<Owner> row, std::size_t count) {
    Owner owner;
    const job work{&loop<Owner>, &owner, &row};
    for (const std::size_t calls : {warm_up, count, 2 * count}) {
        valdoran_bench_phase(work, calls);
        std::printf("%s %s %zu\n", group, family, calls);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
#define DEBUG_LOOPS_LIST(group, family, Owner, body) \
    std::printf("%s %s %s\n", #group, #family, #body);
        DEBUG_LOOPS_ROWS(DEBUG_LOOPS_LIST)
#undef DEBUG_LOOPS_LIST
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "measure") != 0) {
        std::fprintf(stderr, "usage: %s list | measure <count>\n", argv[0]);
        return 2;
    }
    const auto count = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
#define DEBUG_LOOPS_MEASURE(group, family, Owner, body) \
    measure<debug_loops::Owner>(#group, #family, &debug_loops::group##_##family, count);
    DEBUG_LOOPS_ROWS(DEBUG_LOOPS_MEASURE)
#undef DEBUG_LOOPS_MEASURE
    return 0;
}
