#ifndef VALDORAN_BENCH_OWNER_HPP
#define VALDORAN_BENCH_OWNER_HPP

#include <string>
#include <utility>

#include "valdoran/described.hpp"
#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

namespace bench {

/// A value property alone in a described owner: a loop over the description
/// reaches it through a reference, and so through its dispatch table.
template <typename T>
struct ValueOwner {
    valdoran::Property<T> value;
    VALDORAN_DESCRIBE(ValueOwner, value);
};

/// An owner with hand-written accessors of every shape and properties of
/// every kind over the same field, so that each property can be set against
/// calling the accessor it forwards to.
template <typename T>
class Owner {
public:
    /// Holds `initial` in its field and in its value property, so that a read
    /// copies what a real value would.
    explicit Owner(const T& initial) : my_value(initial) {
        value.set(initial);
        values.value.set(initial);
    }

    [[nodiscard]] T get_value() const { return my_value; }
    [[nodiscard]] const T& get_ref() const { return my_value; }
    [[nodiscard]] T& get_mutable() { return my_value; }
    void put_value(const T& new_value) { my_value = new_value; }
    void put_by_value(T new_value) { my_value = std::move(new_value); }
    T set_value(const T& new_value) {
        my_value = new_value;
        return my_value;
    }
    T set_by_value(T new_value) {
        my_value = std::move(new_value);
        return my_value;
    }
    // Indexed accessors: the index picks nothing, so that every row reads
    // and writes the one field as the others do.
    [[nodiscard]] T get_at(int /*index*/) const { return my_value; }
    T set_at(int /*index*/, const T& new_value) {
        my_value = new_value;
        return my_value;
    }
    [[nodiscard]] T get_cell(int /*row*/, int /*column*/) const { return my_value; }
    [[nodiscard]] T get_named(const std::string& /*key*/) const { return my_value; }

    T my_value;
    std::string my_key = "key";
    valdoran::ROProperty<T, Owner, &Owner::get_value> ro{this};
    valdoran::WOProperty<T, Owner, &Owner::put_value> wo{this};
    valdoran::RWProperty<T, Owner, &Owner::get_value, &Owner::set_value> rw{this};
    valdoran::Property<T> value;

    // Over a getter that returns a reference, and over setters that take
    // their value by value (and so can be moved into).
    valdoran::ROProperty<T, Owner, &Owner::get_ref> ro_ref{this};
    valdoran::RWProperty<T, Owner, &Owner::get_ref, &Owner::set_value> rw_ref{this};
    valdoran::ROProperty<const T&, Owner, &Owner::get_ref> ro_cref{this};
    valdoran::ROProperty<T, Owner, &Owner::get_mutable> ro_mutable{this};
    valdoran::WOProperty<T, Owner, &Owner::put_by_value> wo_by_value{this};
    valdoran::RWProperty<T, Owner, &Owner::get_value, &Owner::set_by_value> rw_by_value{this};

    // The same accessors through the embedded properties, which store
    // nothing and find the owner from their own address.
    VALDORAN_RO(Owner, embedded_ro, get_value);
    VALDORAN_WO(Owner, embedded_wo, put_value);
    VALDORAN_RW(Owner, embedded_rw, get_value, set_value);
    VALDORAN_RO(Owner, embedded_ro_ref, get_ref);
    VALDORAN_RW(Owner, embedded_rw_ref, get_ref, set_value);
    VALDORAN_RO(Owner, embedded_ro_mutable, get_mutable);
    VALDORAN_WO(Owner, embedded_wo_by_value, put_by_value);
    VALDORAN_RW(Owner, embedded_rw_by_value, get_value, set_by_value);
    // Indexed properties over the indexed accessors.
    VALDORAN_RW(Owner, embedded_indexed, get_at, set_at);
    VALDORAN_RO(Owner, embedded_cell, get_cell);
    VALDORAN_RO(Owner, embedded_named, get_named);
    valdoran::RWProperty<T, Owner, &Owner::get_at, &Owner::set_at> indexed{this};
#ifdef VALDORAN_BENCH_MS_PROPERTY
    // The compiler's own zero-storage property: the floor for any library.
    __declspec(property(get = get_value, put = put_value)) T ms;
    __declspec(property(get = get_at, put = set_at)) T ms_indexed[];
#endif

    // The accessor kinds, for a loop over them all against the same accesses
    // written out; and a value property in an owner of its own.
    VALDORAN_DESCRIBE(Owner, embedded_ro, embedded_wo, embedded_rw, ro, wo, rw);
    ValueOwner<T> values;
};

// The values measured, each a type, a label and a sample. A short string fits
// the small-string buffer; every copy of a 4 KiB one allocates, so it shows
// each copy a property makes that the hand-written call does not.
struct int_values {
    using type = int;
    static constexpr const char* label = "int";
    static type sample() { return 42; }
};

struct short_strings {
    using type = std::string;
    static constexpr const char* label = "string";
    static type sample() { return "short value"; }
};

struct long_strings {
    using type = std::string;
    static constexpr const char* label = "string4k";
    static type sample() { return std::string(4096, 'x'); }
};

/// Calls `visit` with each kind of value in turn, as a value of its tag type.
template <typename Visit>
void for_each_kind(Visit&& visit) {
    visit(int_values{});
    visit(short_strings{});
    visit(long_strings{});
}

}  // namespace bench

#endif  // VALDORAN_BENCH_OWNER_HPP
