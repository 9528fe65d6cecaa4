// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_OWNER_LINK_HPP
#define VALDORAN_DETAIL_OWNER_LINK_HPP

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/unbound_error.hpp"

namespace valdoran::detail {

// The whole state of an accessor property: a non-owning pointer to the
// object whose accessors it calls.
//
// Copying follows the owner, never the pointer. A property is a member
// subobject of its owner, and a non-static data member lies at one fixed
// distance from the start of its class's subobject in every object of that
// class (only virtual bases move, and a property is not one). So a copy that
// lies inside the object it is bound to is rebound to the object at the same
// distance from the copy: when the owner's generated copy or move constructor
// copies its properties, each new property reaches the new owner. A property
// bound to an object it does not lie in is a view onto that object, and its
// copy stays a view onto it.
//
// Assignment keeps each side bound where it is: assigning owners assigns
// their fields, not their links.
template <typename Owner>
class owner_link {
protected:
    owner_link() = default;
    explicit owner_link(Owner* owner) noexcept : my_object(owner) {}
    owner_link(const owner_link& other) noexcept : my_object(other.rebound_to(this)) {}
    // cppcheck-suppress operatorEqVarError
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned.
    owner_link& operator=(const owner_link& /*other*/) noexcept { return *this; }
    ~owner_link() = default;

    /// The owner, or a std::logic_error carrying `message` when unbound.
    [[nodiscard]] Owner* bound_owner(const char* message) const {
        if (VALDORAN_UNLIKELY(my_object == nullptr)) {
            throw_unbound(message);
        }
        return my_object;
    }

    /// The owner, with no test: for the kinds that cannot be unbound.
    [[nodiscard]] Owner* owner() const noexcept { return my_object; }

    void link(Owner* owner) noexcept { my_object = owner; }

private:
    // The owner of a copy of this link that is placed at `copy`.
    Owner* rebound_to(owner_link* copy) const noexcept {
        if (my_object == nullptr) {
            return nullptr;
        }
        // Addresses compared as integers: the link and a view's target are
        // unrelated objects, which the built-in pointer order does not cover.
        // (A platform whose sizes cannot hold an address refuses to compile.)
        using address = decltype(sizeof(char));
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): addresses, not objects.
        const auto self = reinterpret_cast<address>(this);
        const auto target = reinterpret_cast<address>(my_object);
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
        if (self < target || self - target >= sizeof(Owner)) {
            return my_object;
        }
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-pro-bounds-pointer-arithmetic)
        return reinterpret_cast<Owner*>(reinterpret_cast<char*>(copy) - (self - target));
    }

    Owner* my_object = nullptr;
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_OWNER_LINK_HPP
