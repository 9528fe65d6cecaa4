// Writes and reads the ten settings of bench/settings.hpp by name, as text,
// through the description and through the hand-written `if` chain, for
// counting their instructions under callgrind (see
// bench/count-by-name-instructions).
//
//   by-name-loops check              both versions; fails unless both end alike
//   by-name-loops measure <count>    every row, in three phases
//
// The rows are write_text and read_text of every setting, and a typed
// `write` of a `long` to every one, which parses nothing, so that what
// finding a name costs shows.
//
// `measure` runs each row in three phases: a warm-up round, `count` rounds
// and 2 * `count` rounds, a round being one access to each of the ten
// settings by name. Each phase is one call of `valdoran_bench_phase`, which
// callgrind is told to count and to dump after; each prints
// `row version rounds`. The difference between the last two phases is free
// of start-up and of making the settings.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings.hpp"

namespace {

using bench::setting_texts;
using bench::Settings;

// Results kept where the optimiser must assume they are read.
volatile int status_sink = 0;
volatile std::size_t size_sink = 0;

template <bool ByHand>
void write_rounds(Settings& settings, std::size_t rounds) {
    for (std::size_t i = 0; i < rounds; ++i) {
        for (const bench::setting_text& setting : setting_texts) {
            const valdoran::access_status status =
                ByHand ? bench::write_text_by_hand(settings, setting.name, setting.text)
                       : valdoran::write_text(settings, setting.name, setting.text);
            status_sink = static_cast<int>(status);
        }
    }
}

template <bool ByHand>
void typed_write_rounds(Settings& settings, std::size_t rounds) {
    for (std::size_t i = 0; i < rounds; ++i) {
        long value = 7;
        for (const bench::setting_text& setting : setting_texts) {
            const valdoran::access_status status =
                ByHand ? bench::write_by_hand(settings, setting.name, value)
                       : valdoran::write(settings, setting.name, value);
            status_sink = static_cast<int>(status);
            ++value;
        }
    }
}

template <bool ByHand>
void read_rounds(Settings& settings, std::size_t rounds) {
    std::string text;
    for (std::size_t i = 0; i < rounds; ++i) {
        for (const bench::setting_text& setting : setting_texts) {
            const valdoran::access_status status =
                ByHand ? bench::read_text_by_hand(settings, setting.name, text)
                       : valdoran::read_text(settings, setting.name, text);
            status_sink = static_cast<int>(status);
            size_sink = text.size();
        }
    }
}

}  // namespace

/// One phase of a measurement. Its own function, with a name callgrind can
/// be given, so that only what it runs is counted.
extern "C" __attribute__((noinline)) void valdoran_bench_phase(void (*loop)(Settings&, std::size_t),
                                                               Settings& settings,
                                                               std::size_t rounds) {
    loop(settings, rounds);
}

namespace {

void measure(const char* row, const char* version, void (*loop)(Settings&, std::size_t),
             std::size_t rounds) {
    Settings settings;
    for (const std::size_t count : {std::size_t{1}, rounds, 2 * rounds}) {
        valdoran_bench_phase(loop, settings, count);
        std::printf("%s %s %zu\n", row, version, count);
    }
}

int check() {
    Settings by_hand;
    Settings described;
    write_rounds<true>(by_hand, 1);
    write_rounds<false>(described, 1);
    const std::string expected = bench::all_text(by_hand);
    std::string read_by_hand;
    std::string read_described;
    for (const bench::setting_text& setting : setting_texts) {
        std::string text;
        (void)bench::read_text_by_hand(described, setting.name, text);
        read_by_hand += text + ";";
        (void)valdoran::read_text(described, setting.name, text);
        read_described += text + ";";
    }
    const bool written = bench::all_text(described) == expected && expected != bench::all_text({});
    const bool read = read_by_hand == read_described;
    std::printf("%s\nwrite_text %s, read_text %s\n", expected.c_str(),
                written ? "same" : "DIFFERENT", read ? "same" : "DIFFERENT");
    return written && read ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "check") == 0) {
        return check();
    }
    if (argc != 3 || std::strcmp(argv[1], "measure") != 0) {
        std::fprintf(stderr, "usage: %s check | measure <count>\n", argv[0]);
        return 2;
    }
    const auto rounds = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    measure("write_text", "by_hand", &write_rounds<true>, rounds);
    measure("write_text", "described", &write_rounds<false>, rounds);
    measure("write", "by_hand", &typed_write_rounds<true>, rounds);
    measure("write", "described", &typed_write_rounds<false>, rounds);
    measure("read_text", "by_hand", &read_rounds<true>, rounds);
    measure("read_text", "described", &read_rounds<false>, rounds);
    return 0;
}
