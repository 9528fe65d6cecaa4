// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_READABLE_HPP
#define VALDORAN_DETAIL_READABLE_HPP

#include <iosfwd>
#include <type_traits>

namespace valdoran::detail {

/// Marks the property kinds that can be read.
struct readable_tag {};

template <typename P>
inline constexpr bool is_readable_property_v = std::is_base_of_v<readable_tag, P>;

// The conversion shared by every property kind that can be read. `Derived`
// is the property class whose const `get()` it calls, so on a value property
// it reaches the virtual operation and a derived class's override.
template <typename Derived, typename T>
class readable : public readable_tag {
public:
    /// Reads the property: the same as `get()`.
    operator T() const { return self().get(); }  // NOLINT(google-explicit-constructor)

protected:
    readable() = default;
    readable(const readable&) = default;
    readable& operator=(const readable&) = default;
    ~readable() = default;

private:
    [[nodiscard]] const Derived& self() const { return static_cast<const Derived&>(*this); }
};

/// Writes the value read by `get()` to `out`.
template <typename CharT, typename Traits, typename P,
          std::enable_if_t<is_readable_property_v<P>, int> = 0>
auto operator<<(std::basic_ostream<CharT, Traits>& out, const P& property)
    -> decltype(out << property.get()) {
    return out << property.get();
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_READABLE_HPP
