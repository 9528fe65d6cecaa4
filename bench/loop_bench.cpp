// Times one tick of the update loop of bench/entities.hpp in each version,
// and copying a std::vector of owners of four int fields with each property
// family (bench/layout.hpp), and reports each as a ratio to its twin's time
// in the same run: the accessor calls, the owner without properties.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "entities.hpp"
#include "layout.hpp"
#include "ratio_reporter.hpp"

namespace {

constexpr std::size_t entity_count = 10000;

template <typename Entity>
void register_tick(const std::string& name) {
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
        std::vector<Entity> entities = bench::make_entities<Entity>(entity_count);
        // Read at run time, as a real program's is.
        static volatile float source = bench::tick_seconds;
        const float dt = source;
        for (auto _ : state) {
            bench::tick(entities, dt);
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                                static_cast<std::int64_t>(entity_count));
    })->MinWarmUpTime(0.05);
}

template <typename Owner>
void register_copy(const std::string& name) {
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
        const std::vector<Owner> owners(entity_count);
        for (auto _ : state) {
            std::vector<Owner> copied(owners);
            benchmark::DoNotOptimize(copied.data());
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                                static_cast<std::int64_t>(entity_count));
    })->MinWarmUpTime(0.05);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string twin = "tick/accessor";
    register_tick<bench::AccessorEntity>(twin);
    register_tick<bench::EmbeddedEntity>("tick/embedded");
    register_tick<bench::PointerEntity>("tick/owner_pointer");
    const std::string plain = "copy/no_properties";
    register_copy<bench::layout::Plain4<int>>(plain);
    register_copy<bench::layout::Embedded4<int>>("copy/embedded");
    register_copy<bench::layout::Pointer4<int>>("copy/owner_pointer");
    std::map<std::string, std::string> twins{
        {twin, twin},   {"tick/embedded", twin},  {"tick/owner_pointer", twin},
        {plain, plain}, {"copy/embedded", plain}, {"copy/owner_pointer", plain}};

    const bool colour = bench::wants_colour(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter(
        colour ? bench::RatioReporter::OO_ColorTabular : bench::RatioReporter::OO_Tabular,
        std::move(twins), {"tick/", "copy/"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios("10,000 entities or owners");
    benchmark::Shutdown();
    return 0;
}
