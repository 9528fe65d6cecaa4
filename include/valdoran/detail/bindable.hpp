// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_BINDABLE_HPP
#define VALDORAN_DETAIL_BINDABLE_HPP

#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/unbound_error.hpp"

namespace valdoran::detail {

// The life cycle that the read-only and the write-only property share: they
// start unbound, the owner binds them to itself, and every use of an unbound
// one throws. The owner pointer is the whole state.
template <typename Owner>
class bindable {
public:
    // A copied owner pointer would leave the copy working on the original.
    bindable(const bindable&) = delete;
    bindable& operator=(const bindable&) = delete;

    /// Makes `owner` the object whose accessor is called; the owner is not owned.
    void bind(Owner* owner) noexcept { my_object = owner; }

protected:
    bindable() = default;
    explicit bindable(Owner* owner) noexcept : my_object(owner) {}
    ~bindable() = default;

    /// The owner, or a std::logic_error carrying `message` when unbound.
    [[nodiscard]] Owner* bound_owner(const char* message) const {
        if (VALDORAN_UNLIKELY(my_object == nullptr)) {
            throw_unbound(message);
        }
        return my_object;
    }

private:
    Owner* my_object = nullptr;
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_BINDABLE_HPP
