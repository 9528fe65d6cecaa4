// Times every access of bench/access.hpp, for each kind of value, and
// reports each as a ratio to its twin (the hand-written form, the first row
// of its group) in the same run.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "access.hpp"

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

// The console report, followed by each access's time over its twin's: the
// first row of its group, for the same kind of value.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    /// `twins` maps each benchmark's name to its twin's.
    RatioReporter(OutputOptions options, std::map<std::string, std::string> twins)
        : ConsoleReporter(options), twins_(std::move(twins)) {}

    // Keeps each benchmark's fastest repetition: on a shared machine noise
    // only ever adds time, so the minimum is the steadiest estimate. With
    // repetitions, only their summary is shown.
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) shown.push_back(run);
        }
        ConsoleReporter::ReportRuns(shown.empty() ? runs : shown);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            const auto [known, inserted] = times_.emplace(name, time);
            if (inserted) {
                names_.push_back(name);
            } else if (time < known->second) {
                known->second = time;
            }
        }
    }

    void print_ratios() const {
        std::printf("\n%-40s %s\n", "Access", "Fastest time / its twin's");
        bench::for_each_kind([this](auto kind) {
            const std::string prefix = std::string(decltype(kind)::label) + "/";
            for (const std::string& name : names_) {
                if (name.rfind(prefix, 0) != 0) continue;
                const auto twin = twins_.find(name);
                if (twin == twins_.end()) continue;
                if (twin->second == name) {
                    std::printf("%-40s %s\n", name.c_str(), "twin");
                    continue;
                }
                const auto reference = times_.find(twin->second);
                if (reference == times_.end() || reference->second <= 0) continue;
                std::printf("%-40s %.2f\n", name.c_str(), times_.at(name) / reference->second);
            }
        });
    }

private:
    std::map<std::string, std::string> twins_;
    std::vector<std::string> names_;
    std::map<std::string, double> times_;
};

// A reporter handed to the library keeps the options it was made with, so
// the colour decision that the library makes for its own reporter is made
// here: `--benchmark_color` (or BENCHMARK_COLOR) as true, false or auto, and
// auto means colour only on a terminal. Read before Initialize removes the flag.
bool truthy(std::string value) {
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !(value == "0" || value == "f" || value == "n" || value == "false" || value == "no" ||
             value == "off");
}

bool wants_colour(int argc, char** argv) {
    const char* environment = std::getenv("BENCHMARK_COLOR");
    std::string choice = environment != nullptr ? environment : "auto";
    const char* flag = "--benchmark_color=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            choice = argv[i] + std::strlen(flag);
    }
    if (choice != "auto") return truthy(choice);
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) != 0 && term != nullptr && *term != '\0' &&
           std::strcmp(term, "dumb") != 0;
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

    const bool colour = wants_colour(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(colour ? RatioReporter::OO_ColorTabular : RatioReporter::OO_Tabular,
                           std::move(twins));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
