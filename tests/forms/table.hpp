// How the forms table runs a row on a column: the form on the properties of
// two owners, `first` and `second`, and on `Plain`'s values, the oracle. The
// results must be equal where both have one, the owners' state must be the
// values', and the calls logged must be the row's, in the shape's indices.

#ifndef VALDORAN_TESTS_FORMS_TABLE_HPP
#define VALDORAN_TESTS_FORMS_TABLE_HPP

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <type_traits>
#include <utility>

#include "forms.hpp"
#include "holders.hpp"

namespace forms {

/// The calls of a row written for a plain property, in a shape's indices:
/// `E` and `T` (a temporary of `E`'s owner) at element 1, or [1][0]; `E2`
/// at element 2, or [2][1].
inline std::string in_shape(const std::string& written, Shape shape) {
    if (shape == Shape::plain) return written;
    const bool two = shape == Shape::two_indices;
    const std::regex access("\\b(E2|E|T) (get const|get|set)\\b");
    std::string out;
    auto rest = written.cbegin();
    for (std::sregex_iterator match(written.begin(), written.end(), access), end; match != end;
         ++match) {
        out.append(rest, (*match)[0].first);
        const bool second = (*match)[1] == "E2";
        out += match->str() + (second ? (two ? " 2 1" : " 2") : (two ? " 1 0" : " 1"));
        rest = (*match)[0].second;
    }
    out.append(rest, written.cend());
    return out;
}

/// Whether a holder's `Item` is a value property, whose assignments and
/// swaps are of the whole object, and one that logs no calls.
template <typename H>
inline constexpr bool is_valued_v =
    std::is_same_v<decltype(H::Item), valdoran::Property<typename H::value>>;
template <typename H>
inline constexpr bool is_value_kind_v =
    is_valued_v<H> || std::is_same_v<decltype(H::Item), Logged<typename H::value>>;

template <typename R>
inline constexpr bool has_value_v =
    !std::is_void_v<R> && !valdoran::detail::is_property_v<R>;

/// What a row did on a column, and what it should have done.
struct outcome {
    bool compared;       // the form and the oracle both had a value
    bool equal;          // and they were equal
    bool logs;           // the column logs its calls
    std::string calls;   // the calls the form made
    bool first_agrees;   // the owners' state is the values'
    bool second_agrees;
};

/// Reports a row's outcome on a column: written once, as the rows are many
/// and each is a template of its own.
inline void report(const char* text, const std::string& column, Shape shape,
                   const std::string& expected_calls, const outcome& got) {
    if (got.compared) {
        EXPECT_TRUE(got.equal) << text << " on " << column;
    }
    if (got.logs) {
        EXPECT_EQ(got.calls, in_shape(expected_calls, shape)) << text << " on " << column;
    }
    EXPECT_TRUE(got.first_agrees) << text << " on " << column << ": E";
    EXPECT_TRUE(got.second_agrees) << text << " on " << column << ": E2";
}

template <typename Holder>
const std::string& column_name() {
    static const std::string name = ::testing::internal::GetTypeName<Holder>();
    return name;
}

/// Runs `form` on the properties of `Holder` and `oracle` on the values,
/// two owners made of `e` and `e2` each, and compares.
template <typename Holder, typename T, typename Form, typename Oracle>
void check(const char* text, const T& e, const T& e2, Form form, Oracle oracle,
           const std::string& expected_calls) {
    using plain = Plain<typename Holder::value, Holder::shape>;
    plain plain_first("E", e);
    plain plain_second("E2", e2);
    Holder first("E", e);
    Holder second("E2", e2);
    outcome got{};
    using result = decltype(form(first, second));
    using expected_result = decltype(oracle(plain_first, plain_second));
    if constexpr (has_value_v<result> && has_value_v<expected_result>) {
        decltype(auto) expected = oracle(plain_first, plain_second);
        calls.clear();
        decltype(auto) value = form(first, second);
        got.compared = true;
        got.equal = value == expected;
    } else {
        (void)oracle(plain_first, plain_second);
        calls.clear();
        (void)form(first, second);
    }
    got.logs = !is_valued_v<Holder>;
    got.calls = joined();  // before the state, whose copies may log
    got.first_agrees = state(first, false) == state(plain_first, false);
    got.second_agrees = state(second, true) == state(plain_second, true);
    report(text, column_name<Holder>(), Holder::shape, expected_calls, got);
}

}  // namespace forms

// NOLINTBEGIN(cppcoreguidelines-macro-usage)

// A row's form as a function of the two owners. `T_` is their value type.
#define FORMS_FORM(form)                                                                    \
    []([[maybe_unused]] auto& first, [[maybe_unused]] auto& second) -> decltype(auto) {     \
        using T_ [[maybe_unused]] = typename std::decay_t<decltype(first)>::value;          \
        using namespace std::chrono_literals;                                               \
        return form;                                                                        \
    }
#define FORMS_CHECK(form, calls) \
    forms::check<Holder>(#form, e, e2, FORMS_FORM(form), FORMS_FORM(form), calls);
#define FORMS_CHECK_AGAINST(form, oracle, calls) \
    forms::check<Holder>(#form, e, e2, FORMS_FORM(form), FORMS_FORM(oracle), calls);

// The rows of `list` on the column `Holder`, in its shape, with the values
// `e` and `e2` in scope.
#define FORMS_RUN(list)                                                                     \
    if constexpr (Holder::shape == forms::Shape::plain) {                                  \
        FORMS_IN_SHAPE(list, first.Item, second.Item, forms::temporary(first).Item,        \
                       std::move(first).Item, std::as_const(first).Item)                    \
    } else if constexpr (Holder::shape == forms::Shape::one_index) {                       \
        FORMS_IN_SHAPE(list, first.Item[1], second.Item[2], forms::temporary(first).Item[1], \
                       std::move(first).Item[1], std::as_const(first).Item[1])             \
    } else {                                                                                \
        FORMS_IN_SHAPE(list, first.Item[1][0], second.Item[2][1],                          \
                       forms::temporary(first).Item[1][0], std::move(first).Item[1][0],    \
                       std::as_const(first).Item[1][0])                                    \
    }

#define FORMS_IN_SHAPE(list, e_form, e2_form, temporary_form, moved_form, constant_form) \
    list(FORMS_CHECK, FORMS_CHECK_AGAINST, e_form, e2_form, temporary_form, moved_form,     \
         constant_form)

// Runs `list` with the values `values()` (`FORMS_<TYPE>`) on each column the
// tag `column` names (a `forms::tag<Holder>`), in that column's shape.
#define FORMS_ON(column, values, list)                                      \
    [&](auto column_tag) {                                                  \
        using Holder = typename decltype(column_tag)::type;                 \
        const auto [e, e2] = forms::values_of<typename Holder::value>(values()); \
        FORMS_RUN(list)                                                     \
    }

// NOLINTEND(cppcoreguidelines-macro-usage)

namespace forms {

template <typename T>
struct tag {
    using type = T;
};

template <typename T, typename A, typename B>
std::pair<T, T> values_of(A&& first, B&& second) {
    return {T(std::forward<A>(first)), T(std::forward<B>(second))};
}

/// The columns of one accessor declaration: the kinds `Kinds` over owners of
/// value type `T` in each shape `Shapes`.
template <typename T, Getter G, Setter W, template <typename> class... Kinds>
struct columns {
    template <Shape... Shapes, typename Run>
    static void run(Run run) {
        (run_shape<Shapes>(run), ...);
    }
    template <Shape S, typename Run>
    static void run_shape(Run run) {
        (run(tag<Kinds<Owner<T, S, G, W>>>{}), ...);
    }
};

}  // namespace forms

#endif  // VALDORAN_TESTS_FORMS_TABLE_HPP
