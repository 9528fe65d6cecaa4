// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_OWNER_COPIES_HPP
#define VALDORAN_DETAIL_OWNER_COPIES_HPP

// Only the owner may copy and assign its accessor properties, which keep
// those operations private and befriend it. g++ 12 works out an owner's
// implicit copy and move operations where they are first needed; where that
// is inside a hidden friend of the owner (`friend bool operator==(const Box&,
// const Box&)`, whose operands make it ask how a property converts to a
// `Box`), it checks their access to the properties as that friend, not as
// the owner, and deletes them. Asking about them once beforehand, from the
// owner's own context, settles them for good: the properties ask where the
// owner's default member initializers are parsed, which comes before any
// function body of the class. Other compilers need none of this.

// NOLINTBEGIN(cppcoreguidelines-macro-usage): read in #if and in declarations, so macros.
#if defined(__GNUC__) && !defined(__clang__)
#define VALDORAN_DETAIL_SETTLES_OWNER_COPIES 1

namespace valdoran::detail {

// True; worked out once per owner, which is what settles its operations:
// asking whether each can be made declares it, and decides whether it is
// deleted, in the owner's context.
template <typename Owner>
inline constexpr bool owner_copies_settled_v = (__is_constructible(Owner, const Owner&) +
                                                __is_constructible(Owner, Owner&&) +
                                                __is_assignable(Owner&, const Owner&) +
                                                __is_assignable(Owner&, Owner&&)) >= 0;

}  // namespace valdoran::detail

// For the owner-pointer kinds: the `noexcept` of the constructor and of
// `bind` that take the owner. Its condition is worked out where the owner
// writes `Name{this}` (or binds in a constructor), which is what settles the
// owner's operations there; it is always true.
#define VALDORAN_DETAIL_SETTLING_NOEXCEPT \
    noexcept(::valdoran::detail::owner_copies_settled_v<Owner>)

#else
#define VALDORAN_DETAIL_SETTLES_OWNER_COPIES 0
#define VALDORAN_DETAIL_SETTLING_NOEXCEPT noexcept
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // VALDORAN_DETAIL_OWNER_COPIES_HPP
