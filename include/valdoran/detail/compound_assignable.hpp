// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP
#define VALDORAN_DETAIL_COMPOUND_ASSIGNABLE_HPP

#include <type_traits>

#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// Compound assignment and increments for the kinds that can be read and
// written. Each is one `get`, the operation on the copy, and one `set`, so
// the owner's setter (or a derived class's `set`) sees the result and may
// adjust it. Each exists exactly when the value type supports the operation.
//
// As for a compiler-supported property, `E op= E2` reads `E2` before `E` (the
// right operand of an assignment comes first), and the value of `E op= v`
// and of `++E` is what `set` returned, with no further read.
template <typename Derived, typename T>
class compound_assignable {
    using plain_type = remove_cvref_t<T>;

    template <typename U>
    using operand_t = decltype(detail::operand(detail::declval<U>()));

public:
    // On arithmetic operands `a op= b` is `a = a op b` converted back to the
    // value type; the conversion is spelled out so that it warns nowhere, as
    // the property cannot know whether the caller's value fits. `U` defaults
    // to the value type so that a braced list (`p += {1, 2}`) is one.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): ten operators, one definition.
#define VALDORAN_DETAIL_COMPOUND(compound, binary)                                                \
    template <typename U = plain_type, typename D = Derived>                                      \
    auto operator compound(U&& operand)                                                           \
        ->decltype(void(detail::declval<plain_type&>() compound detail::declval<operand_t<U>>()), \
                   detail::declval<D&>().set(detail::declval<plain_type>())) {                    \
        operand_t<U> right = detail::operand(static_cast<U&&>(operand));                          \
        plain_type current = self().get();                                                        \
        if constexpr (std::is_arithmetic_v<plain_type> &&                                         \
                      std::is_arithmetic_v<remove_cvref_t<operand_t<U>>>) {                       \
            current = static_cast<plain_type>(current binary right);                              \
        } else {                                                                                  \
            current compound static_cast<operand_t<U>&&>(right);                                  \
        }                                                                                         \
        return self().set(detail::move(current));                                                 \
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

    /// Prefix increment: reads, increments the copy, writes it; returns what `set` returned.
    template <typename V = plain_type, typename D = Derived,
              typename = decltype(++detail::declval<V&>())>
    auto operator++() -> decltype(detail::declval<D&>().set(detail::declval<V>())) {
        plain_type current = self().get();
        ++current;
        return self().set(detail::move(current));
    }

    /// Postfix increment: as prefix, but returns the value read.
    template <typename V = plain_type, typename = decltype(++detail::declval<V&>())>
    plain_type operator++(int) {
        plain_type previous = self().get();
        plain_type current = previous;
        ++current;
        (void)self().set(detail::move(current));
        return previous;
    }

    /// Prefix decrement: reads, decrements the copy, writes it; returns what `set` returned.
    template <typename V = plain_type, typename D = Derived,
              typename = decltype(--detail::declval<V&>())>
    auto operator--() -> decltype(detail::declval<D&>().set(detail::declval<V>())) {
        plain_type current = self().get();
        --current;
        return self().set(detail::move(current));
    }

    /// Postfix decrement: as prefix, but returns the value read.
    template <typename V = plain_type, typename = decltype(--detail::declval<V&>())>
    plain_type operator--(int) {
        plain_type previous = self().get();
        plain_type current = previous;
        --current;
        (void)self().set(detail::move(current));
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
