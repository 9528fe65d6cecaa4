#ifndef VALDORAN_BENCH_ACCESS_HPP
#define VALDORAN_BENCH_ACCESS_HPP

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "owner.hpp"

namespace bench {

/// Makes `value` unknown to the optimiser and forgets every memory fact, so
/// the next access is really performed. Emits no instruction.
template <typename T>
inline void opaque(T& value) {
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*)) {
        asm volatile("" : "+r"(value) : : "memory");
    } else {
        asm volatile("" : "+m"(value) : : "memory");
    }
}

/// Keeps a result alive as if it were used. Emits no instruction.
template <typename T>
inline void keep(const T& value) {
    asm volatile("" : : "m"(value) : "memory");
}

/// A fresh copy of `value` that the optimiser cannot see through: the source
/// of an rvalue write, made anew before every write because the write
/// leaves it moved from.
template <typename T>
inline T source(const T& value) {
    T copy = value;
    opaque(copy);
    return copy;
}

/// Sets the value property back to `value` before a read-modify-write, so
/// that a string does not grow and an int does not overflow from one access
/// to the next; the optimiser then forgets what it stored.
template <typename T>
inline void restart(valdoran::Property<T>& property, const T& value) {
    property.set(value);
    opaque(property);
}

/// Sets the owner's field back to `value` before a read-modify-write
/// through its accessors, for the same reasons; the optimiser then forgets
/// what it stored.
template <typename T>
inline void restart(Owner<T>& owner, const T& value) {
    owner.my_value = value;
    keep(owner.my_value);
}

/// A stream buffer that drops what it is given.
class discard_buffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

/// The stream that `<<` writes to: costs the formatting and the stream's own
/// checks, and nothing for the output.
inline std::ostream& sink() {
    static discard_buffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

/// A function that takes the value by const reference, named with its `T`
/// so that a property converts to its parameter, as to a non-template's.
template <typename T>
inline std::size_t length_of(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.size();
    } else {
        return static_cast<std::size_t>(value);
    }
}

/// The value types a row is measured with.
enum class value_types { any, ints, strings };

/// Whether a row of `types` is measured with values of type `T`.
template <typename T>
constexpr bool measured_with(value_types types) {
    return types == value_types::any || (types == value_types::ints && std::is_same_v<T, int>) ||
           (types == value_types::strings && std::is_same_v<T, std::string>);
}

// Every access that is measured: its group, its name, the value types it is
// measured with, and what it does on the owner `o` with the value `v`. The
// first row of each group is its twin, the hand-written form that the others
// are compared with: `direct` calls the owner's accessor itself, `named` calls
// the value property's `get` and `set` on the same object.
//
// get, put, set: the named calls of each kind, over the owner's accessor.
// put_rvalue, set_rvalue: `= std::move(s)` over a setter that takes T by value.
// compare_ref, print_ref, size_ref: reads over a getter that returns const T&;
//   ROProperty_cref is ROProperty<const T&, ...>.
// bind_ref, pass_ref: a const T& bound to such a read, and the read passed to
//   a parameter of type const T&, as a loop over a physics engine's bodies
//   does (`sink(body->Velocity)`); reach_ref: a T& bound to a read over a
//   getter that returns T&, written through.
// assign, convert, compare, add_assign, increment: the value property's
//   shorthands, over its named calls.
// get_convert: a read by the implicit conversion, over the getter's result
//   kept in a variable, which may cost a copy that a returned call does not.
// rw_add_assign, rw_increment: `+=` and `++` of the accessor kinds, over
//   the getter and setter called by hand.
// Embedded*: the embedded kinds over the same accessors; *_assign is their `=`.
// each_read, each_write: a loop over the owner's described properties, one
//   of each accessor kind, that reads every readable one or writes every
//   writable one, over the same accesses written out one after another;
//   each_read_value, each_write_value: the same over a value property.
// indexed_*: an element of an indexed property, `o.Name[1]`, over the indexed
//   accessors called by hand; cell has two indices, `o.Name[1][2]`; key has
//   a std::string index, the owner's, and converted one made from "key".
#define VALDORAN_BENCH_COMMON_ACCESSES(X)                                                  \
    X(get, direct, any, return o.get_value())                                              \
    X(get, ROProperty, any, return o.ro.get())                                             \
    X(get, RWProperty, any, return o.rw.get())                                             \
    X(get, EmbeddedRO, any, return o.embedded_ro.get())                                    \
    X(get, EmbeddedRW, any, return o.embedded_rw.get())                                    \
    X(get, Property, any, return o.value.get())                                            \
    X(get, Property_via_base, any, return base_of(o).get())                                \
    X(get_convert, direct, any, T x = o.get_value(); return x)                             \
    X(get_convert, ROProperty, any, T x = o.ro; return x)                                  \
    X(get_convert, EmbeddedRO, any, T x = o.embedded_ro; return x)                         \
    X(put, direct, any, o.put_value(v))                                                    \
    X(put, WOProperty, any, o.wo.set(v))                                                   \
    X(put, EmbeddedWO, any, o.embedded_wo.set(v))                                          \
    X(put, EmbeddedWO_assign, any, o.embedded_wo = v)                                      \
    X(set, direct, any, return o.set_value(v))                                             \
    X(set, RWProperty, any, return o.rw.set(v))                                            \
    X(set, EmbeddedRW, any, return o.embedded_rw.set(v))                                   \
    X(set, EmbeddedRW_assign, any, return o.embedded_rw = v)                               \
    X(set, Property, any, return o.value.set(v))                                           \
    X(set, Property_via_base, any, return base_of(o).set(v))                               \
    X(put_rvalue, direct, any, T s = source(v); o.put_by_value(std::move(s)))              \
    X(put_rvalue, WOProperty, any, T s = source(v); o.wo_by_value = std::move(s))          \
    X(put_rvalue, EmbeddedWO, any, T s = source(v); o.embedded_wo_by_value = std::move(s)) \
    X(set_rvalue, direct, any, T s = source(v); o.set_by_value(std::move(s)))              \
    X(set_rvalue, RWProperty, any, T s = source(v); o.rw_by_value = std::move(s))          \
    X(set_rvalue, EmbeddedRW, any, T s = source(v); o.embedded_rw_by_value = std::move(s)) \
    X(compare_ref, direct, any, return o.get_ref() == v)                                   \
    X(compare_ref, ROProperty, any, return o.ro_ref == v)                                  \
    X(compare_ref, RWProperty, any, return o.rw_ref == v)                                  \
    X(compare_ref, ROProperty_cref, any, return o.ro_cref == v)                            \
    X(compare_ref, EmbeddedRO, any, return o.embedded_ro_ref == v)                         \
    X(compare_ref, EmbeddedRW, any, return o.embedded_rw_ref == v)                         \
    X(print_ref, direct, any, sink() << o.get_ref())                                       \
    X(print_ref, ROProperty, any, sink() << o.ro_ref)                                      \
    X(print_ref, RWProperty, any, sink() << o.rw_ref)                                      \
    X(print_ref, ROProperty_cref, any, sink() << o.ro_cref)                                \
    X(print_ref, EmbeddedRO, any, sink() << o.embedded_ro_ref)                             \
    X(print_ref, EmbeddedRW, any, sink() << o.embedded_rw_ref)                             \
    X(bind_ref, direct, any, const T& r = o.get_ref(); keep(r))                            \
    X(bind_ref, ROProperty, any, const T& r = o.ro_ref; keep(r))                           \
    X(bind_ref, RWProperty, any, const T& r = o.rw_ref; keep(r))                           \
    X(bind_ref, EmbeddedRO, any, const T& r = o.embedded_ro_ref; keep(r))                  \
    X(bind_ref, EmbeddedRW, any, const T& r = o.embedded_rw_ref; keep(r))                  \
    X(pass_ref, direct, any, return length_of<T>(o.get_ref()))                             \
    X(pass_ref, ROProperty, any, return length_of<T>(o.ro_ref))                            \
    X(pass_ref, RWProperty, any, return length_of<T>(o.rw_ref))                            \
    X(pass_ref, EmbeddedRO, any, return length_of<T>(o.embedded_ro_ref))                   \
    X(pass_ref, EmbeddedRW, any, return length_of<T>(o.embedded_rw_ref))                   \
    X(reach_ref, direct, any, T& r = o.get_mutable(); r = v)                               \
    X(reach_ref, ROProperty, any, T& r = o.ro_mutable; r = v)                              \
    X(reach_ref, EmbeddedRO, any, T& r = o.embedded_ro_mutable; r = v)                     \
    X(size_ref, direct, strings, return o.get_ref().size())                                \
    X(size_ref, ROProperty_cref, strings, return o.ro_cref.get().size())                   \
    X(size_ref, EmbeddedRO, strings, return o.embedded_ro_ref->size())                     \
    X(assign, named, any, o.value.set(v))                                                  \
    X(assign, Property, any, o.value = v)                                                  \
    X(convert, named, any, T x = o.value.get(); return x)                                  \
    X(convert, Property, any, T x = o.value; return x)                                     \
    X(compare, named, any, return o.value.get() == v)                                      \
    X(compare, Property, any, return o.value == v)                                         \
    X(add_assign, named, any, restart(o.value, v); o.value.set(o.value.get() + v))         \
    X(add_assign, Property, any, restart(o.value, v); o.value += v)                        \
    X(increment, named, ints, T x = o.value.get(); ++x; o.value.set(x))                    \
    X(increment, Property, ints, ++o.value)                                                \
    X(rw_add_assign, direct, any, restart(o, v); o.set_value(o.get_value() + v))           \
    X(rw_add_assign, RWProperty, any, restart(o, v); o.rw += v)                            \
    X(rw_add_assign, EmbeddedRW, any, restart(o, v); o.embedded_rw += v)                   \
    X(rw_increment, direct, ints, o.set_value(o.get_value() + 1))                          \
    X(rw_increment, RWProperty, ints, ++o.rw)                                              \
    X(rw_increment, EmbeddedRW, ints, ++o.embedded_rw)                                     \
    X(each_read, direct, any, read_every_property_by_hand(o))                              \
    X(each_read, for_each, any, read_every_property(o))                                    \
    X(each_write, direct, any, write_every_property_by_hand(o, v))                         \
    X(each_write, for_each, any, write_every_property(o, v))                               \
    X(each_read_value, direct, any, keep(o.values.value.get()))                            \
    X(each_read_value, for_each, any, read_every_property(o.values))                       \
    X(each_write_value, direct, any, (void)o.values.value.set(v))                          \
    X(each_write_value, for_each, any, write_every_property(o.values, v))                  \
    X(indexed_get, direct, any, T x = o.get_at(1); return x)                               \
    X(indexed_get, RWProperty, any, T x = o.indexed[1]; return x)                          \
    X(indexed_get, EmbeddedRW, any, T x = o.embedded_indexed[1]; return x)                 \
    X(indexed_set, direct, any, return o.set_at(1, v))                                     \
    X(indexed_set, RWProperty, any, return o.indexed[1] = v)                               \
    X(indexed_set, EmbeddedRW, any, return o.embedded_indexed[1] = v)                      \
    X(indexed_add_assign, direct, any, restart(o, v); o.set_at(1, o.get_at(1) + v))        \
    X(indexed_add_assign, RWProperty, any, restart(o, v); o.indexed[1] += v)               \
    X(indexed_add_assign, EmbeddedRW, any, restart(o, v); o.embedded_indexed[1] += v)      \
    X(indexed_increment, direct, ints, o.set_at(1, o.get_at(1) + 1))                       \
    X(indexed_increment, RWProperty, ints, ++o.indexed[1])                                 \
    X(indexed_increment, EmbeddedRW, ints, ++o.embedded_indexed[1])                        \
    X(indexed_cell, direct, any, return o.get_cell(1, 2))                                  \
    X(indexed_cell, EmbeddedRO, any, return o.embedded_cell[1][2].get())                   \
    X(indexed_key, direct, any, T x = o.get_named(o.my_key); return x)                     \
    X(indexed_key, EmbeddedRO, any, T x = o.embedded_named[o.my_key]; return x)            \
    X(indexed_converted, direct, any, T x = o.get_named("key"); return x)                  \
    X(indexed_converted, EmbeddedRO, any, T x = o.embedded_named["key"]; return x)

#ifdef VALDORAN_BENCH_MS_PROPERTY
#define VALDORAN_BENCH_ACCESSES(X)                                          \
    VALDORAN_BENCH_COMMON_ACCESSES(X)                                       \
    X(get, compiler_property, any, return o.ms)                             \
    X(put, compiler_property, any, o.ms = v)                                \
    X(indexed_get, compiler_property, any, T x = o.ms_indexed[1]; return x) \
    X(indexed_set, compiler_property, any, return o.ms_indexed[1] = v)
#else
#define VALDORAN_BENCH_ACCESSES(X) VALDORAN_BENCH_COMMON_ACCESSES(X)
#endif

/// The value property reached through a `Property<T>&` whose referent the
/// optimiser cannot see, so the call goes through the dispatch table.
template <typename T>
valdoran::Property<T>& base_of(Owner<T>& owner) {
    valdoran::Property<T>* base = &owner.value;
    opaque(base);
    return *base;
}

/// Reads each readable property of the description, in its order.
template <typename T>
inline void read_every_property_by_hand(Owner<T>& o) {
    keep(o.embedded_ro.get());
    keep(o.embedded_rw.get());
    keep(o.ro.get());
    keep(o.rw.get());
}

/// The same, as a loop over the description of `o`.
template <typename Described>
inline void read_every_property(Described& o) {
    valdoran::for_each_property(o, [](std::string_view /*name*/, const auto& property) {
        if constexpr (valdoran::is_readable_v<decltype(property)>) {
            keep(property.get());
        }
    });
}

/// Writes `v` to each writable property of the description, in its order.
template <typename T>
inline void write_every_property_by_hand(Owner<T>& o, const T& v) {
    o.embedded_wo.set(v);
    (void)o.embedded_rw.set(v);
    o.wo.set(v);
    (void)o.rw.set(v);
}

/// The same, as a loop over the description of `o`.
template <typename Described, typename T>
inline void write_every_property(Described& o, const T& v) {
    valdoran::for_each_property(o, [&v](std::string_view /*name*/, auto& property) {
        if constexpr (valdoran::is_writable_v<decltype(property)>) {
            (void)property.set(v);
        }
    });
}

/// One function per access, of the form `access_<group>_<name>(owner, value)`.
#define VALDORAN_BENCH_DEFINE_ACCESS(group, name, types, body)                      \
    template <typename T>                                                           \
    inline auto access_##group##_##name(Owner<T>& o, [[maybe_unused]] const T& v) { \
        body;                                                                       \
    }
VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_DEFINE_ACCESS)
#undef VALDORAN_BENCH_DEFINE_ACCESS

/// Calls `visit(kind, access)` for each kind of value a row is measured
/// with, `access` being the row's function for that kind's type.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): pastes the row's function name.
#define VALDORAN_BENCH_FOR_EACH_KIND(group, name, types, visit)                 \
    ::bench::for_each_kind([&](auto each_kind) {                                \
        using Kind = decltype(each_kind);                                       \
        using T = typename Kind::type;                                          \
        if constexpr (::bench::measured_with<T>(::bench::value_types::types)) { \
            visit(each_kind, [](::bench::Owner<T>& o, const T& v) {             \
                return ::bench::access_##group##_##name(o, v);                  \
            });                                                                 \
        }                                                                       \
    })

/// Runs `access` `count` times on an owner the optimiser cannot see.
template <typename T, typename Access>
void repeat(Owner<T>& owner, T value, std::size_t count, Access access) {
    Owner<T>* target = &owner;
    for (std::size_t i = 0; i < count; ++i) {
        opaque(target);
        if constexpr (std::is_void_v<decltype(access(*target, value))>) {
            access(*target, value);
        } else {
            keep(access(*target, value));
        }
    }
}

}  // namespace bench

#endif  // VALDORAN_BENCH_ACCESS_HPP
