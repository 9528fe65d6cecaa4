// {fmt} takes every readable property through valdoran/fmt.hpp and hands
// the format options to the value type's own formatter. Built where
// {fmt} is found.

#include "valdoran/fmt.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "formatted_owner.hpp"

namespace {

using formatting_test::Case;
using formatting_test::Owner;

// Write-only properties have nothing to format and must be refused.
static_assert(!fmt::is_formattable<decltype(Owner::Ratio)>::value);
static_assert(fmt::is_formattable<decltype(Owner::Count)>::value);

}  // namespace

int main() {
    Owner owner;
    const Owner& view = owner;
    valdoran::Property<std::string>& greeting_base = owner.Greeting;

    const Case cases[] = {
        {"RWProperty {}", fmt::format("{}", view.Name), "hall"},
        {"RWProperty {:>8}", fmt::format("{:>8}", view.Name), "    hall"},
        {"ROProperty {}", fmt::format("{}", view.Count), "42"},
        {"ROProperty {:>8}", fmt::format("{:>8}", view.Count), "      42"},
        {"ROProperty {:#x}", fmt::format("{:#x}", view.Count), "0x2a"},
        {"Property {:.3f}", fmt::format("{:.3f}", view.Level), "2.500"},
        {"Property {:*^9}", fmt::format("{:*^9}", view.Level), "***2.5***"},
        {"derived Property", fmt::format("{}", view.Greeting), "hi!"},
        {"derived through its base", fmt::format("{:<5}|", greeting_base), "hi!  |"},
        {"positional arguments", fmt::format("{1} {0}", view.Count, view.Name), "hall 42"},
        {"indexed element {:#x}", fmt::format("{:#x}", view.Code[1]), "0x2b"},
        {"owner-pointer indexed element {:_<6}", fmt::format("{:_<6}", view.Tag[0]), "hall__"},
        {"runtime format string", fmt::format(fmt::runtime("{:>6}"), view.Count), "    42"},
    };

    const int failures = formatting_test::failures_in(cases);
    // fmt::print goes its own way to the stream; the test runner compares
    // this line.
    fmt::print("{} {:>4}\n", view.Name, view.Count);
    return failures == 0 ? 0 : 1;
}
