// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_REBINDING_HPP
#define VALDORAN_DETAIL_REBINDING_HPP

namespace valdoran::detail {

// How a copy of an owner-bound property finds its owner.
//
// Copying follows the owner, never the pointer. A property is a member
// subobject of its owner, and a non-static data member lies at one fixed
// distance from the start of its class's subobject in every object of that
// class (only virtual bases move, and a property is not one). So a copy that
// lies inside the object it is bound to is rebound to the object at the same
// distance from the copy: when the owner's generated copy or move constructor
// copies its properties, each new property reaches the new owner. A property
// bound to an object it does not lie in is a view onto that object, and its
// copy stays a view onto it; an unbound one stays unbound.
//
// Not a template, so that every property type shares the one function.
// `owner_size` is the size of the owner's type.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): internal, called from one place per kind.
inline void* rebound_owner(const void* property, void* owner, decltype(sizeof(char)) owner_size,
                           const void* copy) noexcept {
    if (owner == nullptr) {
        return nullptr;
    }
    // Addresses compared as integers: the property and a view's target are
    // unrelated objects, which the built-in pointer order does not cover.
    // (A platform whose sizes cannot hold an address refuses to compile.)
    using address = decltype(sizeof(char));
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): addresses, not objects.
    const auto self = reinterpret_cast<address>(property);
    const auto target = reinterpret_cast<address>(owner);
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    if (self < target || self - target >= owner_size) {
        return owner;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast,cppcoreguidelines-pro-bounds-pointer-arithmetic)
    return const_cast<char*>(static_cast<const char*>(copy)) - (self - target);
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_REBINDING_HPP
