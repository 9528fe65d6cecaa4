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

template <template <typename> class Owner, typename T>
void print_size(const char* type, int properties, const char* family) {
    std::printf("%s %d %s %zu %d\n", type, properties, family, sizeof(Owner<T>),
                std::is_trivially_copyable_v<Owner<T>> ? 1 : 0);
}

template <typename T>
void print_sizes(const char* type) {
    using namespace bench::layout;
    print_size<Plain1, T>(type, 1, "none");
    print_size<Embedded1, T>(type, 1, "embedded");
    print_size<Pointer1, T>(type, 1, "owner-pointer");
    print_size<Value1, T>(type, 1, "Property<T>");
    print_size<Plain4, T>(type, 4, "none");
    print_size<Embedded4, T>(type, 4, "embedded");
    print_size<Pointer4, T>(type, 4, "owner-pointer");
    print_size<Value4, T>(type, 4, "Property<T>");
    print_size<Plain16, T>(type, 16, "none");
    print_size<Embedded16, T>(type, 16, "embedded");
    print_size<Pointer16, T>(type, 16, "owner-pointer");
    print_size<Value16, T>(type, 16, "Property<T>");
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
    using namespace bench::layout;
    measure<Plain1<int>>("none", 1, copies);
    measure<Embedded1<int>>("embedded", 1, copies);
    measure<Pointer1<int>>("owner-pointer", 1, copies);
    measure<Value1<int>>("Property<T>", 1, copies);
    measure<Plain4<int>>("none", 4, copies);
    measure<Embedded4<int>>("embedded", 4, copies);
    measure<Pointer4<int>>("owner-pointer", 4, copies);
    measure<Value4<int>>("Property<T>", 4, copies);
    measure<Plain16<int>>("none", 16, copies);
    measure<Embedded16<int>>("embedded", 16, copies);
    measure<Pointer16<int>>("owner-pointer", 16, copies);
    measure<Value16<int>>("Property<T>", 16, copies);
    return 0;
}
