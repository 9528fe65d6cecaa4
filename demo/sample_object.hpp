/*
 * Shows properties that call an owner's private accessors beside ones that use none. Reads of
 * Children and writes of Factor go through a pointer to the sample, as does Secretkey in both
 * directions, so each must be bound before use.
 */
#ifndef VALDORAN_DEMO_SAMPLE_OBJECT_HPP
#define VALDORAN_DEMO_SAMPLE_OBJECT_HPP

#include <string>

#include "valdoran/properties.hpp"

/// A value property of the demonstration's own, reached through the base's
/// dispatch table; it keeps the base's behaviour unchanged.
template <typename T>
class IDProperty : public valdoran::Property<T> {
public:
    using valdoran::Property<T>::operator=;

    // The qualified call bypasses virtual dispatch; a plain `get()` would call this override again
    // without end.
    [[nodiscard]] T get() const override { return valdoran::Property<T>::get(); }
    T set(const T& value) override { return valdoran::Property<T>::set(value); }
};

/// The sample class: one property of every kind.
class SampleObject {
    [[nodiscard]] int get_children() const { return my_children; }
    void set_factor(float value) { my_factor = value; }
    [[nodiscard]] std::string get_secret_key() const { return my_secret_key; }
    std::string set_secret_key(const std::string& value) {
        my_secret_key = value;
        return my_secret_key;
    }

    int my_children = 24;
    float my_factor = 60.0F;
    std::string my_secret_key = "Demo value kept out of sight.";

public:
    valdoran::Property<std::string> Name;
    IDProperty<long> ID;
    valdoran::ROProperty<int, SampleObject, &SampleObject::get_children> Children;
    valdoran::WOProperty<float, SampleObject, &SampleObject::set_factor> Factor;
    valdoran::RWProperty<std::string, SampleObject, &SampleObject::get_secret_key,
                         &SampleObject::set_secret_key>
        Secretkey{this};

    // Children and Factor are default-constructed unbound, and using either before its `bind`
    // throws std::logic_error. Secretkey has no unbound state, hence its initializer above.
    SampleObject() {
        Children.bind(this);
        Factor.bind(this);
    }
};

#endif  // VALDORAN_DEMO_SAMPLE_OBJECT_HPP
