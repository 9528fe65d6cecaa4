// Times every access of bench/access.hpp, for each kind of value, and
// reports each as a ratio to its twin (the hand-written form, the first row
// of its group) in the same run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "access.hpp"
#include "ratio_reporter.hpp"

// Every block of 1 KiB or more starts a page. A 4 KiB copy to an address a
// few bytes above its source modulo 4096 runs several times slower (4K
// aliasing), and where glibc's malloc puts the loop's fresh copies relative
// to their sources depends on what ran before: unaligned, rows doing the
// same work timed up to twenty times apart. Aligned, every such copy runs at
// one speed; the aligned allocation costs the same in a row and its twin.
__attribute__((noinline)) void* operator new(std::size_t size) {
    constexpr std::size_t page = 4096;
    void* memory = size >= 1024 ? std::aligned_alloc(page, (size + page - 1) / page * page)
                                : std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// Out of line, as the library's own are: inlined, g++ takes the free() it
// sees for a mismatch with the new that allocated (-Wmismatched-new-delete).
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { ::operator delete(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { ::operator delete(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { ::operator delete(memory); }

namespace {

// Registers one row for one kind of value, as `<kind>/<group>/<name>`.
template <typename Kind, typename Access>
void register_access(const std::string& name, Access access) {
    using T = typename Kind::type;
    // The warm-up keeps the first benchmark from paying for the clock ramping up.
    benchmark::RegisterBenchmark(name.c_str(), [access](benchmark::State& state) {
        const T value = Kind::sample();
        bench::Owner<T> owner(value);
        bench::Owner<T>* target = &owner;
        for (auto _ : state) {
            // Kept in a register: DoNotOptimize would let clang route the
            // pointer through memory, a store and reload in every iteration.
            bench::opaque(target);
            if constexpr (std::is_void_v<decltype(access(*target, value))>) {
                access(*target, value);
            } else {
                benchmark::DoNotOptimize(access(*target, value));
            }
            benchmark::ClobberMemory();
        }
    })->MinWarmUpTime(0.05);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> twins;
    std::map<std::string, std::string> twin_of_group;
#define VALDORAN_BENCH_REGISTER(group, name, types, body)                                 \
    VALDORAN_BENCH_FOR_EACH_KIND(group, name, types, [&](auto kind, const auto& access) { \
        const std::string prefix = std::string(decltype(kind)::label) + "/" #group "/";   \
        const std::string full_name = prefix + #name;                                     \
        twins[full_name] = twin_of_group.emplace(prefix, full_name).first->second;        \
        register_access<decltype(kind)>(full_name, access);                               \
    });
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_REGISTER)
#undef VALDORAN_BENCH_REGISTER

    // The ratios kind by kind of value.
    std::vector<std::string> sections;
    bench::for_each_kind(
        [&](auto kind) { sections.push_back(std::string(decltype(kind)::label) + "/"); });

    const bool colour = bench::wants_colour(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter(
        colour ? bench::RatioReporter::OO_ColorTabular : bench::RatioReporter::OO_Tabular,
        std::move(twins), std::move(sections));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios("Access");
    benchmark::Shutdown();
    return 0;
}
