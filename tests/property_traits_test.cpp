// Compile-time facts about the property kinds: the file compiling is the test.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace {

struct Owner {
    int get_value() const { return 0; }
    void put_value(int) {}
    int set_value(const int& value) { return value; }
    std::string get_text() const { return {}; }
    void put_text(const std::string&) {}
    std::string set_text(const std::string& value) { return value; }
};

using IntRO = valdoran::ROProperty<int, Owner, &Owner::get_value>;
using IntWO = valdoran::WOProperty<int, Owner, &Owner::put_value>;
using IntRW = valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_value>;
using TextRO = valdoran::ROProperty<std::string, Owner, &Owner::get_text>;
using TextWO = valdoran::WOProperty<std::string, Owner, &Owner::put_text>;
using TextRW = valdoran::RWProperty<std::string, Owner, &Owner::get_text, &Owner::set_text>;

// Only the owner may copy a property (as part of copying itself); from
// outside, a copy is refused. A read-write property assigns its value.
template <typename Property, bool assigns_value>
constexpr bool is_bare_owner_pointer_v =
    sizeof(Property) == sizeof(Owner*) && !std::is_polymorphic_v<Property> &&
    !std::is_copy_constructible_v<Property> &&
    !std::is_move_constructible_v<Property> && std::is_copy_assignable_v<Property> == assigns_value
    && !std::is_move_assignable_v<Property>;

static_assert(is_bare_owner_pointer_v<IntRO, false>);
static_assert(is_bare_owner_pointer_v<IntWO, false>);
static_assert(is_bare_owner_pointer_v<IntRW, true>);
static_assert(is_bare_owner_pointer_v<TextRO, false>);
static_assert(is_bare_owner_pointer_v<TextWO, false>);
static_assert(is_bare_owner_pointer_v<TextRW, true>);

// RW has no unbound state: it is made from its owner only.
static_assert(!std::is_default_constructible_v<IntRW>);
static_assert(std::is_default_constructible_v<IntRO> && std::is_default_constructible_v<IntWO>);
static_assert(!std::is_convertible_v<Owner*, IntRW>, "binding is explicit");

template <typename P, typename = void>
constexpr bool has_get_v = false;
template <typename P>
constexpr bool has_get_v<P, std::void_t<decltype(std::declval<const P&>().get())>> = true;

template <typename P, typename T, typename = void>
constexpr bool has_set_v = false;
template <typename P, typename T>
constexpr bool has_set_v<P, T, std::void_t<decltype(std::declval<P&>().set(std::declval<T>()))>> =
    true;

template <typename P, typename T, typename = void>
constexpr bool has_assignment_v = false;
template <typename P, typename T>
constexpr bool
    has_assignment_v<P, T, std::void_t<decltype(std::declval<P&>() = std::declval<T>())>> = true;

static_assert(has_get_v<IntRO> && !has_set_v<IntRO, int> && !has_assignment_v<IntRO, int>);
static_assert(!has_get_v<IntWO> && has_set_v<IntWO, int> && has_assignment_v<IntWO, int>);
static_assert(!std::is_convertible_v<const IntWO&, int>, "a write-only property cannot be read");
static_assert(has_get_v<IntRW> && has_set_v<IntRW, int> && has_assignment_v<IntRW, int>);
static_assert(std::is_convertible_v<const IntRO&, int> &&
              std::is_convertible_v<const TextRW&, std::string>);

// Writing through a const owner is refused; reading is not.
static_assert(!has_set_v<const IntRW, int> && !has_set_v<const IntWO, int>);
static_assert(has_get_v<const IntRW>);

static_assert(std::is_same_v<decltype(std::declval<IntRW&>().set(1)), int>);
static_assert(std::is_same_v<decltype(std::declval<const TextRW&>().get()), std::string>);

// The value property dispatches, with no virtual destructor, and holds its
// value beside the one dispatch pointer.
using LongValue = valdoran::Property<long>;
static_assert(std::is_polymorphic_v<LongValue>);
static_assert(!std::has_virtual_destructor_v<LongValue>);
static_assert(sizeof(LongValue) == sizeof(void*) + sizeof(long));
static_assert(std::is_copy_constructible_v<LongValue> && std::is_copy_assignable_v<LongValue>);
static_assert(std::is_same_v<decltype(std::declval<const LongValue&>().get()), long>);
static_assert(std::is_same_v<decltype(std::declval<LongValue&>().set(1L)), long>);

TEST(PropertyTraits, HoldAtCompileTime) { SUCCEED(); }

}  // namespace
