// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_DESCRIPTION_HPP
#define VALDORAN_DETAIL_DESCRIPTION_HPP

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "valdoran/described_macros.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/property_kind.hpp"

// How the library reads what VALDORAN_DESCRIBE (valdoran/described.hpp)
// declares in an owner: its names, and its properties one after another.

namespace valdoran::detail {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the refusals' text, in one place.
#define VALDORAN_DETAIL_NOT_DESCRIBED \
    "valdoran: this class has no VALDORAN_DESCRIBE(Class, Name, ...) of its properties"
#define VALDORAN_DETAIL_CONST_OWNER_WRITE "valdoran: this owner is const, so it cannot be written"
// NOLINTEND(cppcoreguidelines-macro-usage)

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays,cppcoreguidelines-pro-bounds-pointer-arithmetic):
// the names are worked out at compile time over built-in arrays and
// pointers, which the compilers evaluate far faster than std::array's and
// std::string_view's calls.

// The names of a description, cut out of the stringized list of its
// arguments, in which the preprocessor has made every run of white space
// one space and left none at either end: an empty list names nothing. The
// list is read as the built-in array it is, which the compilers evaluate
// far faster than the calls of a `std::string_view`.
template <std::size_t Size>
constexpr std::size_t count_names(const char (&list)[Size]) noexcept {
    std::size_t count = Size > 1 ? 1 : 0;
    for (std::size_t at = 0; at + 1 < Size; ++at) {
        count += list[at] == ',' ? 1 : 0;
    }
    return count;
}

template <std::size_t Count, std::size_t Size>
constexpr std::array<std::string_view, Count> split_names(const char (&list)[Size]) noexcept {
    std::array<std::string_view, Count> names{};
    constexpr std::size_t length = Size - 1;
    std::size_t at = 0;
    for (std::size_t index = 0; index < Count; ++index) {
        while (at < length && list[at] == ' ') {
            ++at;
        }
        const std::size_t begin = at;
        while (at < length && list[at] != ',' && list[at] != ' ') {
            ++at;
        }
        names[index] = std::string_view(list + begin, at - begin);
        while (at < length && list[at] != ',') {
            ++at;
        }
        ++at;  // past the comma
    }
    return names;
}

// The type of a name's key and of the table's seeds; not `std::uint64_t`,
// which a unit for another target may spell as a narrower type.
using key_type = unsigned long long;
inline constexpr unsigned key_bits = std::numeric_limits<key_type>::digits;

// g++ 12 at -O2 warns of the longer branches below where it has inlined a
// call with a short literal, branches that its length rules out
// (-Warray-bounds, https://gcc.gnu.org/PR105762).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif

// A name's key, as the lookup by name hashes it: its length and the words
// at its two ends, which overlap and so cover every byte of a name of up to
// 16 bytes. The same at compile time and at run time, and two loads for
// most names.
constexpr key_type byte_of(const char* text, std::size_t at) noexcept {
    return static_cast<unsigned char>(text[at]);
}

constexpr key_type word4_of(const char* text) noexcept {
    return byte_of(text, 0) | byte_of(text, 1) << 8U | byte_of(text, 2) << 16U |
           byte_of(text, 3) << 24U;
}

constexpr key_type word8_of(const char* text) noexcept {
    return word4_of(text) | word4_of(text + 4) << 32U;
}

VALDORAN_INLINE constexpr key_type name_key(std::string_view name) noexcept {
    const char* const text = name.data();
    const std::size_t size = name.size();
    key_type first = 0;
    key_type last = 0;
    if (size >= 8) {
        first = word8_of(text);
        last = word8_of(text + size - 8);
    } else if (size >= 4) {
        first = word4_of(text);
        last = word4_of(text + size - 4);
    } else if (size > 0) {
        first = byte_of(text, 0) | byte_of(text, size / 2) << 8U | byte_of(text, size - 1) << 16U;
    }
    return first + last * 0x9E3779B97F4A7C15U + size;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Where the lookup finds each name: an open-addressed table of eight slots
// or more per name, each the index of a name, or the count of names where
// it is empty, placed by `(key * seed) >> shift` and, where slots collide,
// the slots after it. Built at compile time with the first seed, of a few,
// that gives every name a slot of its own, so that a lookup probes once.
template <std::size_t Count>
struct name_table {
    static constexpr unsigned bits = [] {
        unsigned b = 1;
        while ((std::size_t{1} << b) < 8 * Count) {
            ++b;
        }
        return b;
    }();
    static constexpr std::size_t size = std::size_t{1} << bits;
    using slot_type =
        std::conditional_t<(Count < 255), unsigned char,
                           std::conditional_t<(Count < 65535), unsigned short, std::size_t>>;

    std::array<slot_type, size> slots{};
    key_type seed = 0;
    std::size_t longest_probe = 0;
    bool distinct = true;

    [[nodiscard]] VALDORAN_INLINE constexpr std::size_t home(key_type key) const noexcept {
        return static_cast<std::size_t>((key * seed) >> (key_bits - bits));
    }
};

template <std::size_t Count>
constexpr name_table<Count> place_names(const std::array<std::string_view, Count>& names,
                                        const std::array<key_type, Count>& keys,
                                        key_type seed) noexcept {
    using slot_type = typename name_table<Count>::slot_type;
    name_table<Count> table{};
    table.seed = seed;
    for (slot_type& slot : table.slots) {
        // cppcheck-suppress useStlAlgorithm ; std::fill is constexpr only from C++20 on
        slot = static_cast<slot_type>(Count);
    }
    for (std::size_t i = 0; i < Count; ++i) {
        std::size_t slot = table.home(keys[i]);
        std::size_t probe = 0;
        for (; table.slots[slot] != Count; slot = (slot + 1) % table.size, ++probe) {
            const std::size_t other = table.slots[slot];
            if (keys[other] == keys[i] && names[other] == names[i]) {
                table.distinct = false;
            }
        }
        table.slots[slot] = static_cast<slot_type>(i);
        table.longest_probe = probe > table.longest_probe ? probe : table.longest_probe;
    }
    return table;
}

template <std::size_t Count>
constexpr std::array<key_type, Count> keys_of(
    const std::array<std::string_view, Count>& names) noexcept {
    std::array<key_type, Count> keys{};
    for (std::size_t i = 0; i < Count; ++i) {
        keys[i] = name_key(names[i]);
    }
    return keys;
}

// The multipliers tried, odd and of well-mixed bits.
constexpr key_type table_seed(unsigned attempt) noexcept {
    key_type seed = 0x9E3779B97F4A7C15U * (attempt + 1U);
    seed = (seed ^ (seed >> 30U)) * 0xBF58476D1CE4E5B9U;
    seed = (seed ^ (seed >> 27U)) * 0x94D049BB133111EBU;
    return (seed ^ (seed >> 31U)) | 1U;
}

// The first seed that gives every key a slot of its own, or failing that
// the one of fewest collisions. Each attempt marks the slots in a bitset,
// so that it costs a step per name.
template <std::size_t Count>
constexpr key_type pick_seed(const std::array<key_type, Count>& keys) noexcept {
    constexpr unsigned bits = name_table<Count>::bits;
    key_type best = table_seed(0);
    std::size_t fewest = Count + 1;
    for (unsigned attempt = 0; attempt < 32 && fewest > 0; ++attempt) {
        const key_type seed = table_seed(attempt);
        std::array<key_type, (name_table<Count>::size + key_bits - 1) / key_bits> taken{};
        std::size_t collisions = 0;
        for (const key_type key : keys) {
            const auto slot = static_cast<std::size_t>((key * seed) >> (key_bits - bits));
            const key_type bit = key_type{1} << (slot % key_bits);
            collisions += (taken[slot / key_bits] & bit) != 0 ? 1U : 0U;
            taken[slot / key_bits] |= bit;
        }
        if (collisions < fewest) {
            fewest = collisions;
            best = seed;
        }
    }
    return best;
}

template <std::size_t Count>
constexpr name_table<Count> build_name_table(
    const std::array<std::string_view, Count>& names) noexcept {
    const std::array<key_type, Count> keys = keys_of(names);
    return place_names(names, keys, pick_seed(keys));
}

// Whether every name is another, checked where a unit reaches the description:
// names that share a hash meet in a table of twice their number, which a
// step per name fills. Built-in arrays and characters, as above, rather
// than the lookup's table, whose calls would cost each description that is
// never reached by name.
template <std::size_t Count>
constexpr bool names_differ(const std::array<std::string_view, Count>& names) noexcept {
    constexpr std::size_t size = [] {
        std::size_t slots = 1;
        while (slots < 2 * Count) {
            slots *= 2;
        }
        return slots;
    }();
    std::size_t slots[size] = {};  // a name's index + 1; 0 where empty
    key_type hashes[Count + 1] = {};
    for (std::size_t index = 0; index < Count; ++index) {
        const char* const text = names[index].data();
        const std::size_t length = names[index].size();
        key_type hash = length;
        for (std::size_t at = 0; at < length; ++at) {
            hash = (hash ^ static_cast<unsigned char>(text[at])) * 0x100000001B3U;
        }
        hashes[index] = hash;
        auto slot = static_cast<std::size_t>(hash % size);
        for (; slots[slot] != 0; slot = (slot + 1) % size) {
            const std::size_t other = slots[slot] - 1;
            if (hashes[other] == hash && names[other] == names[index]) {
                return false;
            }
        }
        slots[slot] = index + 1;
    }
    return true;
}

// NOLINTEND(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays,cppcoreguidelines-pro-bounds-pointer-arithmetic)

// The check of a description's entries, asked for by type only where the
// description is written: whether each is a property, and the index of
// the first that is not (none where all are).
template <bool... Properties>
struct entry_check {
    static constexpr bool value = (Properties && ...);
    static constexpr std::size_t first_bad = [] {
        const bool properties[] = {Properties..., true};  // NOLINT(*-avoid-c-arrays)
        std::size_t index = 0;
        while (index < sizeof...(Properties) && properties[index]) {
            ++index;
        }
        return index < sizeof...(Properties) ? index : static_cast<std::size_t>(-1);
    }();
    // Whether the entry of `index` is a property: what its own check asks,
    // as a call, of which no compiler explains the value.
    static constexpr bool is_property(std::size_t index) noexcept { return index != first_bad; }
};

template <typename... P>
entry_check<is_property_v<P>...> check_entries(const P&...) noexcept;

template <typename T>
constexpr const T& as_const(T& value) noexcept {
    return value;
}

// What the library reaches of a description, which may be private: the
// owner names this struct its friend.
struct description {
    template <typename Owner>
    static constexpr auto described(int /*preferred*/)
        -> decltype((void)Owner::valdoran_property_names(), true) {
        return true;
    }
    template <typename Owner>
    static constexpr bool described(...) {
        return false;
    }

    // A description that names what is no property is refused where it is
    // written; the library's uses of it then do nothing, so that the refusal
    // is the only message.
    template <typename Owner>
    static constexpr bool usable() {
        if constexpr (described<Owner>(0)) {
            return Owner::valdoran_description_check::value;
        } else {
            return false;
        }
    }

    template <typename Owner>
    // Cut out, and checked, only where a unit reaches the description: a
    // unit that only declares the owner pays for neither.
    static constexpr auto names_of() {
        if constexpr (described<Owner>(0)) {
            constexpr auto cut = Owner::valdoran_property_names();
            static_assert(names_differ(cut), "VALDORAN_DESCRIBE: a property is named twice");
            return cut;
        } else {
            return std::array<std::string_view, 0>{};
        }
    }

    template <typename Owner>
    static constexpr auto names = names_of<Owner>();

    // Built only for an owner reached by name.
    template <typename Owner>
    static constexpr auto table = build_name_table(names<Owner>);

    // Calls `f` with every described property of `owner`, in order, as the
    // owner's members: const ones on a const owner. The description's own
    // function is not const, so that it names the properties once; on a
    // const owner it is called only to hand them on as const.
    template <typename Owner, typename F>
    VALDORAN_INLINE static constexpr void visit(Owner& owner, F&& f) {
        if constexpr (!usable<std::remove_const_t<Owner>>()) {
            return;
        } else if constexpr (std::is_const_v<Owner>) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): nothing is written through it.
            const_cast<std::remove_const_t<Owner>&>(owner).valdoran_properties()(
                [&f](auto&... properties)
                    VALDORAN_DETAIL_INLINE_LAMBDA { f(detail::as_const(properties)...); });
        } else {
            owner.valdoran_properties()(static_cast<F&&>(f));
        }
    }

    // `action(property)` on the property of index `index` (of `Index...`,
    // or none where it is their count) where its name is `name`, which is
    // then compared with a name of known length; false where it is another.
    // Each index is a case of one switch.
    template <typename Names, typename Result, typename Action, std::size_t... Index, typename... P>
    VALDORAN_INLINE static constexpr bool act_on(std::size_t index, std::string_view name,
                                                 Result& status, Action& action,
                                                 std::index_sequence<Index...> /*indices*/,
                                                 P&... properties) {
#if defined(__GNUC__) || defined(__clang__)
        if (index > sizeof...(Index)) {
            __builtin_unreachable();  // no bounds check before the switch
        }
#endif
        bool found = false;
        (void)((index == Index &&
                ((found = (name == Names::value[Index])) && ((status = action(properties)), true),
                 true)) ||
               ...);
        return found;
    }

    // The same over the first `First` names, compared with `name` in order.
    template <std::size_t First, typename Names, typename Result, typename Action,
              std::size_t... Index, typename... P>
    VALDORAN_INLINE static constexpr bool act_in_order(std::string_view name, Result& status,
                                                       Action& action,
                                                       std::index_sequence<Index...> /*indices*/,
                                                       P&... properties) {
        return ((Index < First && name == Names::value[Index] &&
                 // cppcheck-suppress knownConditionTrueFalse
                 ((status = action(properties)), true)) ||
                ...);
    }

    template <typename Owner>
    struct names_constant {
        static constexpr const auto& value = names<Owner>;
    };

    // The names compared in order before the lookup by key, which costs
    // about as much as comparing several: all of a short description, and
    // the first of a long one, so that they cost what an `if` chain over
    // them would.
    static constexpr std::size_t in_order = 10;
    static constexpr std::size_t first_in_order = 2;

    // `action(property)` on the property named `name`, with what it
    // returns; `none` where there is none. The name's slot is found by its
    // key, and only the name there is compared with it.
    template <typename Result, typename Owner, typename Action>
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per way to look.
    VALDORAN_INLINE static constexpr Result at(Owner& owner, std::string_view name, Result none,
                                               Action&& action) {
        using Plain = std::remove_const_t<Owner>;
        using Names = names_constant<Plain>;
        constexpr std::size_t count = names<Plain>.size();
        if constexpr (count == 0 || !usable<Plain>()) {
            (void)owner;
            (void)name;
            return none;
        } else {
            Result status = none;
            visit(owner, [&](auto&... properties) VALDORAN_DETAIL_INLINE_LAMBDA {
                constexpr auto indices = std::make_index_sequence<count>{};
                if constexpr (count <= in_order) {
                    (void)act_in_order<count, Names>(name, status, action, indices, properties...);
                } else {
                    if (act_in_order<first_in_order, Names>(name, status, action, indices,
                                                            properties...)) {
                        return;
                    }
                    constexpr const auto& lookup = table<Plain>;
                    std::size_t slot = lookup.home(name_key(name));
                    if constexpr (lookup.longest_probe == 0) {
                        (void)act_on<Names>(lookup.slots[slot], name, status, action, indices,
                                            properties...);
                    } else {
                        for (std::size_t entry = lookup.slots[slot]; entry != count;
                             slot = (slot + 1) % lookup.size, entry = lookup.slots[slot]) {
                            if (act_on<Names>(entry, name, status, action, indices,
                                              properties...)) {
                                break;
                            }
                        }
                    }
                }
            });
            return status;
        }
    }
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_DESCRIPTION_HPP
