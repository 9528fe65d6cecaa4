// std::format takes every readable property through valdoran/std_format.hpp
// and hands the format options to the value type's own formatter. Built only
// where the standard library has <format>.

#include "valdoran/std_format.hpp"

#include <cstdio>
#include <format>
#include <string>
#include <string_view>
#include <type_traits>

#include "formatted_owner.hpp"

#if !defined(__cpp_lib_format)
#error "this test is configured only where the standard library has <format>"
#endif

namespace {

using formatting_test::Case;
using formatting_test::Owner;

// A disabled formatter is not default-constructible: write-only properties
// have nothing to format and must be refused at compile time.
static_assert(!std::is_default_constructible_v<std::formatter<decltype(Owner::Ratio), char>>);
static_assert(std::is_default_constructible_v<std::formatter<decltype(Owner::Count), char>>);

}  // namespace

int main() {
    Owner owner;
    const Owner& view = owner;
    valdoran::Property<std::string>& greeting_base = owner.Greeting;

    const Case cases[] = {
        {"RWProperty {}", std::format("{}", view.Name), "hall"},
        {"RWProperty {:>8}", std::format("{:>8}", view.Name), "    hall"},
        {"ROProperty {}", std::format("{}", view.Count), "42"},
        {"ROProperty {:>8}", std::format("{:>8}", view.Count), "      42"},
        {"ROProperty {:#x}", std::format("{:#x}", view.Count), "0x2a"},
        {"Property {:.3f}", std::format("{:.3f}", view.Level), "2.500"},
        {"Property {:*^9}", std::format("{:*^9}", view.Level), "***2.5***"},
        {"derived Property", std::format("{}", view.Greeting), "hi!"},
        {"derived through its base", std::format("{:<5}|", greeting_base), "hi!  |"},
        {"positional arguments", std::format("{1} {0}", view.Count, view.Name), "hall 42"},
        {"indexed element {:#x}", std::format("{:#x}", view.Code[1]), "0x2b"},
        {"owner-pointer indexed element {:_<6}", std::format("{:_<6}", view.Tag[0]), "hall__"},
        {"runtime format string", std::vformat("{:>6}", std::make_format_args(view.Count)),
         "    42"},
    };

    int failures = formatting_test::failures_in(cases);
    if (std::format(L"{:>4}", view.Count) != L"  42") {
        std::printf("wide ROProperty {:>4}: wrong\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
