// How the test programs that run without a test framework report: a table
// of cases, each a result and what it must be.

#ifndef VALDORAN_TESTS_CASE_REPORT_HPP
#define VALDORAN_TESTS_CASE_REPORT_HPP

#include <cstddef>
#include <cstdio>
#include <string>

namespace case_report {

/// What one form gave, and what it must give.
struct Case {
    const char* what;
    std::string got;
    std::string expected;
};

/// Prints every case that came out wrong; returns how many did.
template <std::size_t count>
int failures_in(const Case (&cases)[count]) {
    int failures = 0;
    for (const Case& c : cases) {
        if (c.got != c.expected) {
            std::printf("%s: got '%s', expected '%s'\n", c.what, c.got.c_str(), c.expected.c_str());
            ++failures;
        }
    }
    return failures;
}

}  // namespace case_report

#endif  // VALDORAN_TESTS_CASE_REPORT_HPP
