// Times every property kind against calling the owner's accessor directly,
// and reports each as a ratio to the direct call of the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "access.hpp"

namespace {

template <typename T, typename Access>
void register_access(const std::string& name, Access access) {
    // The warm-up keeps the first benchmark from paying for the clock ramping up.
    benchmark::RegisterBenchmark(name.c_str(), [access](benchmark::State& state) {
        bench::Owner<T> owner;
        bench::Owner<T>* target = &owner;
        const T value = bench::sample_value<T>();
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

// The console report, followed by each access's time over the direct call
// of the same type and operation.
class RatioReporter : public benchmark::ConsoleReporter {
public:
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
        std::printf("\n%-40s %s\n", "Access", "Fastest time / direct call");
        for (const char* type : {"int/", "string/"}) {
            for (const std::string& name : names_) {
                if (name.rfind(type, 0) != 0) continue;
                const std::string direct = name.substr(0, name.rfind('/')) + "/direct";
                const auto reference = times_.find(direct);
                if (reference == times_.end() || reference->second <= 0) continue;
                std::printf("%-40s %.2f\n", name.c_str(), times_.at(name) / reference->second);
            }
        }
    }

private:
    std::vector<std::string> names_;
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
#define VALDORAN_BENCH_REGISTER(op, name, body)                                           \
    register_access<int>("int/" #op "/" #name, [](bench::Owner<int>& o, const int& v) {   \
        return bench::access_##op##_##name(o, v);                                         \
    });                                                                                   \
    register_access<std::string>("string/" #op "/" #name,                                 \
                                 [](bench::Owner<std::string>& o, const std::string& v) { \
                                     return bench::access_##op##_##name(o, v);            \
                                 });
    VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_REGISTER)
#undef VALDORAN_BENCH_REGISTER

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
