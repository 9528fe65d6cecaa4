// What each property family does to its owner (bench/layout.hpp): its size,
// whether it stays trivially copyable, and what copying a std::vector of
// such owners costs, for counting under callgrind (see bench/layout).
//
//   layout sizes              every owner: type properties family bytes trivially-copyable
//   layout measure <copies>   every owner of ints, in three phases
//
// `measure` copies a vector of `element_count` owners of `int` fields, for
// each family and number of properties, in three phases: one copy,
// `copies` copies and 2 * `copies` copies. Each phase is one call of
// `valdoran_bench_phase`, which callgrind is told to count and to dump
// after; each prints `family properties copies elements`.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "layout.hpp"

namespace {

constexpr std::size_t element_count = 10000;

// Keeps a result alive as if it were used. Emits no instruction.
template <typename T>
void keep(const T& value) {
    asm volatile("" : : "m"(value) : "memory");
}

template <typename Owner>
void copy(const void* source, std::size_t copies) {
    const auto& owners = *static_cast<const std::vector<Owner>*>(source);
    for (std::size_t i = 0; i < copies; ++i) {
        std::vector<Owner> copied(owners);
        keep(copied.data());
        keep(*copied.data());
    }
}

}  // namespace

/// One phase of a measurement. Its own function, with a name callgrind can
/// be given, so that only what it runs is counted.
extern "C" __attribute__((noinline)) void valdoran_bench_phase(
    void (*loop)(const void*, std::size_t), const void* source, std::size_t copies) {
    loop(source, copies);
}

namespace {

template <typename Owner>
void measure(const char* family, int properties, std::size_t copies) {
    const std::vector<Owner> owners(element_count);
    for (const std::size_t count : {std::size_t{1}, copies, 2 * copies}) {
        valdoran_bench_phase(&copy<Owner>, &owners, count);
        std::printf("%s %d %zu %zu\n", family, properties, count, element_count);
    }
}

template <typename Owner>
struct shape {
    using type = Owner;
};

// Calls `visit(shape<Owner>{}, family, properties)` for every owner of `T`
// fields of bench/layout.hpp, in the order of the table.
template <typename T, typename Visit>
void for_each_owner(Visit visit) {
    using namespace bench::layout;
    visit(shape<Plain1<T>>{}, "none", 1);
    visit(shape<Embedded1<T>>{}, "embedded", 1);
    visit(shape<Pointer1<T>>{}, "owner-pointer", 1);
    visit(shape<Value1<T>>{}, "Property<T>", 1);
    visit(shape<Plain4<T>>{}, "none", 4);
    visit(shape<Embedded4<T>>{}, "embedded", 4);
    visit(shape<Pointer4<T>>{}, "owner-pointer", 4);
    visit(shape<Value4<T>>{}, "Property<T>", 4);
    visit(shape<Plain16<T>>{}, "none", 16);
    visit(shape<Embedded16<T>>{}, "embedded", 16);
    visit(shape<Pointer16<T>>{}, "owner-pointer", 16);
    visit(shape<Value16<T>>{}, "Property<T>", 16);
}

template <typename T>
void print_sizes(const char* type) {
    for_each_owner<T>([type](auto owner, const char* family, int properties) {
        using Owner = typename decltype(owner)::type;
        std::printf("%s %d %s %zu %d\n", type, properties, family, sizeof(Owner),
                    std::is_trivially_copyable_v<Owner> ? 1 : 0);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "sizes") == 0) {
        print_sizes<int>("int");
        print_sizes<std::string>("std::string");
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "measure") != 0) {
        std::fprintf(stderr, "usage: %s sizes | measure <copies>\n", argv[0]);
        return 2;
    }
    const auto copies = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    for_each_owner<int>([copies](auto owner, const char* family, int properties) {
        measure<typename decltype(owner)::type>(family, properties, copies);
    });
    return 0;
}
