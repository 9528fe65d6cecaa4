// Runs the update loop of bench/entities.hpp in each of its versions, for
// counting its instructions under callgrind (see
// bench/count-loop-instructions).
//
//   entity-loops check <ticks>      runs every version; fails unless all end alike
//   entity-loops sizes              each version's entity: bytes, trivially copyable
//   entity-loops measure <ticks>    every version, in three phases
//
// `measure` runs each version on `entity_count` entities in three phases: a
// warm-up tick, `ticks` ticks and 2 * `ticks` ticks. Each phase is one call
// of `valdoran_bench_phase`, which callgrind is told to count and to dump
// after; each prints `version ticks entities`. The difference between the
// last two phases is free of start-up and of building the entities.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "entities.hpp"

namespace {

constexpr std::size_t entity_count = 10000;

// `ticks` ticks of one version. The tick's length is read at run time, as
// a real program's is, so the optimiser cannot fold it into the loop.
template <typename Entity>
void run(void* entities, std::size_t ticks) {
    static volatile float source = bench::tick_seconds;
    const float dt = source;
    auto& all = *static_cast<std::vector<Entity>*>(entities);
    for (std::size_t i = 0; i < ticks; ++i) bench::tick(all, dt);
}

}  // namespace

/// One phase of a measurement. Its own function, with a name callgrind can
/// be given, so that only what it runs is counted.
extern "C" __attribute__((noinline)) void valdoran_bench_phase(void (*loop)(void*, std::size_t),
                                                               void* entities, std::size_t ticks) {
    loop(entities, ticks);
}

namespace {

template <typename Entity>
void measure(const char* version, std::size_t ticks) {
    std::vector<Entity> entities = bench::make_entities<Entity>(entity_count);
    for (const std::size_t count : {std::size_t{1}, ticks, 2 * ticks}) {
        valdoran_bench_phase(&run<Entity>, &entities, count);
        std::printf("%s %zu %zu\n", version, count, entity_count);
    }
}

template <typename Entity>
std::vector<Entity> after(std::size_t ticks) {
    std::vector<Entity> entities = bench::make_entities<Entity>(entity_count);
    run<Entity>(&entities, ticks);
    return entities;
}

int check(std::size_t ticks) {
    const auto accessor = after<bench::AccessorEntity>(ticks);
    const bool embedded = bench::same_state(accessor, after<bench::EmbeddedEntity>(ticks));
    const bool pointer = bench::same_state(accessor, after<bench::PointerEntity>(ticks));
    long respawns = 0;
    for (const bench::AccessorEntity& e : accessor) respawns += e.score();
    std::printf("after %zu ticks of %zu entities, %ld respawns: embedded %s, owner-pointer %s\n",
                ticks, entity_count, respawns, embedded ? "same" : "DIFFERENT",
                pointer ? "same" : "DIFFERENT");
    return embedded && pointer ? 0 : 1;
}

template <typename Entity>
void print_size(const char* version) {
    std::printf("%s %zu %d\n", version, sizeof(Entity),
                std::is_trivially_copyable_v<Entity> ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "sizes") == 0) {
        print_size<bench::AccessorEntity>("accessor");
        print_size<bench::EmbeddedEntity>("embedded");
        print_size<bench::PointerEntity>("owner-pointer");
        return 0;
    }
    if (argc != 3 || (std::strcmp(argv[1], "check") != 0 && std::strcmp(argv[1], "measure") != 0)) {
        std::fprintf(stderr, "usage: %s check <ticks> | sizes | measure <ticks>\n", argv[0]);
        return 2;
    }
    const auto ticks = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    if (std::strcmp(argv[1], "check") == 0) return check(ticks);
    measure<bench::AccessorEntity>("accessor", ticks);
    measure<bench::EmbeddedEntity>("embedded", ticks);
    measure<bench::PointerEntity>("owner-pointer", ticks);
    return 0;
}
