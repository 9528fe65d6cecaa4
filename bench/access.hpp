#ifndef VALDORAN_BENCH_ACCESS_HPP
#define VALDORAN_BENCH_ACCESS_HPP

#include <cstddef>
#include <type_traits>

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

// Every access that is measured: its operation, its name, and what it does on
// the owner `o` with the value `v`. Each operation's `direct` entry is what
// the others are compared with.
#define VALDORAN_BENCH_COMMON_ACCESSES(X)              \
    X(get, direct, return o.get_value())               \
    X(get, ROProperty, return o.ro.get())              \
    X(get, RWProperty, return o.rw.get())              \
    X(get, Property, return o.value.get())             \
    X(get, Property_via_base, return base_of(o).get()) \
    X(put, direct, o.put_value(v))                     \
    X(put, WOProperty, o.wo.set(v))                    \
    X(set, direct, return o.set_value(v))              \
    X(set, RWProperty, return o.rw.set(v))             \
    X(set, Property, return o.value.set(v))            \
    X(set, Property_via_base, return base_of(o).set(v))

#ifdef VALDORAN_BENCH_MS_PROPERTY
#define VALDORAN_BENCH_ACCESSES(X)         \
    VALDORAN_BENCH_COMMON_ACCESSES(X)      \
    X(get, compiler_property, return o.ms) \
    X(put, compiler_property, o.ms = v)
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

/// One function per access, of the form `access_<op>_<name>(owner, value)`.
#define VALDORAN_BENCH_DEFINE_ACCESS(op, name, body)                             \
    template <typename T>                                                        \
    inline auto access_##op##_##name(Owner<T>& o, [[maybe_unused]] const T& v) { \
        body;                                                                    \
    }
VALDORAN_BENCH_ACCESSES(VALDORAN_BENCH_DEFINE_ACCESS)
#undef VALDORAN_BENCH_DEFINE_ACCESS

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
