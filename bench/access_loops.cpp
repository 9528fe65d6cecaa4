// Repeats one access many times, for counting its instructions under
// callgrind: `access-loops <type> <op> <name> <count>`, for example
// `access-loops int get ROProperty 1000000`. `access-loops list` names every
// access; `access-loops sizes` prints the storage of each property kind.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "access.hpp"

namespace {

template <typename T, typename Access>
__attribute__((noinline)) void run(std::size_t count, Access access) {
    bench::Owner<T> owner;
    bench::repeat(owner, bench::sample_value<T>(), count, access);
}

void list_accesses() {
#define VALDORAN_BENCH_LIST(op, name, body) std::printf("%s %s\n", #op, #name);
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_LIST)
#undef VALDORAN_BENCH_LIST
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
    if (argc == 2 && std::strcmp(argv[1], "sizes") == 0) {
        print_sizes();
        return 0;
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <int|string> <op> <name> <count>\n", argv[0]);
        return 2;
    }
    const std::string type = argv[1];
    const std::string access = std::string(argv[2]) + "/" + argv[3];
    const auto count = static_cast<std::size_t>(std::strtoull(argv[4], nullptr, 10));

#define VALDORAN_BENCH_RUN(op, name, body)                                                   \
    if (access == #op "/" #name) {                                                           \
        if (type == "int") {                                                                 \
            run<int>(count, [](bench::Owner<int>& o, const int& v) {                         \
                return bench::access_##op##_##name(o, v);                                    \
            });                                                                              \
        } else {                                                                             \
            run<std::string>(count, [](bench::Owner<std::string>& o, const std::string& v) { \
                return bench::access_##op##_##name(o, v);                                    \
            });                                                                              \
        }                                                                                    \
        return 0;                                                                            \
    }
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_RUN)
#undef VALDORAN_BENCH_RUN

    std::fprintf(stderr, "unknown access %s\n", access.c_str());
    return 2;
}
