// How the forms table runs its rows: each row of a list (tests/forms/forms.hpp)
// as a function of two owners, `first` and `second`, on each column, in the
// column's shape, through the row macros of the check at hand: the suite's
// (tests/forms/table.hpp) or the parity check's (tests/parity/).

#ifndef VALDORAN_TESTS_FORMS_RUN_HPP
#define VALDORAN_TESTS_FORMS_RUN_HPP

#include <type_traits>
#include <utility>

#include "forms.hpp"
#include "holders.hpp"

namespace forms {

/// Whether a form's result is a value to compare: not void, and not a
/// property (what `=` on a write-only property gives).
template <typename R>
inline constexpr bool has_value_v = !std::is_void_v<R> && !valdoran::detail::is_property_v<R>;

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

// NOLINTBEGIN(cppcoreguidelines-macro-usage)

// A row's form as a function of the two owners. `T_` is their value type.
#define FORMS_FORM(form)                                                                \
    []([[maybe_unused]] auto& first, [[maybe_unused]] auto& second) -> decltype(auto) { \
        using T_ [[maybe_unused]] = typename std::decay_t<decltype(first)>::value;      \
        using namespace std::chrono_literals;                                           \
        return form;                                                                    \
    }

// The rows of `list` on the column `Holder`, in its shape, with the values
// `e` and `e2` in scope.
#define FORMS_RUN_WITH(X, Y, list)                                                                 \
    if constexpr (Holder::shape == forms::Shape::plain) {                                          \
        FORMS_IN_SHAPE(X, Y, list, first.Item, second.Item, forms::temporary(first).Item,          \
                       std::move(first).Item, std::as_const(first).Item)                           \
    } else if constexpr (Holder::shape == forms::Shape::one_index) {                               \
        FORMS_IN_SHAPE(X, Y, list, first.Item[1], second.Item[2], forms::temporary(first).Item[1], \
                       std::move(first).Item[1], std::as_const(first).Item[1])                     \
    } else {                                                                                       \
        FORMS_IN_SHAPE(X, Y, list, first.Item[1][0], second.Item[2][1],                            \
                       forms::temporary(first).Item[1][0], std::move(first).Item[1][0],            \
                       std::as_const(first).Item[1][0])                                            \
    }

#define FORMS_IN_SHAPE(X, Y, list, e_form, e2_form, temporary_form, moved_form, constant_form) \
    list(X, Y, e_form, e2_form, temporary_form, moved_form, constant_form)

// Runs `list` with the values `values()` (`FORMS_<TYPE>`) on each column the
// tag `column` names (a `forms::tag<Holder>`), in that column's shape, each
// row through `X` or `Y`.
#define FORMS_ON_WITH(X, Y, column, values, list)                                                 \
    [&](auto column_tag) {                                                                        \
        using Holder = typename decltype(column_tag)::type;                                       \
        [[maybe_unused]] const auto [e, e2] = forms::values_of<typename Holder::value>(values()); \
        FORMS_RUN_WITH(X, Y, list)                                                                \
    }

// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_TESTS_FORMS_RUN_HPP
