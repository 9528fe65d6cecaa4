#ifndef VALDORAN_BENCH_OWNER_HPP
#define VALDORAN_BENCH_OWNER_HPP

#include <string>

#include "valdoran/properties.hpp"

namespace bench {

/// An owner with hand-written accessors and one property of every kind over
/// the same field, so that each property can be set against calling the
/// accessor directly.
template <typename T>
class Owner {
public:
    [[nodiscard]] T get_value() const { return my_value; }
    void put_value(const T& new_value) { my_value = new_value; }
    T set_value(const T& new_value) {
        my_value = new_value;
        return my_value;
    }

    T my_value{};
    valdoran::ROProperty<T, Owner, &Owner::get_value> ro{this};
    valdoran::WOProperty<T, Owner, &Owner::put_value> wo{this};
    valdoran::RWProperty<T, Owner, &Owner::get_value, &Owner::set_value> rw{this};
    valdoran::Property<T> value;
#ifdef VALDORAN_BENCH_MS_PROPERTY
    // The compiler's own zero-storage property: the floor for any library.
    __declspec(property(get = get_value, put = put_value)) T ms;
#endif
};

template <typename T>
T sample_value();

template <>
inline int sample_value<int>() {
    return 42;
}

template <>
inline std::string sample_value<std::string>() {
    return "short value";  // fits the small-string buffer: no allocation
}

}  // namespace bench

#endif  // VALDORAN_BENCH_OWNER_HPP
