// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
#define VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP

#include <cstddef>
#include <type_traits>

#include "valdoran/detail/indexed_shape.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/type_helpers.hpp"

namespace valdoran::detail {

// What the type of a pointer to a member function says of it: how many
// arguments it takes, its result and the one argument it takes. This, and
// every check of an accessor below, reads the type alone, never a call: the
// owner is still incomplete where it declares its properties, and a call
// through a pointer to a virtual member of a class still being defined
// crashes g++ 12.
template <typename Accessor>
struct accessor_shape {
    static constexpr int arguments = -1;  // not a member function
    using result = void;
};

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): one shape per
// qualification of the member function.
#define VALDORAN_DETAIL_ACCESSOR_SHAPE(qualifiers)                  \
    template <typename Result, typename Class>                      \
    struct accessor_shape<Result (Class::*)() qualifiers> {         \
        static constexpr int arguments = 0;                         \
        using result = Result;                                      \
    };                                                              \
    template <typename Result, typename Class, typename Argument>   \
    struct accessor_shape<Result (Class::*)(Argument) qualifiers> { \
        static constexpr int arguments = 1;                         \
        using result = Result;                                      \
        using argument = Argument;                                  \
    };

VALDORAN_DETAIL_ACCESSOR_SHAPE()
VALDORAN_DETAIL_ACCESSOR_SHAPE(const)
VALDORAN_DETAIL_ACCESSOR_SHAPE(&)
VALDORAN_DETAIL_ACCESSOR_SHAPE(const&)
VALDORAN_DETAIL_ACCESSOR_SHAPE(noexcept)
VALDORAN_DETAIL_ACCESSOR_SHAPE(const noexcept)
VALDORAN_DETAIL_ACCESSOR_SHAPE(&noexcept)
VALDORAN_DETAIL_ACCESSOR_SHAPE(const& noexcept)
#undef VALDORAN_DETAIL_ACCESSOR_SHAPE
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

template <auto Accessor>
using shape_t = accessor_shape<decltype(Accessor)>;

/// A pointer to the class an accessor belongs to, the owner or a base of it,
/// as `decltype(detail::class_of(Accessor))`. The owner is converted to it
/// before the call, as the hand-written call converts `this`; that also keeps
/// g++'s alias analysis from warning about an accessor inherited from a base.
/// A declaration for `decltype` rather than a trait, so that no trait type is
/// described in the debug information of every access.
template <typename Member, typename Class>
Class* class_of(Member Class::*) noexcept;

/// What a getter returns.
template <auto Getter>
using getter_result_t = typename shape_t<Getter>::result;

/// What a setter takes.
template <auto Setter>
using setter_argument_t = typename shape_t<Setter>::argument;

/// What a setter returns; nothing for what is no accessor the kind takes,
/// which its refusal names.
template <auto Setter>
using setter_result_t = typename shape_t<Setter>::result;

// The value type of a property over a getter of type `Getter`: what it
// returns, without const or reference, also for a getter that takes
// indices; `void` for what is no getter, which the property then refuses
// with its message. Of the type, which a macro names as `decltype` of the
// getter it picks, without working the pick out twice.
template <typename Getter, bool = accessor_shape<Getter>::arguments == 0>
struct getter_value {
    using type = typename indexed_getter_value<Getter>::type;
};

template <typename Getter>
struct getter_value<Getter, true> {
    using type = remove_cvref_t<typename accessor_shape<Getter>::result>;
};

template <typename Getter>
using getter_value_t = typename getter_value<Getter>::type;

// The value type of a property over `Setter`: what it takes, without const
// or reference (after the indices of a setter that takes them); `void` for
// what is no setter.
template <auto Setter, bool = shape_t<Setter>::arguments == 1>
struct setter_value {
    using type = typename indexed_setter_value<decltype(Setter)>::type;
};

template <auto Setter>
struct setter_value<Setter, true> {
    using type = remove_cvref_t<setter_argument_t<Setter>>;
};

template <auto Setter>
using setter_value_t = typename setter_value<Setter>::type;

// Whether a `From` converts to `To`, as std::is_convertible says: through
// clang's builtin where there is one, as the standard trait's class template
// is the most costly part of declaring a property there.
template <typename From, typename To>
inline constexpr bool converts_v =
#if defined(__clang__)
    __is_convertible_to(From, To);
#else
    std::is_convertible_v<From, To>;
#endif

// Whether a `Result` can stand for the reference `T` without a temporary:
// binding a reference to a temporary that dies with the call would dangle.
template <typename T, typename Result>
inline constexpr bool refers_in_place_v = std::is_reference_v<Result>&&
    converts_v<std::remove_reference_t<Result>*, std::remove_reference_t<T>*>;

// The checks of an accessor, which every property type makes where it is
// declared. What they ask of a result and an argument is a variable template
// of those types alone, which properties of the same types share; what a
// property type adds is one variable template of the accessor's type,
// specialised on its shape: reached through no alias or trait of the
// accessor, which would each cost that again.

/// What keeps a getter whose result is a `Result` from reading a `T`: 0
/// nothing; 1 the result does not convert to `T`; 2 `T` is a reference and
/// the result is not a reference to a `T`, so a reference to it would dangle.
///
/// A result of the value type itself needs no conversion, so it is not asked
/// for one: the value type may be only declared where the property is
/// (`struct Bounds; virtual Bounds bounds() const = 0;`), as the hand-written
/// declaration needs it complete only where it is called.
template <typename T, typename Result, bool = VALDORAN_DETAIL_SAME(remove_cvref_t<Result>, T)>
inline constexpr int result_fault_v =
    !converts_v<Result, T>                                      ? 1
    : (std::is_reference_v<T> && !refers_in_place_v<T, Result>) ? 2
                                                                : 0;

template <typename T, typename Result>
inline constexpr int result_fault_v<T, Result, true> = 0;

/// What keeps a setter that takes an `Argument` and returns a `Result` from
/// writing a `T`: 0 nothing; 1 an rvalue `T` does not reach the argument,
/// which takes a `T` by value, by `const T&` or by `T&&`; 2 (a fault only for
/// a read-write property) the result is neither nothing nor the value itself
/// (`T`, with or without const and reference): a setter that returns anything
/// else, a `bool` that says whether it took the value say, would make that the
/// value of every assignment.
///
/// An argument of the value type itself, by value or by reference, is not
/// asked for a conversion either, so that the value type may be incomplete.
template <typename T, typename Argument, typename Result,
          bool = VALDORAN_DETAIL_SAME(remove_cvref_t<Argument>, remove_cvref_t<T>) &&
                 takes_rvalue_v<Argument>>
inline constexpr int argument_fault_v =
    !converts_v<remove_cvref_t<T>&&, Argument>                                            ? 1
    : std::is_void_v<Result> || std::is_same_v<remove_cvref_t<Result>, remove_cvref_t<T>> ? 0
                                                                                          : 2;

template <typename T, typename Argument, typename Result>
inline constexpr int argument_fault_v<T, Argument, Result, true> =
    std::is_void_v<Result> || std::is_same_v<remove_cvref_t<Result>, remove_cvref_t<T>> ? 0 : 2;

/// The class whose member `Accessor` points to; `void` for what is no
/// pointer to a member.
template <typename Accessor>
struct member_class {
    using type = void;
};

template <typename Member, typename Class>
struct member_class<Member Class::*> {
    using type = Class;
};

/// The fault of an accessor of `Class` of no shape a property without
/// indices takes: 1; for a member function that takes indices, an indexed
/// property's, a refusal that names the header that declares those, then
/// 0, so that the kinds' own messages do not follow it. Once for each class,
/// however many of its accessors take indices; instantiated only for such
/// an accessor, so that no property type pays for the refusal.
template <typename Class, bool Indexed>
struct unmatched_accessor {
    static constexpr int fault = 1;
};

template <typename Class>
struct unmatched_accessor<Class, true> {
    static_assert(always_false_v<Class>,
                  "valdoran: an accessor that takes indices makes an indexed property: include "
                  "<valdoran/indexed_properties.hpp>");
    static constexpr int fault = 0;
};

/// `result_fault_v` of a getter of type `Accessor`: 1 also for what is no
/// member function that takes no arguments (one that takes indices is
/// refused by `unmatched_accessor`).
template <typename T, typename Accessor>
inline constexpr int getter_fault_v =
    unmatched_accessor<typename member_class<Accessor>::type,
                       (indexed_shape<Accessor>::parameters >= 1)>::fault;

/// `argument_fault_v` of a setter of type `Accessor`: 1 also for what is no
/// member function that takes one argument (one that takes indices before
/// the value is refused by `unmatched_accessor`).
template <typename T, typename Accessor>
inline constexpr int setter_fault_v =
    unmatched_accessor<typename member_class<Accessor>::type,
                       (indexed_shape<Accessor>::parameters >= 2)>::fault;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): one shape per
// qualification of the member function.
#define VALDORAN_DETAIL_ACCESSOR_FAULTS(qualifiers)                                  \
    template <typename T, typename Result, typename Class>                           \
    inline constexpr int getter_fault_v<T, Result (Class::*)() qualifiers> =         \
        result_fault_v<T, Result>;                                                   \
    template <typename T, typename Result, typename Class, typename Argument>        \
    inline constexpr int setter_fault_v<T, Result (Class::*)(Argument) qualifiers> = \
        argument_fault_v<T, Argument, Result>;

VALDORAN_DETAIL_ACCESSOR_FAULTS()
VALDORAN_DETAIL_ACCESSOR_FAULTS(const)
VALDORAN_DETAIL_ACCESSOR_FAULTS(&)
VALDORAN_DETAIL_ACCESSOR_FAULTS(const&)
VALDORAN_DETAIL_ACCESSOR_FAULTS(noexcept)
VALDORAN_DETAIL_ACCESSOR_FAULTS(const noexcept)
VALDORAN_DETAIL_ACCESSOR_FAULTS(&noexcept)
VALDORAN_DETAIL_ACCESSOR_FAULTS(const& noexcept)
#undef VALDORAN_DETAIL_ACCESSOR_FAULTS
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

/// Whether a getter of type `Accessor` may be called on a const owner. One
/// that may not is called only through a non-const owner, as the
/// hand-written call would be; the kinds refuse the rest.
template <typename Accessor>
inline constexpr bool const_getter_v = false;

template <typename Result, typename Class>
inline constexpr bool const_getter_v<Result (Class::*)() const> = true;

template <typename Result, typename Class>
inline constexpr bool const_getter_v<Result (Class::*)() const&> = true;

template <typename Result, typename Class>
inline constexpr bool const_getter_v<Result (Class::*)() const noexcept> = true;

template <typename Result, typename Class>
inline constexpr bool const_getter_v<Result (Class::*)() const& noexcept> = true;

/// What a read over a getter of type `Getter` gives: the getter's own
/// result where it is an lvalue reference to the value, const or not (so
/// that `Material& m = body.Material;` binds what `body.material()` would,
/// and nothing is copied), or `T` itself where `T` is a reference; a `T`
/// otherwise. Declared rather than deduced, so that working out what an
/// operator on the property gives does not instantiate the read, which
/// needs the owner complete: an owner's hidden friend may compare its
/// embedded properties before their offsets are known. Of the getter's
/// type, not its value: under the Microsoft ABI a member pointer's value,
/// named while its class is incomplete, fixes how the class's member
/// pointers are laid out, which clang 19 then gets wrong for a class with
/// two polymorphic bases.
template <typename T, typename Result>
inline constexpr bool reads_in_place_v =
#if defined(__clang__)
    __is_lvalue_reference(Result) && !__is_reference(T) && __is_same(remove_cvref_t<Result>, T);
#else
    std::is_lvalue_reference_v<Result> && !std::is_reference_v<T> &&
    VALDORAN_DETAIL_SAME(remove_cvref_t<Result>, T);
#endif

template <typename T, typename Getter, typename Result = typename accessor_shape<Getter>::result,
          bool = reads_in_place_v<T, Result>>
struct read_result {
    using type = T;
    // Declared only: `decltype(read_result::value)` names the type as `T`
    // itself, which g++ describes as such in the debug information, where
    // it names a conversion function after its type as declared.
    static T value;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
};

template <typename T, typename Getter, typename Result>
struct read_result<T, Getter, Result, true> {
    using type = Result;
    static Result value;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
};

/// How a readable accessor kind reads: through `Getter` on a non-const
/// owner, and through `ConstGetter` on a const one. The two differ only for
/// a getter overloaded on const (`Node* parent();` beside `const Node*
/// parent() const;`), whose const read has a value type of its own.
/// What a const owner's read over a getter that is not const converts to:
/// nothing a program asks for.
struct const_read_refused {};

template <typename T, typename Getter, typename ConstGetter>
struct reading {
    /// What a non-const owner's read gives.
    using type = typename read_result<T, Getter>::type;
    /// Whether a const owner may read: its getter is const.
    static constexpr bool const_reads = const_getter_v<ConstGetter>;
    static constexpr bool overloaded = true;
    /// The value type, and the read, of a const owner.
    using const_value = remove_cvref_t<typename accessor_shape<ConstGetter>::result>;
    using const_type = typename read_result<const_value, ConstGetter>::type;
    /// What a const owner's conversion gives.
    using const_conversion = const_type;
};

template <typename T, typename Getter>
struct reading<T, Getter, Getter> {
    using type = typename read_result<T, Getter>::type;
    static constexpr bool const_reads = const_getter_v<Getter>;
    static constexpr bool overloaded = false;
    using const_value = T;
    using const_type = type;
#if defined(__clang__)
    // Over a getter that is not const, no integral type, which clang's
    // `switch` would weigh beside the non-const conversion's: it compares
    // the two as spelled, and finds them different.
    using const_conversion = std::conditional_t<const_reads, type, const_read_refused>;
#else
    using const_conversion = type;
#endif
};

/// The overload of an accessor that a const owner calls (the const one,
/// where there is one), and the one a non-const owner calls (the one that is
/// not const, where there is one): as the hand-written call chooses, from a
/// name overloaded on const (`&Body::material` of `Material& material();`
/// and `const Material& material() const;`), where `&Owner::name` alone is
/// ambiguous. Called with `0`: an accessor that is not overloaded, or
/// anything else (a data member, which the kind then refuses), is handed
/// back by the last form, which takes it only as a `long`.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): one per
// qualification of the member function.
#define VALDORAN_DETAIL_PICK(name, qualifiers)                                                 \
    template <typename Class, typename Result, typename... Parameters, bool NoThrow>           \
    constexpr auto name(Result (Class::*accessor)(Parameters...) qualifiers noexcept(NoThrow), \
                        int) noexcept {                                                        \
        return accessor;                                                                       \
    }
VALDORAN_DETAIL_PICK(pick_const, const)
VALDORAN_DETAIL_PICK(pick_const, const&)
VALDORAN_DETAIL_PICK(pick_mutable, )
VALDORAN_DETAIL_PICK(pick_mutable, &)
#undef VALDORAN_DETAIL_PICK
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

template <typename Member>
constexpr Member pick_const(Member member, long /*fallback*/) noexcept {
    return member;
}
template <typename Member>
constexpr Member pick_mutable(Member member, long /*fallback*/) noexcept {
    return member;
}

/// A constant as a type: what names an accessor where only a type may.
template <auto Value>
struct constant {
    static constexpr auto value = Value;
};

/// The getter a const owner of an embedded property calls: the one its
/// place names (the macros' places name it, for a getter overloaded on
/// const), or else `Getter` itself.
template <typename Place, auto Getter, typename = void>
inline constexpr auto const_owner_getter_v = Getter;

template <typename Place, auto Getter>
inline constexpr auto
    const_owner_getter_v<Place, Getter, std::void_t<typename Place::template const_getter<>>> =
        Place::template const_getter<>::value;

/// Whether a setter of type `Setter` may be called on a const owner.
template <typename Setter>
inline constexpr bool const_setter_v = indexed_shape<Setter>::const_object;

/// What a read-write `set` hands back: nothing for a setter that returns
/// nothing; otherwise `T`, or a copy where `T` is a reference that the
/// setter's result could not stand for. Each case a specialisation, so that
/// only the one that applies is worked out.
template <typename T, typename Result, bool = std::is_void_v<Result>, bool = std::is_reference_v<T>>
struct set_result {
    using type = T;
};

template <typename T, typename Result, bool IsReference>
struct set_result<T, Result, true, IsReference> {
    using type = void;
};

template <typename T, typename Result>
struct set_result<T, Result, false, true> {
    using type = std::conditional_t<refers_in_place_v<T, Result>, T, remove_cvref_t<T>>;
};

template <typename T, auto Setter>
using set_result_t = typename set_result<T, typename shape_t<Setter>::result>::type;

/// What `=` gives on a write-only kind `Self` whose `set` returns `Result`:
/// the same, as a compiler-supported property's `=` gives what the setter
/// returned, or, over a setter that returns nothing, the property itself.
/// An alias in a class of `Result` alone, which a property type adds nothing
/// to.
template <typename Result>
struct write_only_assigned {
    template <typename Self>
    using type = Result;
};
template <>
struct write_only_assigned<void> {
    template <typename Self>
    using type = Self;
};
template <typename Result, typename Self>
using write_only_assigned_t = typename write_only_assigned<Result>::template type<Self>;

// Whether `V` may be written to a property of value type `T` that is not
// `Self`: any value that converts to `T`, and any other property that reads
// as one. `Self` itself is assigned by the kind's own assignments. `Self` is
// told apart by the form of `V` alone (`V` is deduced from a `V&&`), before
// any conversion is asked about: an owner asks it of each property for its
// own assignments, and whether a property converts to a `std::string` is
// costly to work out.
template <typename Self, typename T, typename V>
inline constexpr bool writes_v = converts_v<V&&, remove_cvref_t<T>>;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses): one form of `V` each.
#define VALDORAN_DETAIL_SELF_FORMS(apply) \
    apply(Self&) apply(const Self&) apply(Self) apply(const Self)
#define VALDORAN_DETAIL_NOT_WRITTEN(form) \
    template <typename Self, typename T>  \
    inline constexpr bool writes_v<Self, T, form> = false;
VALDORAN_DETAIL_SELF_FORMS(VALDORAN_DETAIL_NOT_WRITTEN)
#undef VALDORAN_DETAIL_NOT_WRITTEN

/// `writes_v` of the read-write `Self`: also another `Self` (`a.Name =
/// b.Name`), read first; not a const one, nor one about to be moved from.
template <typename Self, typename T, typename V>
inline constexpr bool read_writes_v = writes_v<Self, T, V>;

template <typename Self, typename T>
inline constexpr bool read_writes_v<Self, T, Self&> = true;

/// Whether a `U` (deduced from a `U&&`) is a `Self`, which a read-only
/// `Self` assigns as such rather than refuses.
template <typename Self, typename U>
inline constexpr bool is_self_v = false;

#define VALDORAN_DETAIL_IS_SELF(form) \
    template <typename Self>          \
    inline constexpr bool is_self_v<Self, form> = true;
VALDORAN_DETAIL_SELF_FORMS(VALDORAN_DETAIL_IS_SELF)
#undef VALDORAN_DETAIL_IS_SELF
#undef VALDORAN_DETAIL_SELF_FORMS
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

// How a written value `V` reaches a setter that takes an `Argument`: as it
// came where the setter takes it so, which moves an rvalue and lets the
// setter bind or copy an lvalue, as the hand-written call would (an array, a
// string literal say, as the pointer it decays to); otherwise made a `T`
// first (an lvalue into a setter that takes only a `T&&` gets a copy). Each
// case a specialisation, so that only the one that applies is worked out.
template <typename T, typename V, bool Converts>
struct passed {
    using type = V&&;
};

template <typename T, typename V>
struct passed<T, V, false> {
    using type = remove_cvref_t<T>;
};

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays,hicpp-avoid-c-arrays,modernize-avoid-c-arrays)
template <typename T, typename Element, std::size_t Size>
struct passed<T, Element (&)[Size], true> {
    using type = Element*;
};

template <typename T, typename Element, std::size_t Size>
struct passed<T, Element[Size], true> {
    using type = Element*;
};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays,hicpp-avoid-c-arrays,modernize-avoid-c-arrays)

/// The type a written value `V` is passed to a setter that takes an
/// `Argument` as (see `passed`). A type to `static_cast` to, so that a debug
/// build calls nothing for it.
template <typename Argument, typename T, typename V>
using passed_as_t = typename passed<T, V, converts_v<V&&, Argument>>::type;

/// The same over `Setter`'s argument, spelled out rather than through
/// `passed_as_t`: one alias less to substitute for each write.
template <auto Setter, typename T, typename V>
using passed_t = typename passed<T, V, converts_v<V&&, setter_argument_t<Setter>>>::type;

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_ACCESSOR_TRAITS_HPP
