// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_INDEXED_ACCESSOR_PROPERTIES_HPP
#define VALDORAN_DETAIL_INDEXED_ACCESSOR_PROPERTIES_HPP

// The owner-pointer kinds over accessors that take indices: `ROProperty`,
// `WOProperty` and `RWProperty` over `int get_reg(int) const` and
// `void set_reg(int, int)` are indexed properties, whose `o.Reg[i]` is an
// element (detail/indexed_element.hpp). Each is a partial specialization of
// its kind, chosen by the accessor's type, one per qualification of the
// member function. Included by valdoran/indexed_properties.hpp after the
// kinds themselves.

#include <cstddef>

#include "valdoran/detail/indexed_element.hpp"
#include "valdoran/detail/indexed_shape.hpp"
#include "valdoran/detail/owner_copies.hpp"
#include "valdoran/detail/property_kind.hpp"
#include "valdoran/detail/rebinding.hpp"

namespace valdoran {

template <typename T, typename Owner, auto Getter>
class ROProperty;
template <typename T, typename Owner, auto Setter>
class WOProperty;
template <typename T, typename Owner, auto Getter, auto Setter>
class RWProperty;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions):
// one specialization per qualification of the accessor; the destructor is
// left implicit and trivial, as the other kinds leave theirs.

// What every indexed owner-pointer kind has besides its constructors. Only
// the owner copies and assigns its properties; the copy of one that lies in
// its owner points to the copy of the owner. The compiler quotes the line of
// the copy constructor's name, which each kind spells itself, with the
// comment that says what to write.
// clang-format off
#define VALDORAN_DETAIL_INDEXED_POINTER_COPY                                                     \
    : my_object(static_cast<Owner*>(                                                             \
          detail::rebound_owner(&other, other.my_object, sizeof(Owner), this))) {}
#define VALDORAN_DETAIL_INDEXED_POINTER_PRIVATE(Kind)                                            \
    friend Owner;                                                                                \
    /* NOLINTNEXTLINE(bugprone-unhandled-self-assignment,cert-oop54-cpp): nothing is assigned. */ \
    Kind& operator=(const Kind& /*other*/) noexcept { return *this; }                            \
    /* The subscripts give each element the owner. */                                            \
    template <typename, std::size_t>                                                             \
    friend class detail::indexed_subscript;                                                      \
    template <typename, std::size_t, typename>                                                   \
    friend class detail::indexed_subscripts;                                                     \
    Owner* my_object = nullptr;
// clang-format on

#define VALDORAN_DETAIL_INDEXED_RO(qualifiers)                                                    \
    /** A read-only indexed property: `o.Name[i]` reads `getter(i)`. */                           \
    template <typename T, typename Owner, typename Result, typename Class, typename Index,        \
              typename... Indices, bool NoThrow,                                                  \
              Result (Class::*Getter)(Index, Indices...) qualifiers noexcept(NoThrow)>            \
    class ROProperty<T, Owner, Getter>                                                            \
        : public detail::indexed_subscripts<ROProperty<T, Owner, Getter>,                         \
                                            1 + sizeof...(Indices)> {                             \
        VALDORAN_DETAIL_INDEXED_GETTER_CHECKS(ROProperty)                                         \
                                                                                                  \
    public:                                                                                       \
        /* The type of an element's value. */                                                     \
        using value_type = T;                                                                     \
        /* What the elements are. */                                                              \
        using valdoran_indexed =                                                                  \
            detail::indexed_traits<T, Owner, detail::read_only_kind, Getter, nullptr,             \
                                   detail::type_list<Index, Indices...>, void>;                   \
        /* Unbound: reading an element throws until `bind(owner)`. */                             \
        template <int = 0>                                                                        \
        ROProperty() noexcept {} /* NOLINT(modernize-use-equals-default) */                       \
        /* Bound to `owner` from the start. */                                                    \
        explicit ROProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {} \
        /* Makes `owner` the object whose getter is called. */                                    \
        template <int = 0>                                                                        \
        void bind(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT {                               \
            my_object = owner;                                                                    \
        }                                                                                         \
                                                                                                  \
    private:                                                                                      \
        ROProperty(/* Not a value: write `T x = owner.Prop[i];` or `.get()`. */                   \
                   const ROProperty& other) noexcept VALDORAN_DETAIL_INDEXED_POINTER_COPY         \
            VALDORAN_DETAIL_INDEXED_POINTER_PRIVATE(ROProperty)                                   \
    };

#define VALDORAN_DETAIL_INDEXED_WO(qualifiers)                                                    \
    /** A write-only indexed property: `o.Name[i] = v` calls `setter(i, v)`. */                   \
    template <typename T, typename Owner, typename Result, typename Class, typename Index,        \
              typename Value, typename... Rest, bool NoThrow,                                     \
              Result (Class::*Setter)(Index, Value, Rest...) qualifiers noexcept(NoThrow)>        \
    class WOProperty<T, Owner, Setter>                                                            \
        : public detail::indexed_subscripts<WOProperty<T, Owner, Setter>, 1 + sizeof...(Rest)> {  \
        using indices = detail::setter_indices_t<decltype(Setter)>;                               \
        static_assert(detail::indexed_setter_fault_v<T, decltype(Setter), indices> == 0 ||        \
                          detail::indexed_setter_fault_v<T, decltype(Setter), indices> == 2,      \
                      "WOProperty: an indexed Setter must take each index by value or by "        \
                      "const&, then one T by value, by const T& or by T&&");                      \
                                                                                                  \
    public:                                                                                       \
        /* The type of an element's value. */                                                     \
        using value_type = T;                                                                     \
        /* What the elements are. */                                                              \
        using valdoran_indexed = detail::indexed_traits<T, Owner, detail::write_only_kind,        \
                                                        nullptr, Setter, indices, void>;          \
        /* Unbound: writing an element throws until `bind(owner)`. */                             \
        template <int = 0>                                                                        \
        WOProperty() noexcept {} /* NOLINT(modernize-use-equals-default) */                       \
        /* Bound to `owner` from the start. */                                                    \
        explicit WOProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {} \
        /* Makes `owner` the object whose setter is called. */                                    \
        template <int = 0>                                                                        \
        void bind(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT {                               \
            my_object = owner;                                                                    \
        }                                                                                         \
                                                                                                  \
    private:                                                                                      \
        WOProperty(/* Not a value: write `T x = owner.Prop[i];` or `.get()`. */                   \
                   const WOProperty& other) noexcept VALDORAN_DETAIL_INDEXED_POINTER_COPY         \
            VALDORAN_DETAIL_INDEXED_POINTER_PRIVATE(WOProperty)                                   \
    };

#define VALDORAN_DETAIL_INDEXED_RW(qualifiers)                                                    \
    /** A read-write indexed property: `o.Name[i]` reads `getter(i)`, `o.Name[i] = v` calls */    \
    /** `setter(i, v)`. */                                                                        \
    template <typename T, typename Owner, typename Result, typename Class, typename Index,        \
              typename... Indices, bool NoThrow,                                                  \
              Result (Class::*Getter)(Index, Indices...) qualifiers noexcept(NoThrow),            \
              auto Setter>                                                                        \
    class RWProperty<T, Owner, Getter, Setter>                                                    \
        : public detail::indexed_subscripts<RWProperty<T, Owner, Getter, Setter>,                 \
                                            1 + sizeof...(Indices)> {                             \
        VALDORAN_DETAIL_INDEXED_GETTER_CHECKS(RWProperty)                                         \
        static_assert(detail::indexed_setter_fault_v<T, decltype(Setter),                         \
                                                     detail::type_list<Index, Indices...>> == 0,  \
                      "RWProperty: an indexed Setter must take the Getter's indices, then a "     \
                      "const T&, a T by value or a T&&, and return void or the value itself");    \
                                                                                                  \
    public:                                                                                       \
        /* The type of an element's value. */                                                     \
        using value_type = T;                                                                     \
        /* What the elements are. */                                                              \
        using valdoran_indexed =                                                                  \
            detail::indexed_traits<T, Owner, detail::read_write_kind, Getter, Setter,             \
                                   detail::type_list<Index, Indices...>, void>;                   \
        /* Bound to `owner` for its whole life; `owner` must not be null. */                      \
        explicit RWProperty(Owner* owner) VALDORAN_DETAIL_SETTLING_NOEXCEPT : my_object(owner) {} \
                                                                                                  \
    private:                                                                                      \
        RWProperty(/* Not a value: write `T x = owner.Prop[i];` or `.get()`. */                   \
                   const RWProperty& other) noexcept VALDORAN_DETAIL_INDEXED_POINTER_COPY         \
            VALDORAN_DETAIL_INDEXED_POINTER_PRIVATE(RWProperty)                                   \
    };

#define VALDORAN_DETAIL_INDEXED_POINTER_KINDS(qualifiers) \
    VALDORAN_DETAIL_INDEXED_RO(qualifiers)                \
    VALDORAN_DETAIL_INDEXED_WO(qualifiers)                \
    VALDORAN_DETAIL_INDEXED_RW(qualifiers)

// Their assignment assigns nothing, as the other kinds' does; cppcheck does
// not follow the initialisation of the pointer where the accessor is const&.
// cppcheck-suppress operatorEqVarError
VALDORAN_DETAIL_INDEXED_POINTER_KINDS()
// cppcheck-suppress operatorEqVarError
VALDORAN_DETAIL_INDEXED_POINTER_KINDS(const)
// cppcheck-suppress operatorEqVarError
VALDORAN_DETAIL_INDEXED_POINTER_KINDS(&)
// cppcheck-suppress [operatorEqVarError,uninitMemberVar,uninitMemberVarPrivate]
VALDORAN_DETAIL_INDEXED_POINTER_KINDS(const&)
#undef VALDORAN_DETAIL_INDEXED_POINTER_KINDS
#undef VALDORAN_DETAIL_INDEXED_RW
#undef VALDORAN_DETAIL_INDEXED_WO
#undef VALDORAN_DETAIL_INDEXED_RO
#undef VALDORAN_DETAIL_INDEXED_POINTER_PRIVATE
#undef VALDORAN_DETAIL_INDEXED_POINTER_COPY
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions)

namespace detail {

// What the elements of each kind call (see element_accessors).
template <typename T, typename Owner, auto Getter>
struct element_accessors<ROProperty<T, Owner, Getter>> {
    static constexpr auto getter = Getter;
    static constexpr std::nullptr_t setter = nullptr;
};

template <typename T, typename Owner, auto Getter>
struct element_accessors<const ROProperty<T, Owner, Getter>>
    : element_accessors<ROProperty<T, Owner, Getter>> {};

template <typename T, typename Owner, auto Setter>
struct element_accessors<WOProperty<T, Owner, Setter>> {
    static constexpr std::nullptr_t getter = nullptr;
    static constexpr auto setter = Setter;
};

template <typename T, typename Owner, auto Setter>
struct element_accessors<const WOProperty<T, Owner, Setter>>
    : element_accessors<WOProperty<T, Owner, Setter>> {};

template <typename T, typename Owner, auto Getter, auto Setter>
struct element_accessors<RWProperty<T, Owner, Getter, Setter>> {
    static constexpr auto getter = Getter;
    static constexpr auto setter = Setter;
};

template <typename T, typename Owner, auto Getter, auto Setter>
struct element_accessors<const RWProperty<T, Owner, Getter, Setter>>
    : element_accessors<RWProperty<T, Owner, Getter, Setter>> {};

}  // namespace detail

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_INDEXED_ACCESSOR_PROPERTIES_HPP
