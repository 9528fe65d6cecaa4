#ifndef VALDORAN_BENCH_RATIO_REPORTER_HPP
#define VALDORAN_BENCH_RATIO_REPORTER_HPP

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// The console report, followed by each benchmark's time over its twin's,
/// the run it is compared with, in the same run of the program.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    /// `twins` maps each benchmark's name to its twin's. The ratios are
    /// printed section by section: first the benchmarks whose names start
    /// with `sections[0]`, in the order they ran, then `sections[1]`...
    RatioReporter(OutputOptions options, std::map<std::string, std::string> twins,
                  std::vector<std::string> sections)
        : ConsoleReporter(options), twins_(std::move(twins)), sections_(std::move(sections)) {}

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

    void print_ratios(const char* heading) const {
        std::printf("\n%-40s %s\n", heading, "Fastest time / its twin's");
        for (const std::string& prefix : sections_) {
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
        }
    }

private:
    std::map<std::string, std::string> twins_;
    std::vector<std::string> sections_;
    std::vector<std::string> names_;
    std::map<std::string, double> times_;
};

// A reporter handed to the library keeps the options it was made with, so
// the colour decision that the library makes for its own reporter is made
// here: `--benchmark_color` (or BENCHMARK_COLOR) as true, false or auto, and
// auto means colour only on a terminal. Read before Initialize removes the flag.
inline bool truthy(std::string value) {
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !(value == "0" || value == "f" || value == "n" || value == "false" || value == "no" ||
             value == "off");
}

inline bool wants_colour(int argc, char** argv) {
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

}  // namespace bench

#endif  // VALDORAN_BENCH_RATIO_REPORTER_HPP
