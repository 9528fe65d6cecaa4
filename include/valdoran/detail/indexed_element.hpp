// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_INDEXED_ELEMENT_HPP
#define VALDORAN_DETAIL_INDEXED_ELEMENT_HPP

#include <cstddef>
#include <new>
#include <type_traits>

#include "valdoran/detail/accessor_members.hpp"
#include "valdoran/detail/accessor_traits.hpp"
#include "valdoran/detail/compound_operators.hpp"
#include "valdoran/detail/hints.hpp"
#include "valdoran/detail/indexed_shape.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/readable.hpp"
#include "valdoran/detail/type_helpers.hpp"
#include "valdoran/detail/unbound_error.hpp"

// The element of an indexed property: `o.Reg[0x10]` is an object that holds
// where its property lies and the index, and is used like a property of the
// value type, each read calling `get_reg(0x10)` and each write
// `set_reg(0x10, v)`.
//
// An element lives only in the statement that makes it. The subscript does
// not make it: the index converts to the subscript's parameter, so the
// element is a temporary of the caller's statement, and the subscript hands
// back a reference to it. A declaration `auto e = o.Reg[1];` must then copy
// it, which is refused; so is every other copy or move of an element. (Were
// it returned by value instead, C++17 would make `e` in place, with no
// constructor to refuse.) A reference bound to an element
// (`auto&& e = o.Reg[1];`) outlives it, as a reference to any temporary
// would; clang warns of it, and every write through it is refused.
//
// The index is held as the accessor takes it: a scalar by value, an object
// of class type by reference to the caller's own, or, where the caller's
// argument only converts to it (`o.Named["abc"]`), converted once into the
// element. Each is evaluated once, where the subscript is written.

namespace valdoran::detail {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the refusals' text, in one place.
#define VALDORAN_DETAIL_ELEMENT_COPIED                                                       \
    "valdoran: an element of an indexed property lives only in its statement: write `T x = " \
    "o.Name[i];`, `auto x = o.Name[i].get();` or `o.Name[i] = v;`"
// NOLINTEND(cppcoreguidelines-macro-usage)

#if defined(__clang__)
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): an attribute only clang knows.
#define VALDORAN_DETAIL_LIFETIMEBOUND [[clang::lifetimebound]]
#else
#define VALDORAN_DETAIL_LIFETIMEBOUND
#endif

/// What an indexed property tells its elements: its value type, kind and
/// accessors, its indices as the accessor whose shape gives them takes
/// them, and where it finds its owner: `Place` for an embedded property,
/// `void` for one that points to it. `Setter` is `nullptr` for a read-only
/// property, `Getter` for a write-only one.
/// `ConstGetter` is what a const owner reads through: `Getter` but for a
/// getter overloaded on const, whose const overload gives a value of its own.
template <typename T, typename Owner, typename Kind, auto Getter, auto Setter, typename Indices,
          typename Place, auto ConstGetter = Getter>
struct indexed_traits {
    using value_type = T;
    using owner_type = Owner;
    using kind = Kind;
    using indices = Indices;
    using place = Place;
    static constexpr auto getter = Getter;
    static constexpr auto setter = Setter;
    static constexpr auto const_getter = ConstGetter;
    /// What an access reports where the property is bound to no owner: only
    /// the read-only and write-only kinds that point to it can be unbound.
    static constexpr const char* unbound_message =
        !std::is_void_v<Place> || (Kind::readable && Kind::writable) ? nullptr
        : Kind::readable                                             ? read_only_unbound_message
                                                                     : write_only_unbound_message;
};

/// Whether every index is taken by value or by const&, as the element
/// holds it; another reference would change what the accessor sees.
template <typename List>
inline constexpr bool indices_by_value_v = false;

template <typename... Indices>
inline constexpr bool indices_by_value_v<type_list<Indices...>> =
    ((!std::is_reference_v<Indices> ||
      (std::is_lvalue_reference_v<Indices> && std::is_const_v<std::remove_reference_t<Indices>>)) &&
     ...);

/// The indices of an indexed setter: every parameter but the value.
template <typename List, typename Kept = type_list<>>
struct all_but_last;

template <typename Last, typename... Kept>
struct all_but_last<type_list<Last>, type_list<Kept...>> {
    using type = type_list<Kept...>;
};

template <typename First, typename Second, typename... Rest, typename... Kept>
struct all_but_last<type_list<First, Second, Rest...>, type_list<Kept...>>
    : all_but_last<type_list<Second, Rest...>, type_list<Kept..., First>> {};

template <typename Setter>
using setter_indices_t = typename all_but_last<typename indexed_shape<Setter>::list>::type;

/// Whether two lists of indices are of the same types, as values.
template <typename A, typename B>
inline constexpr bool same_indices_v = false;

template <typename... A, typename... B>
inline constexpr bool same_indices_v<type_list<A...>, type_list<B...>> =
    std::is_same_v<type_list<remove_cvref_t<A>...>, type_list<remove_cvref_t<B>...>>;

/// What keeps an indexed getter from reading a `T`: as `result_fault_v`,
/// and 3 for an index taken by a reference other than const&.
template <typename T, typename Getter>
inline constexpr int indexed_getter_fault_v =
    result_fault_v<T, typename indexed_shape<Getter>::result> != 0
        ? result_fault_v<T, typename indexed_shape<Getter>::result>
    : !indices_by_value_v<typename indexed_shape<Getter>::list> ? 3
                                                                : 0;

/// What keeps an indexed setter from writing a `T` at the indices
/// `Indices`: as `argument_fault_v` for its last parameter, and 3 where its
/// other parameters are not those indices, each taken by value or by const&.
template <typename T, typename Setter, typename Indices, typename Shape = indexed_shape<Setter>,
          bool = (Shape::parameters >= 2)>
inline constexpr int indexed_setter_fault_v = 3;

/// Whether the parameters of `Setter` before its value are `Indices`, each
/// taken by value or by const&.
template <typename Setter, typename Indices, typename Before = setter_indices_t<Setter>>
inline constexpr bool takes_indices_v =
    same_indices_v<Before, Indices>&& indices_by_value_v<Before>;

template <typename T, typename Setter, typename Indices, typename Shape>
inline constexpr int indexed_setter_fault_v<T, Setter, Indices, Shape, true> =
    takes_indices_v<Setter, Indices>
        ? argument_fault_v<T, type_at_t<Shape::parameters - 1, typename Shape::list>,
                           typename Shape::result>
        : 3;

// The checks of an indexed getter, in each kind that has one.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define VALDORAN_DETAIL_INDEXED_GETTER_CHECKS(Kind)                                  \
    static_assert(detail::indexed_getter_fault_v<T, decltype(Getter)> != 1,          \
                  #Kind ": an indexed Getter must return a value convertible to T"); \
    static_assert(detail::indexed_getter_fault_v<T, decltype(Getter)> != 2, #Kind    \
                  ": T is a reference, so Getter must return a reference to a T: a " \
                  "reference to the value it returns would dangle");                 \
    static_assert(detail::indexed_getter_fault_v<T, decltype(Getter)> != 3,          \
                  #Kind ": an indexed Getter must take each index by value or by const&");
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

/// Whether an index of class type `Index` can be passed on as the caller's
/// own object `A` is, without a conversion: `A` is an `Index` or derived
/// from one.
template <typename Index, typename A>
inline constexpr bool refers_to_index_v =
    std::is_same_v<remove_cvref_t<A>, Index> || std::is_base_of_v<Index, remove_cvref_t<A>>;

/// What an element that refuses its copy is made of: it is never made.
struct refused_element {};

/// An index of scalar type: the element holds it by value, as a member of
/// its own, which the subscript's argument stores in place. The element
/// converts to it from any argument, a number with the caller's own
/// conversions and warnings, a class type (another property, say) through
/// its conversion.
template <typename Parameter, bool = std::is_class_v<remove_cvref_t<Parameter>>>
struct index_slot {
    using type = remove_cvref_t<Parameter>;
    /// What the element holds.
    using held = type;
    /// What the element converts from without a template.
    using direct = type;
    /// An argument of class type that converts to the index.
    template <typename A>
    struct from : std::enable_if<std::is_class_v<remove_cvref_t<A>> && converts_v<A&&, type>> {};
    /// None is converted apart.
    template <typename A>
    struct converted_from {};
};

/// Says that the elements of a braced list make an index of class type.
struct braced_index {};

/// What no argument converts to.
struct no_direct_index {
    no_direct_index() = delete;
};

/// Where an index of class type converted from the caller's argument lives
/// (`o.Named["abc"]`): a temporary of the caller's statement, the default
/// argument of the subscript argument's constructor, so that it is made
/// once for a read and a write together and is gone with the statement. Apart
/// from the element: the element of an index the caller passes as it is then
/// has nothing to destroy, and an optimiser sees that no call reaches into it.
template <typename Type>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class converted_index {
public:
    VALDORAN_INLINE converted_index() noexcept = default;
    converted_index(const converted_index&) = delete;
    converted_index& operator=(const converted_index&) = delete;
    VALDORAN_INLINE ~converted_index() {
        if (my_made) {
            my_storage.value.~Type();
        }
    }

    /// Makes the index from `index`; returns where it lies.
    template <typename A>
    VALDORAN_INLINE const Type* make(A&& index) {
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): made in place, destroyed above.
        ::new (static_cast<void*>(__builtin_addressof(my_storage.value)))
            Type(static_cast<A&&>(index));
        my_made = true;
        return __builtin_addressof(my_storage.value);
    }

    /// Makes the index from the elements of a braced list (`o.At[{1, 0, 0}]`),
    /// as the hand-written call's parameter is made from it.
    template <typename... A>
    VALDORAN_INLINE const Type* make_braced(A&&... elements) {
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): made in place, destroyed above.
        ::new (static_cast<void*>(__builtin_addressof(my_storage.value)))
            Type{static_cast<A&&>(elements)...};
        my_made = true;
        return __builtin_addressof(my_storage.value);
    }

private:
    // NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
    union storage {
        char none;
        Type value;
        // Nothing made until `make`; and a union of a member with a constructor of
        // its own has no default constructor unless one is written.
        // NOLINTNEXTLINE(modernize-use-equals-default,cppcoreguidelines-pro-type-member-init)
        storage() noexcept {}
        // NOLINTNEXTLINE(modernize-use-equals-default): converted_index destroys what it made.
        ~storage() {}
    };
    storage my_storage;
    bool my_made = false;
};

/// An index of class type: a reference to the caller's own object where it
/// is one, so that nothing is copied; otherwise to the argument converted
/// once into a `converted_index`, as the hand-written call converts it once.
template <typename Parameter>
class index_slot<Parameter, true> {
public:
    using type = remove_cvref_t<Parameter>;
    using held = index_slot;
    using direct = no_direct_index;
    /// An argument passed on as it is: an object of the index's type.
    template <typename A>
    struct from : std::enable_if<refers_to_index_v<type, A>> {};
    /// An argument that converts to the index.
    template <typename A>
    struct converted_from
        : std::enable_if<!refers_to_index_v<type, A> && converts_v<A&&, Parameter>> {};

    template <typename A>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): no element is copied.
    VALDORAN_INLINE explicit index_slot(A&& index) noexcept
        : my_index(__builtin_addressof(index)),
          my_moves(!std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>) {
    }

    template <typename A>
    VALDORAN_INLINE index_slot(A&& index, converted_index<type>& place)
        : my_index(place.make(static_cast<A&&>(index))) {}

    template <typename... A>
    VALDORAN_INLINE index_slot(braced_index /*elements follow*/, converted_index<type>& place,
                               A&&... elements)
        : my_index(place.make_braced(static_cast<A&&>(elements)...)) {}

    /// The index for an accessor parameter of type `P`: a reference, or for
    /// a parameter by value a copy, moved from an rvalue at its last use.
    template <typename P, bool Last>
    [[nodiscard]] VALDORAN_INLINE decltype(auto) pass() const {
        if constexpr (std::is_reference_v<P> || !Last) {
            return static_cast<const type&>(*my_index);
        } else {
            if (my_moves) {
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the caller's rvalue.
                return type(static_cast<type&&>(*const_cast<type*>(my_index)));
            }
            return type(*my_index);
        }
    }

private:
    const type* my_index;
    bool my_moves = true;
};

/// The getter and the setter that an element of `Property` calls, as its
/// template arguments, so that each access names them as constants: those
/// of a const owner for an element of one (`Property` const). Read off the
/// property's template arguments, by each indexed kind, as the property is
/// still incomplete where its subscript names its elements.
template <typename Property>
struct element_accessors;

template <typename Property, std::size_t K, std::size_t N,
          auto Getter = element_accessors<Property>::getter,
          auto Setter = element_accessors<Property>::setter>
class indexed_element;

template <typename Property, std::size_t K, std::size_t N>
class indexed_argument;

/// A list of positions, 1 to N, for the subscript of several indices.
template <std::size_t... K>
struct positions {};

template <std::size_t N, std::size_t... K>
struct make_positions : make_positions<N - 1, N, K...> {};

template <std::size_t... K>
struct make_positions<0, K...> {
    using type = positions<K...>;
};

#if defined(__cpp_multidimensional_subscript) && __cpp_multidimensional_subscript >= 202110L
inline constexpr bool comma_subscript_v = true;
#else
inline constexpr bool comma_subscript_v = false;
#endif

template <typename Self, std::size_t N>
class indexed_subscript;

template <typename Self, std::size_t N,
          typename = typename make_positions<(N > 1 && comma_subscript_v) ? N : 0>::type>
class indexed_subscripts;

template <typename Property, std::size_t K, std::size_t N>
using index_slot_t =
    index_slot<type_at_t<K - 1, typename std::remove_const_t<Property>::valdoran_indexed::indices>>;

/// The part of an element that every position shares: where the owner or
/// the element of the indices before lies, and this position's index.
template <typename Property, std::size_t K, std::size_t N>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class indexed_position {
protected:
    using self_type = std::remove_const_t<Property>;
    using traits = typename self_type::valdoran_indexed;
    using owner_type = typename traits::owner_type;
    using prefix_type =
        std::conditional_t<K == 1, owner_type, const indexed_element<Property, K - 1, N>>;
    using slot = index_slot_t<Property, K, N>;

    // Nothing made: the argument stores a scalar index and the subscript the
    // prefix, in place, so that a debug build runs no constructor of the
    // library's for them.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init,hicpp-member-init)
    indexed_position() = default;  // cppcheck-suppress uninitMemberVar

    explicit indexed_position(refused_element /*never*/) noexcept;

    // Inlined also where an exception unwinds: out of line, the element would
    // have to be kept in memory for it.
    VALDORAN_INLINE ~indexed_position() = default;

    template <typename... A>
    VALDORAN_INLINE explicit indexed_position(int /*converted*/, A&&... index)
        : my_prefix(nullptr), my_slot(static_cast<A&&>(index)...) {}

    /// Calls `Accessor` on the owner with every index, then `later`. The
    /// owner and a scalar index are read in place, each a member, rather
    /// than through a function that a debug build would call.
    template <auto Accessor, bool Last, typename... Later>
    VALDORAN_INLINE decltype(auto) invoke(Later&&... later) const {
        using parameter = type_at_t<K - 1, typename indexed_shape<decltype(Accessor)>::list>;
        if constexpr (K > 1) {
            if constexpr (std::is_class_v<typename slot::type>) {
                return my_prefix->template invoke<Accessor, Last>(
                    my_slot.template pass<parameter, Last>(), static_cast<Later&&>(later)...);
            } else {
                return my_prefix->template invoke<Accessor, Last>(my_slot,
                                                                  static_cast<Later&&>(later)...);
            }
        } else {
            if constexpr (traits::unbound_message != nullptr) {
                if (VALDORAN_UNLIKELY(my_prefix == nullptr)) {
                    throw_unbound(traits::unbound_message);
                }
            }
            if constexpr (std::is_class_v<typename slot::type>) {
                return (static_cast<decltype(class_of(Accessor))>(my_prefix)->*Accessor)(
                    my_slot.template pass<parameter, Last>(), static_cast<Later&&>(later)...);
            } else {
                return (static_cast<decltype(class_of(Accessor))>(my_prefix)->*Accessor)(
                    my_slot, static_cast<Later&&>(later)...);
            }
        }
    }

    template <typename, std::size_t, std::size_t>
    friend class indexed_position;
    template <typename, std::size_t, std::size_t, auto, auto>
    friend class indexed_element;
    template <typename, std::size_t>
    friend class indexed_subscript;
    template <typename, std::size_t, typename>
    friend class indexed_subscripts;

    prefix_type* my_prefix;
    typename slot::held my_slot;
};

/// The value of an element that is read and written: what its setter
/// returns, as for the other kinds; nothing for a setter that returns nothing.
template <typename T, auto Setter, typename Kind>
struct element_set_result {
    using type = void;
};

template <typename T, auto Setter>
struct element_set_result<T, Setter, write_only_kind> {
    using type = typename indexed_shape<decltype(Setter)>::result;
};

template <typename T, auto Setter>
struct element_set_result<T, Setter, read_write_kind> {
    using result = typename indexed_shape<decltype(Setter)>::result;
    using type = std::conditional_t<
        std::is_void_v<result>, void,
        std::conditional_t<!std::is_reference_v<T> || refers_in_place_v<T, result>, T,
                           remove_cvref_t<T>>>;
};

/// A `V` written to an element of value type `T`; another element of the
/// same property too, read first.
template <typename T, typename V>
struct element_write : std::enable_if<converts_v<V&&, remove_cvref_t<T>>> {};

/// An element for indices still to come: `o.Cell[r]` of `get_cell(r, c)`.
/// It takes the next index and nothing else.
template <typename Property, std::size_t K, std::size_t N, auto Getter, auto Setter>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class indexed_element : public indexed_position<Property, K, N> {
public:
    /// The element for the next index, `o.Cell[r][c]`.
    VALDORAN_INLINE const indexed_element<Property, K + 1, N>&& operator[](
        indexed_argument<Property, K + 1, N>&& index VALDORAN_DETAIL_LIFETIMEBOUND) const {
        index.my_prefix = this;
        return static_cast<const indexed_element<Property, K + 1, N>&&>(index);
    }

    /// Refused: an element lives only in its statement.
    template <typename Other,
              typename = std::enable_if_t<std::is_same_v<remove_cvref_t<Other>, indexed_element>>>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): it refuses that copy.
    indexed_element(Other&& /*other*/)  // cppcheck-suppress noExplicitConstructor
        : indexed_position<Property, K, N>(refused_element{}) {
        static_assert(always_false_v<Other>, VALDORAN_DETAIL_ELEMENT_COPIED);
    }

    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    indexed_element(const indexed_element&) = delete;  // An element lives only in its statement: write `o.Name[i][j] = v;`.
    indexed_element& operator=(const indexed_element&) = delete;  // An element lives only in its statement: write `o.Name[i][j] = v;`.
    // clang-format on
    VALDORAN_INLINE ~indexed_element() = default;

protected:
    indexed_element() = default;
    // Written out, as an inherited constructor is no VALDORAN_INLINE function.
    template <typename... A>
    VALDORAN_INLINE explicit indexed_element(int converted, A&&... index)
        : indexed_position<Property, K, N>(converted, static_cast<A&&>(index)...) {}
};

/// The value type of an element read through `Getter`: the property's, or
/// for the const overload of a getter overloaded on const, that overload's.
template <typename T, typename Getter, typename PropertyGetter>
struct element_value {
    using type = remove_cvref_t<typename indexed_shape<Getter>::result>;
};

template <typename T, typename Getter>
struct element_value<T, Getter, Getter> {
    using type = T;
};

/// What no conversion asks for: the type a write-only element's conversion
/// converts to, so that it drops out of every conversion at once.
struct no_conversion {
    no_conversion() = delete;
};

/// What a read of an element over `Getter` gives, as for the other kinds
/// (`read_result`): the getter's own reference to the value, or a `T`; for a
/// write-only element, nothing a conversion asks for.
template <typename T, typename Getter, bool = (indexed_shape<Getter>::parameters > 0)>
struct element_read {
    using type = no_conversion;
};

template <typename T, typename Getter>
struct element_read<T, Getter, true> {
    using type = typename read_result<T, Getter, typename indexed_shape<Getter>::result>::type;
};

/// An element for every index: used like a property of the value type, whose
/// reads call the getter and whose writes call the setter with its indices.
/// Each is read and written only as the rvalue its statement made: a named
/// reference to one (`auto&& e = o.Reg[1];`) outlives it.
template <typename Property, std::size_t N, auto Getter, auto Setter>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class indexed_element<Property, N, N, Getter, Setter> : public indexed_position<Property, N, N> {
    using base = indexed_position<Property, N, N>;
    using traits = typename base::traits;
    using T = typename element_value<typename traits::value_type, decltype(Getter),
                                     std::remove_const_t<decltype(traits::getter)>>::type;
    using plain = remove_cvref_t<T>;
    using read_type = typename element_read<T, decltype(Getter)>::type;
    // A const owner writes only through a const setter, and reads only
    // through a const getter, as the hand-written call would.
    static constexpr bool writable =
        traits::kind::writable && (!std::is_const_v<Property> || const_setter_v<decltype(Setter)>);
    static constexpr bool reads_here =
        !std::is_const_v<Property> || indexed_shape<decltype(Getter)>::const_object;
    // An element of one index held by value calls its accessors in each
    // member, with no function of the library's between, as the other kinds
    // do, so that a debug build runs the accessor alone. Every other element
    // calls them through `invoke`.
    static constexpr bool in_place = N == 1 && !std::is_class_v<typename base::slot::type>;

public:
    /// The type of the value the element stands for.
    using value_type = T;
    /// What the element can do, for the library's operators: as its
    /// property, read-only where the owner is const and its setter is not.
    using valdoran_property_kind =
        property_kind<traits::kind::readable, writable, true, false, true>;
    /// What `set` and `=` return: what the setter returns.
    using set_result_type =
        typename element_set_result<T, traits::setter, typename traits::kind>::type;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
// The calls in place: the owner, tested first where the property may be
// unbound, and the one index, both members. The accessors are the class's
// template parameters `Getter` and `Setter`: g++ calls a member function
// named by any other constant through its pointer in a debug build, with a
// test of whether it is virtual.
#define VALDORAN_DETAIL_ELEMENT_OWNER(accessor)                          \
    static_cast<decltype(class_of(accessor))>(                           \
        traits::unbound_message != nullptr && this->my_prefix == nullptr \
            ? (throw_unbound(traits::unbound_message), this->my_prefix)  \
            : this->my_prefix)
#define VALDORAN_DETAIL_ELEMENT_GET (VALDORAN_DETAIL_ELEMENT_OWNER(Getter)->*Getter)(this->my_slot)
#define VALDORAN_DETAIL_ELEMENT_SET(value) \
    (VALDORAN_DETAIL_ELEMENT_OWNER(Setter)->*Setter)(this->my_slot, value)
#define VALDORAN_DETAIL_ELEMENT_READ                        \
    static_assert(reads_here, VALDORAN_DETAIL_CONST_OWNER); \
    if constexpr (in_place) {                               \
        return VALDORAN_DETAIL_ELEMENT_GET;                 \
    } else {                                                \
        return this->template invoke<Getter, true>();       \
    }
// A write of `value`, a `V`, passed as the setter takes it; `keep` is what
// becomes of the setter's result: `return static_cast<set_result_type>` or
// `(void)`.
#define VALDORAN_DETAIL_ELEMENT_WRITE(V, value, keep)                                    \
    static_assert(writable || !traits::kind::writable,                                   \
                  "valdoran: the owner is const, and so is this element: its setter is " \
                  "not const, so it cannot be written");                                 \
    static_assert(traits::kind::writable, VALDORAN_DETAIL_READ_ONLY);                    \
    if constexpr (!writable) {                                                           \
        keep(declval<set_result_type>());                                                \
    } else if constexpr (in_place) {                                                     \
        using shape = indexed_shape<decltype(Setter)>;                                   \
        using argument = type_at_t<shape::parameters - 1, typename shape::list>;         \
        using passed = passed_as_t<argument, T, V>;                                      \
        keep(VALDORAN_DETAIL_ELEMENT_SET(static_cast<passed>(static_cast<V&&>(value)))); \
    } else {                                                                             \
        keep(write(static_cast<V&&>(value)));                                            \
    }
    // NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

    /// Returns the getter's result for these indices.
    template <typename Kind = typename traits::kind, std::enable_if_t<Kind::readable, int> = 0>
    [[nodiscard]] VALDORAN_INLINE T get() const&& {
        VALDORAN_DETAIL_ELEMENT_READ
    }

    /// Refused: a reference to an element outlives it.
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    template <typename Kind = typename traits::kind, std::enable_if_t<Kind::readable, int> = 0>
    T get() const& = delete;  // This element is gone with the statement that made it: write `T x = o.Name[i];`.
    // clang-format on

    /// Reads the element: the same as `get()`, and over a getter that returns
    /// a reference to the value, that reference itself. The only implicit
    /// conversion; not a template, so that `switch` and conversions to other
    /// arithmetic types take it.
    VALDORAN_INLINE operator read_type() const&& {  // NOLINT(google-explicit-constructor)
        VALDORAN_DETAIL_ELEMENT_READ
    }

    /// Refused: a reference to an element outlives it.
    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    operator read_type() const& = delete;  // This element is gone with the statement that made it: write `T x = o.Name[i];`.
    // clang-format on

    /// Calls the setter with these indices and `value`, passed as the
    /// hand-written call passes it; returns what a read-write setter returns.
    template <typename V = plain, typename = typename element_write<T, V>::type>
    VALDORAN_INLINE set_result_type set(V&& value) const&& {
        VALDORAN_DETAIL_ELEMENT_WRITE(V, value, return static_cast<set_result_type>)
    }

    /// Refused: this element is gone with its statement.
    template <typename V = plain>
    set_result_type set(V&& /*value*/) const& {
        static_assert(always_false_v<V>, VALDORAN_DETAIL_ELEMENT_NAMED);
        return declval<set_result_type>();
    }

    /// Writes the element: the same as `set(value)`. Its value is what the
    /// setter returned, as for a compiler-supported property, or for a
    /// write-only element over a setter that returns nothing, the element.
    template <typename V = plain, typename = typename element_write<T, V>::type>
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    VALDORAN_INLINE auto operator=(V&& value) const&& -> std::conditional_t<
        traits::kind::readable, set_result_type,
        write_only_assigned_t<set_result_type, const indexed_element&&>> {
        if constexpr (traits::kind::readable || !std::is_void_v<set_result_type>) {
            VALDORAN_DETAIL_ELEMENT_WRITE(V, value, return static_cast<set_result_type>)
        } else {
            VALDORAN_DETAIL_ELEMENT_WRITE(V, value, (void))
            return static_cast<const indexed_element&&>(*this);
        }
    }

    /// Refused: this element is gone with its statement.
    template <typename V = plain>
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,cppcoreguidelines-c-copy-assignment-signature)
    void operator=(V&& /*value*/) const& {
        static_assert(always_false_v<V>, VALDORAN_DETAIL_ELEMENT_NAMED);
    }

    /// Refused: an element lives only in its statement.
    template <typename Other,
              typename = std::enable_if_t<std::is_same_v<remove_cvref_t<Other>, indexed_element>>>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): it refuses that copy.
    indexed_element(Other&& /*other*/)  // cppcheck-suppress noExplicitConstructor
        : base(refused_element{}) {
        static_assert(always_false_v<Other>, VALDORAN_DETAIL_ELEMENT_COPIED);
    }

    // The compiler quotes the declaration's line: its comment stays on it.
    // clang-format off
    indexed_element(const indexed_element&) = delete;  // An element lives only in its statement: write `T x = o.Name[i];` or `o.Name[i] = v;`.
    indexed_element& operator=(const indexed_element&) = delete;  // An element lives only in its statement: write `o.Name[i] = v;`.
    // clang-format on
    VALDORAN_INLINE ~indexed_element() = default;

// One get, the operation on the copy, one set, as the other kinds' compound
// assignments do (detail/compound_operators.hpp); members, as an element is
// an rvalue, which those operators do not take. Each compiles one of its
// branches, chosen at compile time.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,readability-function-cognitive-complexity)
#define VALDORAN_DETAIL_ELEMENT_STEP(compound, binary, right, read, write_value) \
    if constexpr (std::is_arithmetic_v<plain> &&                                 \
                  std::is_arithmetic_v<remove_cvref_t<operand_t<U>>>) {          \
        plain current = static_cast<plain>(read binary right);                   \
        return write_value(static_cast<plain&&>(current));                       \
    } else {                                                                     \
        plain current = read;                                                    \
        current compound right;                                                  \
        return write_value(static_cast<plain&&>(current));                       \
    }
#define VALDORAN_DETAIL_ELEMENT_STEPS(compound, binary, right)                             \
    if constexpr (in_place) {                                                              \
        VALDORAN_DETAIL_ELEMENT_STEP(compound, binary, right, VALDORAN_DETAIL_ELEMENT_GET, \
                                     VALDORAN_DETAIL_ELEMENT_SET)                          \
    } else {                                                                               \
        VALDORAN_DETAIL_ELEMENT_STEP(compound, binary, right, read_value(), write)         \
    }
#define VALDORAN_DETAIL_ELEMENT_COMPOUND(compound, binary)                                      \
    /** `e compound v`: one get, then one set of the result; returns what set did. */           \
    template <typename U = plain, typename P = indexed_element>                                 \
    VALDORAN_INLINE auto operator compound(U&& operand) const&&->std::enable_if_t<              \
        std::is_void_v<decltype(void(declval<plain&>() compound declval<operand_t<U>>()))>,     \
        set_result_of_t<P>> {                                                                   \
        if constexpr (!reads_and_writes<P>()) {                                                 \
            return;                                                                             \
        } else if constexpr (is_property_v<U>) {                                                \
            operand_t<U> right = access::read(static_cast<U&&>(operand));                       \
            VALDORAN_DETAIL_ELEMENT_STEPS(compound, binary, static_cast<operand_t<U>&&>(right)) \
        } else {                                                                                \
            VALDORAN_DETAIL_ELEMENT_STEPS(compound, binary, static_cast<U&&>(operand))          \
        }                                                                                       \
    }
    VALDORAN_DETAIL_ELEMENT_COMPOUND(+=, +)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(-=, -)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(*=, *)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(/=, /)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(%=, %)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(&=, &)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(|=, |)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(^=, ^)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(<<=, <<)
    VALDORAN_DETAIL_ELEMENT_COMPOUND(>>=, >>)
#undef VALDORAN_DETAIL_ELEMENT_COMPOUND
#undef VALDORAN_DETAIL_ELEMENT_STEPS
#undef VALDORAN_DETAIL_ELEMENT_STEP

#define VALDORAN_DETAIL_ELEMENT_PREFIX(step, read, write_value) \
    plain current = read;                                       \
    step current;                                               \
    return write_value(static_cast<plain&&>(current));
#define VALDORAN_DETAIL_ELEMENT_POSTFIX(step, read, write_value) \
    plain previous = read;                                       \
    plain current = previous;                                    \
    step current;                                                \
    (void)write_value(static_cast<plain&&>(current));            \
    return previous;
#define VALDORAN_DETAIL_ELEMENT_INCREMENTS(step)                                                 \
    /** Prefix: one get, the step, one set; returns what set returned. */                        \
    template <typename P = indexed_element>                                                      \
    VALDORAN_INLINE auto operator step() const&&->std::enable_if_t<                              \
        std::is_void_v<decltype(void(step declval<plain_value_t<P>&>()))>, set_result_of_t<P>> { \
        if constexpr (!reads_and_writes<P>()) {                                                  \
            return;                                                                              \
        } else if constexpr (in_place) {                                                         \
            VALDORAN_DETAIL_ELEMENT_PREFIX(step, VALDORAN_DETAIL_ELEMENT_GET,                    \
                                           VALDORAN_DETAIL_ELEMENT_SET)                          \
        } else {                                                                                 \
            VALDORAN_DETAIL_ELEMENT_PREFIX(step, read_value(), write)                            \
        }                                                                                        \
    }                                                                                            \
    /** Postfix: as prefix, but returns the value read. */                                       \
    template <typename P = indexed_element>                                                      \
    VALDORAN_INLINE auto operator step(int) const&&->std::enable_if_t<                           \
        std::is_void_v<decltype(void(step declval<plain_value_t<P>&>()))>, plain> {              \
        if constexpr (!reads_and_writes<P>()) {                                                  \
            return declval<plain>();                                                             \
        } else if constexpr (in_place) {                                                         \
            VALDORAN_DETAIL_ELEMENT_POSTFIX(step, VALDORAN_DETAIL_ELEMENT_GET,                   \
                                            VALDORAN_DETAIL_ELEMENT_SET)                         \
        } else {                                                                                 \
            VALDORAN_DETAIL_ELEMENT_POSTFIX(step, read_value(), write)                           \
        }                                                                                        \
    }
    VALDORAN_DETAIL_ELEMENT_INCREMENTS(++)
    VALDORAN_DETAIL_ELEMENT_INCREMENTS(--)
#undef VALDORAN_DETAIL_ELEMENT_INCREMENTS
#undef VALDORAN_DETAIL_ELEMENT_POSTFIX
#undef VALDORAN_DETAIL_ELEMENT_PREFIX
    // NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,readability-function-cognitive-complexity)

    VALDORAN_DETAIL_READ_MEMBERS(indexed_element, const&&)

    /// Refused: this element is gone with its statement.
    // Not for integral and enumeration types, which g++ weighs for `switch`
    // against the conversion above and warns of its choice; the deleted one
    // refuses those.
    template <typename U, typename = std::enable_if_t<!std::is_reference_v<U> &&
                                                      !std::is_integral_v<U> && !std::is_enum_v<U>>>
    explicit operator U() const& {
        static_assert(always_false_v<U>, VALDORAN_DETAIL_ELEMENT_NAMED);
        return declval<U>();
    }
    /// Refused: this element is gone with its statement.
    template <int = 0>
    const plain* operator->() const& {
        static_assert(always_false_v<Property>, VALDORAN_DETAIL_ELEMENT_NAMED);
        return nullptr;
    }
    /// Refused: this element is gone with its statement.
    template <typename Index>
    void operator[](Index&& /*index*/) const& {
        static_assert(always_false_v<Index>, VALDORAN_DETAIL_ELEMENT_NAMED);
    }

protected:
    indexed_element() = default;
    // Written out, as an inherited constructor is no VALDORAN_INLINE function.
    template <typename... A>
    VALDORAN_INLINE explicit indexed_element(int converted, A&&... index)
        : base(converted, static_cast<A&&>(index)...) {}

private:
    template <typename Stream, typename P, std::size_t M, auto G, auto S, typename>
    friend Stream&& operator>>(Stream&& in, const indexed_element<P, M, M, G, S>&& element);
    template <typename P, std::size_t M, auto G, auto S>
    friend void swap(const indexed_element<P, M, M, G, S>&& first,
                     const indexed_element<P, M, M, G, S>&& second);

    [[nodiscard]] VALDORAN_INLINE T read_value() const {
        return this->template invoke<Getter, false>();
    }

    template <typename V>
    VALDORAN_INLINE set_result_type write(V&& value) const {
        static_assert(writable || !traits::kind::writable,
                      "valdoran: the owner is const, and so is this element: its setter is "
                      "not const, so it cannot be written");
        static_assert(traits::kind::writable, VALDORAN_DETAIL_READ_ONLY);
        if constexpr (writable) {
            using shape = indexed_shape<decltype(Setter)>;
            using argument = type_at_t<shape::parameters - 1, typename shape::list>;
            // To void where the setter's result is not the element's value.
            return static_cast<set_result_type>(this->template invoke<Setter, true>(
                static_cast<passed_as_t<argument, T, V>>(static_cast<V&&>(value))));
        } else {
            return declval<set_result_type>();
        }
    }

    // A template, as the other kinds' read is, so that it is described in the
    // debug information only where an operator reads the element.
    friend struct access;
    template <int = 0>
    [[nodiscard]] VALDORAN_INLINE read_type read() const {
        VALDORAN_DETAIL_ELEMENT_READ
    }
#undef VALDORAN_DETAIL_ELEMENT_WRITE
#undef VALDORAN_DETAIL_ELEMENT_READ
#undef VALDORAN_DETAIL_ELEMENT_SET
#undef VALDORAN_DETAIL_ELEMENT_GET
#undef VALDORAN_DETAIL_ELEMENT_OWNER
};

/// What a subscript's argument converts to: the element of the next index,
/// made from it in the caller's statement. The subscript hands it back as
/// an `indexed_element`, a base that no argument converts to, so that an
/// element used as the index of another (`o.Reg[o.Reg[1]]`) is read rather
/// than taken for the element itself.
template <typename Property, std::size_t K, std::size_t N>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class indexed_argument : public indexed_element<Property, K, N> {
    using slot = index_slot_t<Property, K, N>;
    // Whether a braced list of `A...` makes the index, of class type.
    template <typename... A>
    using braced_t = std::enable_if_t<std::is_class_v<typename slot::type>,
                                      decltype(void(typename slot::type{declval<A>()...}))>;

public:
    /// A scalar index, converted as the hand-written call converts it, and
    /// stored in place: the bases make nothing, so that a debug build runs
    /// one constructor, this one, rather than one for each base.
    // NOLINTNEXTLINE(google-explicit-constructor): the subscript's argument converts.
    VALDORAN_INLINE indexed_argument(  // cppcheck-suppress noExplicitConstructor
        typename slot::direct index) noexcept {
        this->my_slot = index;
    }

    /// An index of class type, or an object of class type that converts to
    /// a scalar index.
    template <typename A, typename = typename slot::template from<A>::type>
    // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
    VALDORAN_INLINE indexed_argument(A&& index)  // cppcheck-suppress noExplicitConstructor
        : indexed_element<Property, K, N>(0, static_cast<A&&>(index)) {}

    /// An argument that converts to an index of class type, converted into
    /// `place`, which lives until the end of the caller's statement.
    template <typename A, typename = typename slot::template converted_from<A>::type>
    // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
    VALDORAN_INLINE indexed_argument(  // cppcheck-suppress noExplicitConstructor
        A&& index,
        converted_index<typename slot::type>&& place = converted_index<typename slot::type>())
        : indexed_element<Property, K, N>(0, static_cast<A&&>(index), place) {}

    /// The elements of a braced list that make an index of class type
    /// (`o.At[{1, 0, 0}]`, of two to four elements), made into `place`.
    template <typename A1, typename A2, typename = braced_t<A1, A2>>
    // NOLINTNEXTLINE(google-explicit-constructor): the subscript's argument converts.
    VALDORAN_INLINE indexed_argument(  // cppcheck-suppress noExplicitConstructor
        A1&& first, A2&& second,
        converted_index<typename slot::type>&& place = converted_index<typename slot::type>())
        : indexed_element<Property, K, N>(0, braced_index{}, place, static_cast<A1&&>(first),
                                          static_cast<A2&&>(second)) {}
    template <typename A1, typename A2, typename A3, typename = braced_t<A1, A2, A3>>
    // NOLINTNEXTLINE(google-explicit-constructor): the subscript's argument converts.
    VALDORAN_INLINE indexed_argument(  // cppcheck-suppress noExplicitConstructor
        A1&& first, A2&& second, A3&& third,
        converted_index<typename slot::type>&& place = converted_index<typename slot::type>())
        : indexed_element<Property, K, N>(0, braced_index{}, place, static_cast<A1&&>(first),
                                          static_cast<A2&&>(second), static_cast<A3&&>(third)) {}
    template <typename A1, typename A2, typename A3, typename A4,
              typename = braced_t<A1, A2, A3, A4>>
    // NOLINTNEXTLINE(google-explicit-constructor): the subscript's argument converts.
    VALDORAN_INLINE indexed_argument(  // cppcheck-suppress noExplicitConstructor
        A1&& first, A2&& second, A3&& third, A4&& fourth,
        converted_index<typename slot::type>&& place = converted_index<typename slot::type>())
        : indexed_element<Property, K, N>(0, braced_index{}, place, static_cast<A1&&>(first),
                                          static_cast<A2&&>(second), static_cast<A3&&>(third),
                                          static_cast<A4&&>(fourth)) {}

    indexed_argument(const indexed_argument&) = delete;
    indexed_argument& operator=(const indexed_argument&) = delete;
    VALDORAN_INLINE ~indexed_argument() = default;
};

// Points `target` to the owner of the property `Self` whose subscript is
// `this`: its pointer, or for an embedded property its own address less its
// offset in the owner. A statement rather than a function, so that a debug
// build computes it in place, as the other kinds find their owner.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-pro-type-const-cast,cppcoreguidelines-pro-bounds-pointer-arithmetic)
#define VALDORAN_DETAIL_SUBSCRIPT_OWNER(target)                                   \
    using traits = typename Self::valdoran_indexed;                               \
    if constexpr (std::is_void_v<typename traits::place>) {                       \
        target = static_cast<const Self*>(this)->my_object;                       \
    } else {                                                                      \
        target = reinterpret_cast<typename traits::owner_type*>(                  \
            const_cast<char*>(reinterpret_cast<const char*>(this)) -              \
            std::integral_constant<std::size_t, traits::place::offset()>::value); \
    }
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-pro-type-const-cast,cppcoreguidelines-pro-bounds-pointer-arithmetic)

/// The subscript of an indexed property `Self` of `N` indices: `o.Reg[i]`
/// makes the element of the first index. A base of each indexed kind, of
/// its own type for each, so that it takes no byte of an owner.
template <typename Self, std::size_t N>
class indexed_subscript {
public:
    /// The element of index `index`.
    VALDORAN_INLINE const indexed_element<Self, 1, N>&& operator[](
        indexed_argument<Self, 1, N>&& index VALDORAN_DETAIL_LIFETIMEBOUND) {
        VALDORAN_DETAIL_SUBSCRIPT_OWNER(index.my_prefix)
        return static_cast<const indexed_element<Self, 1, N>&&>(index);
    }

    /// The element of index `index` of a const owner, which reads only.
    VALDORAN_INLINE const indexed_element<const Self, 1, N>&& operator[](
        indexed_argument<const Self, 1, N>&& index VALDORAN_DETAIL_LIFETIMEBOUND) const {
        VALDORAN_DETAIL_SUBSCRIPT_OWNER(index.my_prefix)
        return static_cast<const indexed_element<const Self, 1, N>&&>(index);
    }
};

/// The subscripts of an indexed property; with several indices, where the
/// language has it, also `o.Cell[r, c]`: the element of `o.Cell[r][c]`.
template <typename Self, std::size_t N>
class indexed_subscripts<Self, N, positions<>> : public indexed_subscript<Self, N> {};

#if defined(__cpp_multidimensional_subscript) && __cpp_multidimensional_subscript >= 202110L
template <typename Self, std::size_t N, std::size_t... K>
class indexed_subscripts<Self, N, positions<K...>> : public indexed_subscript<Self, N> {
    template <typename Prefix, typename Last>
    VALDORAN_INLINE static Last& link(Prefix* prefix, Last& last) {
        last.my_prefix = prefix;
        return last;
    }
    template <typename Prefix, typename First, typename... Rest>
    VALDORAN_INLINE static decltype(auto) link(Prefix* prefix, First& first, Rest&... rest) {
        first.my_prefix = prefix;
        return link(&first, rest...);
    }

public:
    using indexed_subscript<Self, N>::operator[];

    /// The element of the indices `index...`.
    VALDORAN_INLINE const indexed_element<Self, N, N>&& operator[](
        indexed_argument<Self, K, N>&&... index VALDORAN_DETAIL_LIFETIMEBOUND) {
        typename Self::valdoran_indexed::owner_type* owner = nullptr;
        VALDORAN_DETAIL_SUBSCRIPT_OWNER(owner)
        return static_cast<const indexed_element<Self, N, N>&&>(link(owner, index...));
    }

    /// The element of the indices `index...` of a const owner.
    VALDORAN_INLINE const indexed_element<const Self, N, N>&& operator[](
        indexed_argument<const Self, K, N>&&... index VALDORAN_DETAIL_LIFETIMEBOUND) const {
        typename Self::valdoran_indexed::owner_type* owner = nullptr;
        VALDORAN_DETAIL_SUBSCRIPT_OWNER(owner)
        return static_cast<const indexed_element<const Self, N, N>&&>(link(owner, index...));
    }
};
#endif
#undef VALDORAN_DETAIL_SUBSCRIPT_OWNER

/// Reads a value from `in` into an element: one read of a `T` from the
/// stream, then one `set` if it succeeded, as for the other kinds.
/// A stream only: `100 >> o.Reg[1]` is a shift of the value read.
template <typename Stream, typename P, std::size_t N, auto G, auto S,
          typename = std::enable_if_t<std::is_class_v<remove_cvref_t<Stream>>>>
Stream&& operator>>(Stream&& in, const indexed_element<P, N, N, G, S>&& element) {
    using value_type = remove_cvref_t<typename indexed_element<P, N, N, G, S>::value_type>;
    value_type value{};
    if (in >> value) {
        (void)element.write(static_cast<value_type&&>(value));
    }
    return static_cast<Stream&&>(in);
}

/// Swaps the values of two elements of one read-write indexed property:
/// one get and one set of each, as `swap` of two properties does.
template <typename P, std::size_t N, auto G, auto S>
void swap(const indexed_element<P, N, N, G, S>&& first,
          const indexed_element<P, N, N, G, S>&& second) {
    using value_type = remove_cvref_t<typename indexed_element<P, N, N, G, S>::value_type>;
    value_type first_value = first.read_value();
    value_type second_value = second.read_value();
    (void)first.write(static_cast<value_type&&>(second_value));
    (void)second.write(static_cast<value_type&&>(first_value));
}

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_INDEXED_ELEMENT_HPP
