// Parity with the compiler's own properties (clang, -fms-extensions): each
// row of the forms table (tests/forms/) that both take runs on a property
// the compiler supports, plain and indexed by one index and by two, and on
// the library's kinds of both families over the same accessors, which log
// their calls. Values, calls and the owners' state must agree, and the calls
// must be the row's. Prints one line per row and column, and exits 1 on any
// disagreement.

#include <cstdio>
#include <string>
#include <type_traits>

#include "../forms/run.hpp"

namespace parity {

/// What a form that gives nothing gives, or one that gives a property (`=`
/// on a write-only one): the right operand of a comma whose left one is the
/// form, which a form that gives a value turns into a copy of it.
struct nothing {};

template <typename V>
struct kept {
    V value;
};

template <typename R>
auto operator,(R&& value, nothing /*marker*/) {
    if constexpr (valdoran::detail::is_property_v<std::remove_reference_t<R>>) {
        return nothing{};
    } else {
        return kept<std::decay_t<R>>{static_cast<R&&>(value)};
    }
}

template <typename R>
inline constexpr bool has_value_v = !std::is_same_v<R, nothing>;

}  // namespace parity

namespace {

using forms::Getter;
using forms::Setter;
using forms::Shape;

// The compiler's own property over the accessors of `A` (a forms::Owner),
// in its shape: `T Item;`, `T Item[];` or `T Item[][2];` (clang asks for a
// bound on all but the first, which it does not use).
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define PARITY_COMPILER_KIND(Kind, accessors)                        \
    template <typename A, Shape = A::shape>                          \
    struct Kind##_of;                                                \
    template <typename A>                                            \
    using Kind = Kind##_of<A>;                                       \
    template <typename A>                                            \
    struct Kind##_of<A, Shape::plain> : A {                          \
        using A::A;                                                  \
        using owner = A;                                             \
        __declspec(property(accessors)) typename A::value Item;      \
    };                                                               \
    template <typename A>                                            \
    struct Kind##_of<A, Shape::one_index> : A {                      \
        using A::A;                                                  \
        using owner = A;                                             \
        __declspec(property(accessors)) typename A::value Item[];    \
    };                                                               \
    template <typename A>                                            \
    struct Kind##_of<A, Shape::two_indices> : A {                    \
        using A::A;                                                  \
        using owner = A;                                             \
        __declspec(property(accessors)) typename A::value Item[][2]; \
    };
#define PARITY_COMMA ,
PARITY_COMPILER_KIND(CompilerRO, get = get)
PARITY_COMPILER_KIND(CompilerWO, put = set)
PARITY_COMPILER_KIND(CompilerRW, get = get PARITY_COMMA put = set)
#undef PARITY_COMMA
#undef PARITY_COMPILER_KIND
// NOLINTEND(cppcoreguidelines-macro-usage)

/// The library's kinds a row is compared on, beside the compiler's.
template <template <typename> class... Kinds>
struct library {};

int failures = 0;
int rows = 0;

/// Runs `form` on two owners of the compiler's property `Compiler`, then on
/// two of each library kind over the same accessors: what each gives, calls
/// and leaves must be the compiler's, and the calls the row's.
template <typename Compiler, template <typename> class... Kinds, typename T, typename Form>
void check(library<Kinds...> /*kinds*/, const char* text, const T& e, const T& e2, Form form,
           const char* written) {
    using owner = typename Compiler::owner;
    const std::string expected = forms::in_shape(written, Compiler::shape);
    Compiler first("E", e);
    Compiler second("E2", e2);
    forms::calls.clear();
    bool agree = true;
    std::string compiler_calls;
    std::string disagreeing;
    // What the compiler's form gave, as it ran: clang types some of its
    // property's forms otherwise under `decltype`.
    auto against = [&](const auto& compiler_value) {
        using result = std::decay_t<decltype(compiler_value)>;
        compiler_calls = forms::joined();
        agree = compiler_calls == expected;
        int index = 0;
        auto on = [&](auto kind_tag) {
            using Kind = typename decltype(kind_tag)::type;
            ++index;
            Kind kind_first("E", e);
            Kind kind_second("E2", e2);
            forms::calls.clear();
            bool same = true;
            const auto kind_value = form(kind_first, kind_second);
            if constexpr (parity::has_value_v<result>) {
                if constexpr (parity::has_value_v<std::decay_t<decltype(kind_value)>>) {
                    same = kind_value.value == compiler_value.value;
                } else {
                    same = false;
                }
            } else {
                // Where the compiler's gives no value, the library's may: clang's
                // `=` on a property of class type gives none.
                (void)kind_value;
            }
            const std::string kind_calls = forms::joined();
            same = same && kind_calls == compiler_calls &&
                   forms::state(kind_first, false) == forms::state(first, false) &&
                   forms::state(kind_second, true) == forms::state(second, true);
            if (!same) disagreeing += " kind " + std::to_string(index) + ": [" + kind_calls + "]";
            agree = agree && same;
        };
        (on(forms::tag<Kinds<owner>>{}), ...);
    };
    against(form(first, second));
    ++rows;
    if (!agree) ++failures;
    std::printf("| `%s` | %s | %s |\n", text, compiler_calls.c_str(), agree ? "yes" : "NO");
    if (!agree) std::printf("    the row: [%s];%s\n", expected.c_str(), disagreeing.c_str());
}

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
// A row's form as a function of the two owners that gives a copy of its
// value, made within the form's own expression: the compiler's own property
// reads a class type into a temporary, which a reference to what the form
// gives (`E2[1]` of a string) would outlive.
#define PARITY_FORM(form)                                                          \
    []([[maybe_unused]] auto& first, [[maybe_unused]] auto& second) {              \
        using T_ [[maybe_unused]] = typename std::decay_t<decltype(first)>::value; \
        using namespace std::chrono_literals;                                      \
        return ((form), parity::nothing{});                                        \
    }
// A row both take is compared; one of the library's own is left out.
#define PARITY_CHECK(form, calls) check<Holder>(Library{}, #form, e, e2, PARITY_FORM(form), calls);
#define PARITY_OWN(form, oracle, calls)
#define PARITY_ON(column, values, list) \
    FORMS_ON_WITH(PARITY_CHECK, PARITY_OWN, column, values, list)
#define PARITY_EVERY_SHAPE Shape::plain, Shape::one_index, Shape::two_indices
// NOLINTEND(cppcoreguidelines-macro-usage)

// The columns: the compiler's read-only, read-write and write-only property
// over one declaration of the accessors, each compared with the library's
// kinds of the same access.
template <typename T, Getter G, Setter W>
using read_only = forms::columns<T, G, W, CompilerRO>;
template <typename T, Getter G, Setter W>
using read_write = forms::columns<T, G, W, CompilerRW>;
template <typename T, Getter G, Setter W>
using write_only = forms::columns<T, G, W, CompilerWO>;
using readers = library<forms::PointerRO, forms::EmbeddedRO>;
using read_writers = library<forms::PointerRW, forms::EmbeddedRW, forms::SpacedRW>;
using writers = library<forms::PointerWO, forms::EmbeddedWO>;

// Every row of a value type's reads, writes and assignments, over a const
// getter by value and a setter that returns what it stored; a subscript of
// the value read on a plain property only, as the compiler takes a further
// subscript of its indexed property for a further index.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define PARITY_READS(T, values, list)                                                   \
    {                                                                                   \
        using Library [[maybe_unused]] = readers;                                       \
        read_only<T, Getter::value_const, Setter::returning>::run<PARITY_EVERY_SHAPE>(  \
            PARITY_ON(column, values, list));                                           \
    }                                                                                   \
    {                                                                                   \
        using Library [[maybe_unused]] = read_writers;                                  \
        read_write<T, Getter::value_const, Setter::returning>::run<PARITY_EVERY_SHAPE>( \
            PARITY_ON(column, values, list));                                           \
    }
#define PARITY_SUBSCRIPTS(T, values, list)                                        \
    {                                                                             \
        using Library [[maybe_unused]] = read_writers;                            \
        read_write<T, Getter::value_const, Setter::returning>::run<Shape::plain>( \
            PARITY_ON(column, values, list));                                     \
    }
#define PARITY_WRITES(T, values, list)                                                  \
    {                                                                                   \
        using Library [[maybe_unused]] = read_writers;                                  \
        read_write<T, Getter::value_const, Setter::returning>::run<PARITY_EVERY_SHAPE>( \
            PARITY_ON(column, values, list));                                           \
    }
#define PARITY_ASSIGNMENTS(T, values, list)                                             \
    PARITY_WRITES(T, values, list) {                                                    \
        using Library [[maybe_unused]] = writers;                                       \
        write_only<T, Getter::value_const, Setter::returning>::run<PARITY_EVERY_SHAPE>( \
            PARITY_ON(column, values, list));                                           \
    }
// NOLINTEND(cppcoreguidelines-macro-usage)

void every_value_type() {
    PARITY_READS(int, FORMS_INT, FORMS_INT_READS)
    PARITY_WRITES(int, FORMS_INT, FORMS_INT_WRITES)
    PARITY_ASSIGNMENTS(int, FORMS_INT, FORMS_INT_ASSIGNMENTS)
    PARITY_WRITES(int, FORMS_INT, FORMS_INT_BETWEEN)
    PARITY_READS(std::string, FORMS_STRING, FORMS_STRING_READS)
    PARITY_SUBSCRIPTS(std::string, FORMS_STRING, FORMS_STRING_SUBSCRIPTS)
    PARITY_WRITES(std::string, FORMS_STRING, FORMS_STRING_WRITES)
    PARITY_ASSIGNMENTS(std::string, FORMS_STRING, FORMS_STRING_ASSIGNMENTS)
    PARITY_READS(std::complex<double>, FORMS_COMPLEX, FORMS_COMPLEX_READS)
    PARITY_WRITES(std::complex<double>, FORMS_COMPLEX, FORMS_COMPLEX_WRITES)
    PARITY_READS(std::chrono::seconds, FORMS_SECONDS, FORMS_SECONDS_READS)
    PARITY_WRITES(std::chrono::seconds, FORMS_SECONDS, FORMS_SECONDS_WRITES)
    PARITY_WRITES(std::chrono::duration<float>, FORMS_FLOAT_SECONDS, FORMS_FLOAT_SECONDS_WRITES)
    PARITY_READS(std::vector<int>, FORMS_VECTOR, FORMS_VECTOR_READS)
    PARITY_SUBSCRIPTS(std::vector<int>, FORMS_VECTOR, FORMS_VECTOR_SUBSCRIPTS)
    PARITY_READS(std::optional<int>, FORMS_OPTIONAL, FORMS_OPTIONAL_READS)
    PARITY_READS(forms::Colour, FORMS_COLOUR, FORMS_COLOUR_READS)
    PARITY_READS(forms::Weekday, FORMS_WEEKDAY, FORMS_WEEKDAY_READS)
    PARITY_READS(unsigned char, FORMS_BYTE, FORMS_BYTE_READS)
    PARITY_READS(forms::Paint, FORMS_PAINT, FORMS_PAINT_READS)
    PARITY_READS(int*, FORMS_POINTER, FORMS_POINTER_READS)
    PARITY_SUBSCRIPTS(int*, FORMS_POINTER, FORMS_POINTER_SUBSCRIPTS)
    PARITY_READS(forms::Vec2*, FORMS_VEC2_POINTER, FORMS_VEC2_POINTER_READS)
    PARITY_READS(forms::Vec2, FORMS_VEC2, FORMS_VEC2_READS)
    PARITY_WRITES(forms::Vec2, FORMS_VEC2, FORMS_VEC2_WRITES)
    PARITY_READS(std::bitset<8>, FORMS_BITSET, FORMS_BITSET_READS)
    PARITY_WRITES(std::bitset<8>, FORMS_BITSET, FORMS_BITSET_WRITES)
    PARITY_READS(forms::Tribool, FORMS_TRIBOOL, FORMS_TRIBOOL_READS)
    PARITY_READS(forms::Level, FORMS_LEVEL, FORMS_LEVEL_READS)
    PARITY_WRITES(forms::Level, FORMS_LEVEL, FORMS_LEVEL_WRITES)
}

// The everyday rows over every getter beside a setter by const reference;
// a const owner's reads and writes; reads that look at the owner's value
// through a getter that returns a reference; a value moved into the setter.
template <Getter G>
void core_forms() {
    {
        using Library [[maybe_unused]] = read_writers;
        read_write<int, G, Setter::reference>::template run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CORE_READS));
        read_write<int, G, Setter::reference>::template run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CORE_WRITES));
        if constexpr (G == Getter::value_const || G == Getter::value) {
            read_write<int, G, Setter::reference>::template run<PARITY_EVERY_SHAPE>(
                PARITY_ON(column, FORMS_INT, FORMS_INT_CORE_POSTFIX));
        }
        read_write<std::string, G, Setter::reference>::template run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_STRING, FORMS_STRING_CORE_READS));
        read_write<std::string, G, Setter::reference>::template run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_STRING, FORMS_STRING_CORE_WRITES));
    }
    {
        using Library [[maybe_unused]] = readers;
        read_only<int, G, Setter::reference>::template run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CORE_READS));
    }
}

void every_declaration() {
    core_forms<Getter::value_const>();
    core_forms<Getter::value>();
    core_forms<Getter::reference_const>();
    core_forms<Getter::reference>();
    core_forms<Getter::overloaded>();
    {
        using Library [[maybe_unused]] = read_writers;
        read_write<int, Getter::value_const, Setter::constant>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CONST_READS));
        read_write<int, Getter::reference_const, Setter::constant>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CONST_WRITES));
        read_write<int, Getter::reference_const, Setter::reference>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_IN_PLACE_READS));
        read_write<int, Getter::reference, Setter::reference>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_REACHING_READS));
        read_write<forms::Tracked, Getter::value_const, Setter::value>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_TRACKED, FORMS_TRACKED_MOVES));
    }
    {
        // The class templates name the non-const overload; the macros the
        // name, whose const overload a const owner calls, as here.
        using Library [[maybe_unused]] = library<forms::EmbeddedRW>;
        read_write<int, Getter::overloaded, Setter::reference>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CONST_READS_OF_AN_OVERLOAD));
    }
    {
        using Library [[maybe_unused]] = writers;
        write_only<int, Getter::value_const, Setter::constant>::run<PARITY_EVERY_SHAPE>(
            PARITY_ON(column, FORMS_INT, FORMS_INT_CONST_ASSIGNMENTS));
    }
}

}  // namespace

int main() {
    std::printf("| Form | Calls | Agree? |\n|---|---|---|\n");
    every_value_type();
    every_declaration();
    std::printf("%d of %d row(s) disagree\n", failures, rows);
    return failures == 0 ? 0 : 1;
}
