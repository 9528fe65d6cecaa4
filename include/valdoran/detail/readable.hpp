#ifndef VALDORAN_DETAIL_READABLE_HPP
#define VALDORAN_DETAIL_READABLE_HPP

#include <iosfwd>
#include <type_traits>
#include <utility>

namespace valdoran::detail {

/// Marks the property kinds that can be read.
struct readable_tag {};

template <typename P>
constexpr bool is_readable_property_v = std::is_base_of_v<readable_tag, P>;

template <typename U>
using unless_property_t = std::enable_if_t<!is_readable_property_v<U>, int>;

template <typename P>
using when_property_t = std::enable_if_t<is_readable_property_v<P>, int>;

template <typename P>
using value_of_t = typename P::value_type;

// Shorthands shared by every property kind that can be read. `Derived` is
// the property class whose const `get()` they call, so on a value property
// they reach the virtual operation and a derived class's override. Each
// reads the property exactly once per operand.
template <typename Derived, typename T>
class readable : public readable_tag {
public:
    /// Reads the property: the same as `get()`.
    operator T() const { return self().get(); }  // NOLINT(google-explicit-constructor)

    /// Writes the value read by `get()` to `out`.
    template <typename CharT, typename Traits>
    friend std::basic_ostream<CharT, Traits>& operator<<(std::basic_ostream<CharT, Traits>& out,
                                                         const Derived& property) {
        return out << property.get();
    }

    // Comparisons with a value of any type that T compares with, in either
    // order, and with another readable property. They are hidden friends, so
    // they are found only for properties and cost nothing elsewhere.

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): six operators, one definition.
#define VALDORAN_DETAIL_COMPARISON(op)                                                     \
    template <typename U, unless_property_t<U> = 0>                                        \
    friend auto operator op(const Derived& property, const U& value)                       \
        ->decltype(std::declval<const T&>() op value) {                                    \
        return property.get() op value;                                                    \
    }                                                                                      \
    template <typename U, unless_property_t<U> = 0>                                        \
    friend auto operator op(const U& value, const Derived& property)                       \
        ->decltype(value op std::declval<const T&>()) {                                    \
        return value op property.get();                                                    \
    }                                                                                      \
    template <typename Other, when_property_t<Other> = 0>                                  \
    friend auto operator op(const Derived& property, const Other& other)                   \
        ->decltype(std::declval<const T&>() op std::declval<const value_of_t<Other>&>()) { \
        return property.get() op other.get();                                              \
    }

    VALDORAN_DETAIL_COMPARISON(==)
    VALDORAN_DETAIL_COMPARISON(!=)
    VALDORAN_DETAIL_COMPARISON(<)
    VALDORAN_DETAIL_COMPARISON(<=)
    VALDORAN_DETAIL_COMPARISON(>)
    VALDORAN_DETAIL_COMPARISON(>=)
#undef VALDORAN_DETAIL_COMPARISON

protected:
    readable() = default;
    readable(const readable&) = default;
    readable& operator=(const readable&) = default;
    ~readable() = default;

private:
    [[nodiscard]] const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_READABLE_HPP
