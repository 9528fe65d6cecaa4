// Finds a property by name among fifty (bench/wide_owner.hpp) and writes or
// reads it, for counting the instructions of each access under callgrind
// (see bench/count-lookup-instructions).
//
//   lookup-loops list               every row: owner access name
//   lookup-loops measure <count>    every row, in three phases
//
// `measure` runs each row in three phases: a warm-up access, `count`
// accesses and 2 * `count` accesses. Each phase is one call of
// `valdoran_bench_phase`, which callgrind is told to count and to dump
// after; each prints `owner access name accesses`. The difference between
// the last two phases is free of start-up and set-up. The name reaches the
// access through an empty `asm`, so that no compiler finds it at compile
// time: each access looks it up as a program's input would be.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "wide_owner.hpp"

namespace {

// Results kept where the optimiser must assume they are read.
volatile int status_sink = 0;
volatile int value_sink = 0;

// `name` as the optimiser must take it: unknown.
std::string_view opaque(std::string_view name) {
    const char* data = name.data();
    std::size_t size = name.size();
    asm volatile("" : "+r"(data), "+r"(size));
    return {data, size};
}

struct Row {
    const char* owner;
    const char* access;
    const char* name;
    void (*loop)(std::string_view name, std::size_t count);
};

template <typename Owner>
void write_loop(std::string_view name, std::size_t count) {
    Owner owner;
    for (std::size_t i = 0; i < count; ++i) {
        status_sink = static_cast<int>(valdoran::write(owner, opaque(name), static_cast<int>(i)));
    }
}

template <typename Owner>
void read_loop(std::string_view name, std::size_t count) {
    Owner owner;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        status_sink = static_cast<int>(valdoran::read(owner, opaque(name), value));
        value_sink = value;
    }
}

using bench::WideChannels;
using bench::WideSettings;

const Row rows[] = {
    {"settings", "write", "Port", &write_loop<WideSettings>},
    {"settings", "write", "Host", &write_loop<WideSettings>},
    {"settings", "write", "Threads", &write_loop<WideSettings>},
    {"settings", "write", "ServerName", &write_loop<WideSettings>},
    {"settings", "write", "Unknown", &write_loop<WideSettings>},
    {"settings", "read", "ServerName", &read_loop<WideSettings>},
    {"channels", "write", "Channel00", &write_loop<WideChannels>},
    {"channels", "write", "Channel01", &write_loop<WideChannels>},
    {"channels", "write", "Channel25", &write_loop<WideChannels>},
    {"channels", "write", "Channel49", &write_loop<WideChannels>},
    {"channels", "write", "Channel50", &write_loop<WideChannels>},
    {"channels", "read", "Channel49", &read_loop<WideChannels>},
};

}  // namespace

/// One phase of a measurement. Its own function, with a name callgrind can
/// be given, so that only what it runs is counted.
extern "C" __attribute__((noinline)) void valdoran_bench_phase(
    void (*loop)(std::string_view, std::size_t), std::string_view name, std::size_t count) {
    loop(name, count);
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        for (const Row& row : rows) std::printf("%s %s %s\n", row.owner, row.access, row.name);
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "measure") != 0) {
        std::fprintf(stderr, "usage: %s list | measure <count>\n", argv[0]);
        return 2;
    }
    const auto count = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    for (const Row& row : rows) {
        for (const std::size_t n : {std::size_t{1}, count, 2 * count}) {
            valdoran_bench_phase(row.loop, row.name, n);
            std::printf("%s %s %s %zu\n", row.owner, row.access, row.name, n);
        }
    }
    return 0;
}
