// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP
#define VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP

#include <type_traits>
#include <utility>

namespace valdoran::detail {

// Compound assignment and increments for the kinds that can be read and
// written. Each is one `get`, the operation on the copy, and one `set`, so
// the owner's setter (or a derived class's `set`) sees the result and may
// adjust it. Each exists exactly when `T` itself supports the operation.
template <typename Derived, typename T>
class compound_assignable {
public:
    // On arithmetic operands `a op= b` is `a = a op b` converted back to T;
    // the conversion is spelled out so that it warns nowhere, as the
    // property cannot know whether the caller's value fits.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): ten operators, one definition.
#define VALDORAN_DETAIL_COMPOUND(compound, binary)                                \
    template <typename U>                                                         \
    auto operator compound(const U& value)                                        \
        ->decltype(std::declval<T&>() compound value, std::declval<Derived&>()) { \
        T current = self().get();                                                 \
        if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<U>) {       \
            current = static_cast<T>(current binary value);                       \
        } else {                                                                  \
            current compound value;                                               \
        }                                                                         \
        self().set(current);                                                      \
        return self();                                                            \
    }

    VALDORAN_DETAIL_COMPOUND(+=, +)
    VALDORAN_DETAIL_COMPOUND(-=, -)
    VALDORAN_DETAIL_COMPOUND(*=, *)
    VALDORAN_DETAIL_COMPOUND(/=, /)
    VALDORAN_DETAIL_COMPOUND(%=, %)
    VALDORAN_DETAIL_COMPOUND(&=, &)
    VALDORAN_DETAIL_COMPOUND(|=, |)
    VALDORAN_DETAIL_COMPOUND(^=, ^)
    VALDORAN_DETAIL_COMPOUND(<<=, <<)
    VALDORAN_DETAIL_COMPOUND(>>=, >>)
#undef VALDORAN_DETAIL_COMPOUND

    /// Prefix increment: reads, increments the copy, writes it; returns the property.
    template <typename V = T, typename = decltype(++std::declval<V&>())>
    Derived& operator++() {
        T current = self().get();
        ++current;
        self().set(current);
        return self();
    }

    /// Postfix increment: as prefix, but returns the value read.
    template <typename V = T, typename = decltype(++std::declval<V&>())>
    T operator++(int) {
        T previous = self().get();
        T current = previous;
        ++current;
        self().set(current);
        return previous;
    }

    /// Prefix decrement: reads, decrements the copy, writes it; returns the property.
    template <typename V = T, typename = decltype(--std::declval<V&>())>
    Derived& operator--() {
        T current = self().get();
        --current;
        self().set(current);
        return self();
    }

    /// Postfix decrement: as prefix, but returns the value read.
    template <typename V = T, typename = decltype(--std::declval<V&>())>
    T operator--(int) {
        T previous = self().get();
        T current = previous;
        --current;
        self().set(current);
        return previous;
    }

protected:
    compound_assignable() = default;
    compound_assignable(const compound_assignable&) = default;
    compound_assignable& operator=(const compound_assignable&) = default;
    ~compound_assignable() = default;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP
