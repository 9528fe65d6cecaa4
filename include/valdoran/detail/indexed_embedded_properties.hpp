// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_INDEXED_EMBEDDED_PROPERTIES_HPP
#define VALDORAN_DETAIL_INDEXED_EMBEDDED_PROPERTIES_HPP

// The embedded kinds over accessors that take indices, as the owner-pointer
// kinds of detail/indexed_accessor_properties.hpp: each stores nothing, and
// its elements find the owner from the property's address. Included by
// valdoran/indexed_properties.hpp after the kinds themselves, so that
// VALDORAN_RO, VALDORAN_WO and VALDORAN_RW declare them over such accessors.

#include "valdoran/detail/indexed_element.hpp"
#include "valdoran/detail/indexed_shape.hpp"
#include "valdoran/detail/property_kind.hpp"

namespace valdoran {

template <typename T, typename Owner, auto Getter, typename Place>
class EmbeddedROProperty;
template <typename T, typename Owner, auto Setter, typename Place>
class EmbeddedWOProperty;
template <typename T, typename Owner, auto Getter, auto Setter, typename Place>
class EmbeddedRWProperty;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions):
// one specialization per qualification of the accessor; the destructor is
// left implicit and trivial, as the other kinds leave theirs.

// Only the owner copies and assigns its properties. The compiler quotes the
// line of the copy constructor's name, which each kind spells itself, with
// the comment that says what to write.
#define VALDORAN_DETAIL_INDEXED_EMBEDDED_PRIVATE(Kind) \
    friend Owner;                                      \
    Kind& operator=(const Kind&) = default;

#define VALDORAN_DETAIL_INDEXED_EMBEDDED_RO(qualifiers)                                    \
    /** A read-only indexed property that stores nothing. */                               \
    template <typename T, typename Owner, typename Result, typename Class, typename Index, \
              typename... Indices, bool NoThrow,                                           \
              Result (Class::*Getter)(Index, Indices...) qualifiers noexcept(NoThrow),     \
              typename Place>                                                              \
    class EmbeddedROProperty<T, Owner, Getter, Place>                                      \
        : public detail::indexed_subscripts<EmbeddedROProperty<T, Owner, Getter, Place>,   \
                                            1 + sizeof...(Indices)> {                      \
        VALDORAN_DETAIL_INDEXED_GETTER_CHECKS(EmbeddedROProperty)                          \
                                                                                           \
    public:                                                                                \
        /* The type of an element's value. */                                              \
        using value_type = T;                                                              \
        /* What the elements are. */                                                       \
        using valdoran_indexed =                                                           \
            detail::indexed_traits<T, Owner, detail::read_only_kind, Getter, nullptr,      \
                                   detail::type_list<Index, Indices...>, Place,            \
                                   detail::const_owner_getter_v<Place, Getter>>;           \
        /* A member of its owner, which it finds from its own address. */                  \
        EmbeddedROProperty() = default;                                                    \
                                                                                           \
    private:                                                                               \
        EmbeddedROProperty(/* Not a value: write `T x = owner.Prop[i];` or `.get()`. */    \
                           const EmbeddedROProperty&) = default;                           \
        VALDORAN_DETAIL_INDEXED_EMBEDDED_PRIVATE(EmbeddedROProperty)                       \
    };

#define VALDORAN_DETAIL_INDEXED_EMBEDDED_WO(qualifiers)                                         \
    /** A write-only indexed property that stores nothing. */                                   \
    template <typename T, typename Owner, typename Result, typename Class, typename Index,      \
              typename Value, typename... Rest, bool NoThrow,                                   \
              Result (Class::*Setter)(Index, Value, Rest...) qualifiers noexcept(NoThrow),      \
              typename Place>                                                                   \
    class EmbeddedWOProperty<T, Owner, Setter, Place>                                           \
        : public detail::indexed_subscripts<EmbeddedWOProperty<T, Owner, Setter, Place>,        \
                                            1 + sizeof...(Rest)> {                              \
        using indices = detail::setter_indices_t<decltype(Setter)>;                             \
        static_assert(detail::indexed_setter_fault_v<T, decltype(Setter), indices> == 0 ||      \
                          detail::indexed_setter_fault_v<T, decltype(Setter), indices> == 2,    \
                      "EmbeddedWOProperty: an indexed Setter must take each index by value or " \
                      "by const&, then one T by value, by const T& or by T&&");                 \
                                                                                                \
    public:                                                                                     \
        /* The type of an element's value. */                                                   \
        using value_type = T;                                                                   \
        /* What the elements are. */                                                            \
        using valdoran_indexed = detail::indexed_traits<T, Owner, detail::write_only_kind,      \
                                                        nullptr, Setter, indices, Place>;       \
        /* A member of its owner, which it finds from its own address. */                       \
        EmbeddedWOProperty() = default;                                                         \
                                                                                                \
    private:                                                                                    \
        EmbeddedWOProperty(/* Not a value: write `T x = owner.Prop[i];` or `.get()`. */         \
                           const EmbeddedWOProperty&) = default;                                \
        VALDORAN_DETAIL_INDEXED_EMBEDDED_PRIVATE(EmbeddedWOProperty)                            \
    };

#define VALDORAN_DETAIL_INDEXED_EMBEDDED_RW(qualifiers)                                          \
    /** A read-write indexed property that stores nothing. */                                    \
    template <typename T, typename Owner, typename Result, typename Class, typename Index,       \
              typename... Indices, bool NoThrow,                                                 \
              Result (Class::*Getter)(Index, Indices...) qualifiers noexcept(NoThrow),           \
              auto Setter, typename Place>                                                       \
    class EmbeddedRWProperty<T, Owner, Getter, Setter, Place>                                    \
        : public detail::indexed_subscripts<EmbeddedRWProperty<T, Owner, Getter, Setter, Place>, \
                                            1 + sizeof...(Indices)> {                            \
        VALDORAN_DETAIL_INDEXED_GETTER_CHECKS(EmbeddedRWProperty)                                \
        static_assert(detail::indexed_setter_fault_v<T, decltype(Setter),                        \
                                                     detail::type_list<Index, Indices...>> == 0, \
                      "EmbeddedRWProperty: an indexed Setter must take the Getter's indices, "   \
                      "then a const T&, a T by value or a T&&, and return void or the value "    \
                      "itself");                                                                 \
                                                                                                 \
    public:                                                                                      \
        /* The type of an element's value. */                                                    \
        using value_type = T;                                                                    \
        /* What the elements are. */                                                             \
        using valdoran_indexed =                                                                 \
            detail::indexed_traits<T, Owner, detail::read_write_kind, Getter, Setter,            \
                                   detail::type_list<Index, Indices...>, Place,                  \
                                   detail::const_owner_getter_v<Place, Getter>>;                 \
        /* A member of its owner, which it finds from its own address. */                        \
        EmbeddedRWProperty() = default;                                                          \
                                                                                                 \
    private:                                                                                     \
        EmbeddedRWProperty(/* Not a value: write `T x = owner.Prop[i];` or `.get()`. */          \
                           const EmbeddedRWProperty&) = default;                                 \
        VALDORAN_DETAIL_INDEXED_EMBEDDED_PRIVATE(EmbeddedRWProperty)                             \
    };

#define VALDORAN_DETAIL_INDEXED_EMBEDDED_KINDS(qualifiers) \
    VALDORAN_DETAIL_INDEXED_EMBEDDED_RO(qualifiers)        \
    VALDORAN_DETAIL_INDEXED_EMBEDDED_WO(qualifiers)        \
    VALDORAN_DETAIL_INDEXED_EMBEDDED_RW(qualifiers)

VALDORAN_DETAIL_INDEXED_EMBEDDED_KINDS()
VALDORAN_DETAIL_INDEXED_EMBEDDED_KINDS(const)
VALDORAN_DETAIL_INDEXED_EMBEDDED_KINDS(&)
VALDORAN_DETAIL_INDEXED_EMBEDDED_KINDS(const&)
#undef VALDORAN_DETAIL_INDEXED_EMBEDDED_KINDS
#undef VALDORAN_DETAIL_INDEXED_EMBEDDED_RW
#undef VALDORAN_DETAIL_INDEXED_EMBEDDED_WO
#undef VALDORAN_DETAIL_INDEXED_EMBEDDED_RO
#undef VALDORAN_DETAIL_INDEXED_EMBEDDED_PRIVATE
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses,cppcoreguidelines-special-member-functions,hicpp-special-member-functions)

namespace detail {

// What the elements of each kind call (see element_accessors): through a
// const owner, the getter its place names for a getter overloaded on const.
template <typename T, typename Owner, auto Getter, typename Place>
struct element_accessors<EmbeddedROProperty<T, Owner, Getter, Place>> {
    static constexpr auto getter = Getter;
    static constexpr std::nullptr_t setter = nullptr;
};

template <typename T, typename Owner, auto Getter, typename Place>
struct element_accessors<const EmbeddedROProperty<T, Owner, Getter, Place>> {
    static constexpr auto getter = const_owner_getter_v<Place, Getter>;
    static constexpr std::nullptr_t setter = nullptr;
};

template <typename T, typename Owner, auto Setter, typename Place>
struct element_accessors<EmbeddedWOProperty<T, Owner, Setter, Place>> {
    static constexpr std::nullptr_t getter = nullptr;
    static constexpr auto setter = Setter;
};

template <typename T, typename Owner, auto Setter, typename Place>
struct element_accessors<const EmbeddedWOProperty<T, Owner, Setter, Place>>
    : element_accessors<EmbeddedWOProperty<T, Owner, Setter, Place>> {};

template <typename T, typename Owner, auto Getter, auto Setter, typename Place>
struct element_accessors<EmbeddedRWProperty<T, Owner, Getter, Setter, Place>> {
    static constexpr auto getter = Getter;
    static constexpr auto setter = Setter;
};

template <typename T, typename Owner, auto Getter, auto Setter, typename Place>
struct element_accessors<const EmbeddedRWProperty<T, Owner, Getter, Setter, Place>> {
    static constexpr auto getter = const_owner_getter_v<Place, Getter>;
    static constexpr auto setter = Setter;
};

}  // namespace detail

}  // namespace valdoran

#endif  // VALDORAN_DETAIL_INDEXED_EMBEDDED_PROPERTIES_HPP
