// Repeats each access many times, for counting its instructions under
// callgrind and its allocations with a counting `operator new`.
//
//   access-loops list                          every row: group name kinds
//   access-loops forms                         every row: group name, then its code
//   access-loops sizes                         the storage of each property kind
//   access-loops measure <kind> <count> [<group> <name>]
//
// `measure` runs every row measured with values of `kind` (int, string or
// string4k), or the one row named, in three phases: a warm-up, `count`
// accesses and 2 * `count` accesses. Each phase is one call of
// `valdoran_bench_phase`, which callgrind is told to count and to dump after
// (see bench/count-instructions); each prints `group name accesses
// allocations`. The differences between the last two phases are free of
// start-up, set-up and of the first call's lazy binding.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "access.hpp"

namespace {

std::size_t allocation_count = 0;

}  // namespace

// Every allocation of the program comes through here, counted, so that each
// copy a property makes shows up beside the instructions it costs.
__attribute__((noinline)) void* operator new(std::size_t size) {
    ++allocation_count;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// Out of line, as the library's own are: inlined, g++ takes the free() it
// sees for a mismatch with the new that allocated (-Wmismatched-new-delete).
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { ::operator delete(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { ::operator delete(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { ::operator delete(memory); }

/// One phase of a measurement: `loop(access, count)`. Its own function, with
/// a name callgrind can be given, so that only what it runs is counted.
/// Returns the allocations made meanwhile.
extern "C" __attribute__((noinline)) std::size_t valdoran_bench_phase(
    void (*loop)(const void*, std::size_t), const void* access, std::size_t count) {
    const std::size_t before = allocation_count;
    loop(access, count);
    return allocation_count - before;
}

namespace {

// The loop of one row and kind. `access` points to the row's captureless
// lambda, whose call the loop inlines.
template <typename Kind, typename Access>
void loop(const void* access, std::size_t count) {
    const typename Kind::type value = Kind::sample();
    bench::Owner<typename Kind::type> owner(value);
    bench::repeat(owner, value, count, *static_cast<const Access*>(access));
}

constexpr std::size_t warm_up = 64;

struct request {
    std::string kind;
    std::size_t count = 0;
    const char* group = nullptr;  // with `name`, the one row to measure; else every row
    const char* name = nullptr;
    bool found = false;
};

template <typename Kind, typename Access>
void measure(request& wanted, const char* group, const char* name, const Access& access) {
    if (wanted.kind != Kind::label) return;
    if (wanted.group != nullptr &&
        (std::strcmp(wanted.group, group) != 0 || std::strcmp(wanted.name, name) != 0)) {
        return;
    }
    wanted.found = true;
    for (const std::size_t count : {warm_up, wanted.count, 2 * wanted.count}) {
        const std::size_t allocations = valdoran_bench_phase(&loop<Kind, Access>, &access, count);
        std::printf("%s %s %zu %zu\n", group, name, count, allocations);
    }
}

void list_accesses() {
#define VALDORAN_BENCH_LIST(group, name, types, body)                             \
    std::printf("%s %s", #group, #name);                                          \
    VALDORAN_BENCH_FOR_EACH_KIND(group, name, types, [](auto kind, const auto&) { \
        std::printf(" %s", decltype(kind)::label);                                \
    });                                                                           \
    std::printf("\n");
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_LIST)
#undef VALDORAN_BENCH_LIST
}

void print_forms() {
#define VALDORAN_BENCH_FORM(group, name, types, body) \
    std::printf("%-28s %s\n", #group " " #name, #body);
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_FORM)
#undef VALDORAN_BENCH_FORM
}

void print_sizes() {
    using Owner = bench::Owner<int>;
    std::printf("pointer %zu\n", sizeof(void*));
    std::printf("ROProperty %zu\n", sizeof(Owner::ro));
    std::printf("WOProperty %zu\n", sizeof(Owner::wo));
    std::printf("RWProperty %zu\n", sizeof(Owner::rw));
    std::printf("Property<int> %zu\n", sizeof(Owner::value));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        list_accesses();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "forms") == 0) {
        print_forms();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "sizes") == 0) {
        print_sizes();
        return 0;
    }
    if ((argc != 4 && argc != 6) || std::strcmp(argv[1], "measure") != 0) {
        std::fprintf(stderr,
                     "usage: %s list | forms | sizes | measure <kind> <count> [<group> <name>]\n",
                     argv[0]);
        return 2;
    }
    request wanted;
    wanted.kind = argv[2];
    wanted.count = static_cast<std::size_t>(std::strtoull(argv[3], nullptr, 10));
    if (argc == 6) {
        wanted.group = argv[4];
        wanted.name = argv[5];
    }

#define VALDORAN_BENCH_MEASURE(group, name, types, body)                                  \
    VALDORAN_BENCH_FOR_EACH_KIND(group, name, types, [&](auto kind, const auto& access) { \
        measure<decltype(kind)>(wanted, #group, #name, access);                           \
    });
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_MEASURE)
#undef VALDORAN_BENCH_MEASURE

    if (!wanted.found) {
        std::fprintf(stderr, "nothing to measure for %s\n", wanted.kind.c_str());
        return 2;
    }
    return 0;
}
