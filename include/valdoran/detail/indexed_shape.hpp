// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_INDEXED_SHAPE_HPP
#define VALDORAN_DETAIL_INDEXED_SHAPE_HPP

#include <cstddef>
#include <type_traits>

#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// What the type of a pointer to a member function says of it as an indexed
// accessor: all its parameters and its result. A getter that takes
// parameters takes indices; a setter that takes more than one takes
// indices, then the value. Read off the type alone, as accessor_shape is.

template <typename... Types>
struct type_list {};

/// The `K`-th type of a `type_list`, from 0.
template <std::size_t K, typename List>
struct type_at;

template <std::size_t K, typename First, typename... Rest>
struct type_at<K, type_list<First, Rest...>> : type_at<K - 1, type_list<Rest...>> {};

template <typename First, typename... Rest>
struct type_at<0, type_list<First, Rest...>> {
    using type = First;
};

template <std::size_t K, typename List>
using type_at_t = typename type_at<K, List>::type;

template <typename Accessor>
struct indexed_shape {
    static constexpr std::size_t parameters = 0;  // no parameters, or no member function
    static constexpr bool const_object = false;
};

// An accessor named by a constant, `decltype(traits::getter)`.
template <typename Accessor>
struct indexed_shape<const Accessor> : indexed_shape<Accessor> {};

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): one shape per
// qualification; noexcept is deduced.
#define VALDORAN_DETAIL_INDEXED_SHAPE(qualifiers, is_const)                               \
    template <typename Result, typename Class, typename... Parameters, bool NoThrow>      \
    struct indexed_shape<Result (Class::*)(Parameters...) qualifiers noexcept(NoThrow)> { \
        static constexpr std::size_t parameters = sizeof...(Parameters);                  \
        /* Whether a const owner may call it. */                                          \
        static constexpr bool const_object = is_const;                                    \
        using result = Result;                                                            \
        using list = type_list<Parameters...>;                                            \
    };

VALDORAN_DETAIL_INDEXED_SHAPE(, false)
VALDORAN_DETAIL_INDEXED_SHAPE(const, true)
VALDORAN_DETAIL_INDEXED_SHAPE(&, false)
VALDORAN_DETAIL_INDEXED_SHAPE(const&, true)
#undef VALDORAN_DETAIL_INDEXED_SHAPE
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

/// The value type of a property over an indexed getter: what it returns,
/// without const or reference; `void` for a getter without indices.
template <typename Getter, bool = (indexed_shape<Getter>::parameters > 0)>
struct indexed_getter_value {
    using type = void;
};

template <typename Getter>
struct indexed_getter_value<Getter, true> {
    using type = remove_cvref_t<typename indexed_shape<Getter>::result>;
};

/// The value type of a property over an indexed setter: its last parameter,
/// without const or reference; `void` for a setter of one parameter or none.
template <typename Setter, std::size_t Parameters = indexed_shape<Setter>::parameters>
struct indexed_setter_value {
    using type = remove_cvref_t<type_at_t<Parameters - 1, typename indexed_shape<Setter>::list>>;
};

template <typename Setter>
struct indexed_setter_value<Setter, 0> {
    using type = void;
};

template <typename Setter>
struct indexed_setter_value<Setter, 1> {
    using type = void;
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_INDEXED_SHAPE_HPP
