// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_STREAMED_TEXT_HPP
#define VALDORAN_DETAIL_STREAMED_TEXT_HPP

// The text of a value type that has its own `>>` and `<<`, read and written
// on streams whose locale is the classic one. Only <iosfwd> is included: the
// streams are named through the value type, so that a unit that streams no
// value compiles no stream, and one that does has <istream> and <ostream>
// for its type's operators.

#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// The text forms take a whole string as it is, not one word of it as `>>`
// would.
template <typename V>
inline constexpr bool is_string_v = std::is_same_v<V, std::string>;

namespace own_operators {

// What the operators below give: the value has no operator of its own.
struct none {};

// Found first by the questions below, and an exact match for any value: so
// they are chosen over the standard's operators that take a value by a
// conversion (an unscoped enum as an `int`, a class with `operator int`, a
// class through its base), and are no better than an operator the value's
// type declares for itself, which is chosen over them.
template <typename Stream, typename V>
none operator<<(Stream&, const V&);
template <typename Stream, typename V>
none operator>>(Stream&, V&);

// 1 where the value's type has an operator of its own, 0 where it has none,
// 2 where an operator as general as these makes the question ambiguous.
// Asked as calls, which take no member of the streams, and spelled unlike
// the questions below, which a compiler may otherwise take for the same.
template <typename V, typename = void>
inline constexpr int insertion_v = 2;
template <typename V>
inline constexpr int insertion_v<
    V, std::void_t<decltype(operator<<(declval<std::ostream&>(), declval<const V&>()))>> =
    std::is_same_v<decltype(operator<<(declval<std::ostream&>(), declval<const V&>())), none> ? 0
                                                                                              : 1;

template <typename V, typename = void>
inline constexpr int extraction_v = 2;
template <typename V>
inline constexpr int
    extraction_v<V, std::void_t<decltype(operator>>(declval<std::istream&>(), declval<V&>()))>> =
        std::is_same_v<decltype(operator>>(declval<std::istream&>(), declval<V&>())), none> ? 0 : 1;

}  // namespace own_operators

// Whether a `V` is written to a stream with `<<`, or read from one with
// `>>`, by an operator of its own or through a conversion. Asked where the
// streams are complete, as showing an owner asks it, or where only an
// operator as general as those above can answer.
template <typename V, typename = void>
inline constexpr bool inserts_v = false;
template <typename V>
inline constexpr bool
    inserts_v<V, std::void_t<decltype(declval<std::ostream&>() << declval<const V&>())>> = true;

template <typename V, typename = void>
inline constexpr bool extracts_v = false;
template <typename V>
inline constexpr bool
    extracts_v<V, std::void_t<decltype(declval<std::istream&>() >> declval<V&>())>> = true;

/// Whether `V` has a `<<` and a `>>` of its own: declared for it, not for a
/// type it converts to. The answer does not depend on whether the streams
/// are complete where it is asked.
template <typename V>
inline constexpr bool has_own_streams_v = (own_operators::insertion_v<V> == 1 ||
                                           (own_operators::insertion_v<V> == 2 && inserts_v<V>)) &&
                                          (own_operators::extraction_v<V> == 1 ||
                                           (own_operators::extraction_v<V> == 2 && extracts_v<V>));

// The standard's streams, named through the value type, so that they need
// to be complete only where a value is streamed.
template <typename V>
struct streams_for {
    using input = std::istream;
    using output = std::ostream;
    using buffer = std::streambuf;
};

template <typename T, typename = void>
inline constexpr bool is_complete_v = false;
template <typename T>
inline constexpr bool is_complete_v<T, std::void_t<decltype(sizeof(T))>> = true;

// A stream buffer that reads `text` where it is.
template <typename Buffer>
class text_source final : public Buffer {
public:
    explicit text_source(std::string_view text) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): read only, nothing is put back.
        char* const first = const_cast<char*>(text.data());
        this->setg(first, first, first + text.size());  // NOLINT(*-pointer-arithmetic)
    }
};

// A stream buffer that appends what is written to a string.
template <typename Buffer>
class text_sink final : public Buffer {
public:
    explicit text_sink(std::string& text) : my_text(&text) {}

protected:
    typename Buffer::int_type overflow(typename Buffer::int_type c) override {
        using traits = typename Buffer::traits_type;
        if (!traits::eq_int_type(c, traits::eof())) {
            my_text->push_back(traits::to_char_type(c));
        }
        return traits::not_eof(c);
    }

private:
    std::string* my_text;
};

/// Reads all of `text` into `value` with its `>>`: false, with `value` as
/// `>>` left it, where that fails or leaves text unread.
template <typename V>
bool parse_streamed(std::string_view text, V& value) {
    using streams = streams_for<V>;
    if constexpr (!is_complete_v<typename streams::input>) {
        static_assert(is_complete_v<typename streams::input>,
                      "valdoran: a value type read as text by its own operator>> needs <istream>");
        return false;
    } else {
        text_source<typename streams::buffer> source(text);
        typename streams::input in(&source);
        in.imbue(decltype(in.getloc())::classic());
        in >> value;
        return !in.fail() && in.peek() == std::char_traits<char>::eof();
    }
}

/// Writes `value` with its `<<` into `text`: false, with `text` untouched,
/// where that fails.
template <typename V>
bool print_streamed(const V& value, std::string& text) {
    using streams = streams_for<V>;
    if constexpr (!is_complete_v<typename streams::output>) {
        static_assert(
            is_complete_v<typename streams::output>,
            "valdoran: a value type written as text by its own operator<< needs <ostream>");
        return false;
    } else {
        std::string printed;
        text_sink<typename streams::buffer> sink(printed);
        typename streams::output out(&sink);
        out.imbue(decltype(out.getloc())::classic());
        out << value;
        if (out.fail()) {
            return false;
        }
        text.swap(printed);
        return true;
    }
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_STREAMED_TEXT_HPP
