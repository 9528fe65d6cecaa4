#ifndef VALDORAN_DETAIL_READABLE_HPP
#define VALDORAN_DETAIL_READABLE_HPP

#include <iosfwd>

namespace valdoran::detail {

// Shorthands shared by every property kind that can be read. `Derived` is
// the property class whose const `get()` they call, so on a value property
// they reach the virtual operation and a derived class's override.
template <typename Derived, typename T>
class readable {
public:
    /// Reads the property: the same as `get()`.
    operator T() const { return self().get(); }  // NOLINT(google-explicit-constructor)

    /// Writes the value read by `get()` to `out`.
    template <typename CharT, typename Traits>
    friend std::basic_ostream<CharT, Traits>& operator<<(std::basic_ostream<CharT, Traits>& out,
                                                         const Derived& property) {
        return out << property.get();
    }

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
