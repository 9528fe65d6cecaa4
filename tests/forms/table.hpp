// How the forms table runs a row on a column: the form on the properties of
// two owners, `first` and `second`, and on `Plain`'s values, the oracle. The
// results must be equal where both have one, the owners' state must be the
// values', and the calls logged must be the row's, in the shape's indices.

#ifndef VALDORAN_TESTS_FORMS_TABLE_HPP
#define VALDORAN_TESTS_FORMS_TABLE_HPP

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "run.hpp"

namespace forms {

/// Whether a holder's `Item` is a value property, whose assignments and
/// swaps are of the whole object, and one that logs no calls.
template <typename H>
inline constexpr bool is_valued_v =
    std::is_same_v<decltype(H::Item), valdoran::Property<typename H::value>>;
template <typename H>
inline constexpr bool is_value_kind_v =
    is_valued_v<H> || std::is_same_v<decltype(H::Item), Logged<typename H::value>>;

/// What a row did on a column, and what it should have done.
struct outcome {
    bool compared;      // the form and the oracle both had a value
    bool equal;         // and they were equal
    bool logs;          // the column logs its calls
    std::string calls;  // the calls the form made
    bool first_agrees;  // the owners' state is the values'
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

// The suite's row macros: a row's form on the column, against the same form
// on the values or against its oracle.
#define FORMS_CHECK(form, calls) \
    forms::check<Holder>(#form, e, e2, FORMS_FORM(form), FORMS_FORM(form), calls);
#define FORMS_CHECK_AGAINST(form, oracle, calls) \
    forms::check<Holder>(#form, e, e2, FORMS_FORM(form), FORMS_FORM(oracle), calls);

// Runs `list` on each column the tag `column` names (see run.hpp).
#define FORMS_ON(column, values, list) \
    FORMS_ON_WITH(FORMS_CHECK, FORMS_CHECK_AGAINST, column, values, list)

// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_TESTS_FORMS_TABLE_HPP
