// Parity with the compiler's own indexed property (clang, -fms-extensions):
// each form of tests/indexed_forms.hpp runs on it and on the library's
// indexed properties of both families, over the same accessors, which log
// their calls. Values, call sequences and the cells written must agree, and
// the calls must be those the table gives. Prints one line per form and
// exits 1 on any disagreement.

#include <cstdio>
#include <string>
#include <vector>

#include "indexed_forms.hpp"
#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

namespace {

using indexed_forms::calls;
using indexed_forms::Cells;
using indexed_forms::joined;

struct Compiler : Cells {
    using Cells::Cells;
    __declspec(property(get = get, put = put)) int Item[];
};
struct Embedded : Cells {
    using Cells::Cells;
    VALDORAN_RW(Embedded, Item, get, put);
};
struct Pointer : Cells {
    using Cells::Cells;
    valdoran::RWProperty<int, Pointer, &Pointer::get, &Pointer::put> Item{this};
};

struct Outcome {
    long long value;
    std::string calls;
    int first;
    int second;
    bool operator==(const Outcome& other) const {
        return value == other.value && calls == other.calls && first == other.first &&
               second == other.second;
    }
};

template <typename Owner, typename Form>
Outcome run(Form form) {
    Owner first("E");
    Owner second("E2");
    calls.clear();
    const auto value = static_cast<long long>(form(first, second));
    return {value, joined(), first.my_cells[1], second.my_cells[2]};
}

int failures = 0;

template <typename Form>
void check(const char* text, Form form, const char* expected_calls) {
    const Outcome compiler = run<Compiler>(form);
    const Outcome embedded = run<Embedded>(form);
    const Outcome pointer = run<Pointer>(form);
    const bool agree =
        compiler == embedded && compiler == pointer && compiler.calls == expected_calls;
    if (!agree) ++failures;
    std::printf("| `%s` | %s | %s |\n", text, compiler.calls.c_str(), agree ? "yes" : "NO");
    if (!agree) {
        std::printf("    compiler: %lld [%s] %d %d\n", compiler.value, compiler.calls.c_str(),
                    compiler.first, compiler.second);
        std::printf("    embedded: %lld [%s] %d %d\n", embedded.value, embedded.calls.c_str(),
                    embedded.first, embedded.second);
        std::printf("    pointer:  %lld [%s] %d %d\n", pointer.value, pointer.calls.c_str(),
                    pointer.first, pointer.second);
        std::printf("    the table: [%s]\n", expected_calls);
    }
}

#define CHECK_PARITY(expression, expected_calls)                                                \
    check(                                                                                      \
        #expression,                                                                            \
        []([[maybe_unused]] auto& first, [[maybe_unused]] auto& second) { return expression; }, \
        expected_calls);

}  // namespace

int main() {
    std::printf("| Form | Calls | Agree? |\n|---|---|---|\n");
    INDEXED_READS(CHECK_PARITY)
    INDEXED_WRITES(CHECK_PARITY)
    std::printf("%d form(s) disagree\n", failures);
    return failures == 0 ? 0 : 1;
}
