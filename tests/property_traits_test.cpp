// Compile-time facts about the property kinds: the file compiling is the test.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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
    void rename(const std::string&) {}
    const std::string& text_in_place() const { return my_text; }
    void widen(long) {}
    std::string my_text;

    VALDORAN_RO(Owner, EmbeddedRO, get_value);
    VALDORAN_WO(Owner, EmbeddedWO, put_value);
    VALDORAN_RW(Owner, EmbeddedRW, get_text, set_text);
    VALDORAN_RO(Owner, EmbeddedInPlace, text_in_place);
    VALDORAN_WO(Owner, EmbeddedTextInput, put_text);
    VALDORAN_RW(Owner, EmbeddedWidened, get_value, widen);
};

using IntRO = valdoran::ROProperty<int, Owner, &Owner::get_value>;
using IntWO = valdoran::WOProperty<int, Owner, &Owner::put_value>;
using IntRW = valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_value>;
using TextRO = valdoran::ROProperty<std::string, Owner, &Owner::get_text>;
using TextWO = valdoran::WOProperty<std::string, Owner, &Owner::put_text>;
using TextRW = valdoran::RWProperty<std::string, Owner, &Owner::get_text, &Owner::set_text>;
using EmbeddedRO = decltype(Owner::EmbeddedRO);
using EmbeddedWO = decltype(Owner::EmbeddedWO);
using EmbeddedRW = decltype(Owner::EmbeddedRW);

// Only the owner may copy or assign a property as such (as part of copying
// and assigning itself); from outside, both are refused. A read-write
// property takes another of its type from a non-const lvalue, through its
// accessors.
template <typename Property>
constexpr bool is_copied_by_its_owner_only_v =
    !std::is_polymorphic_v<Property> && !std::is_copy_constructible_v<Property> &&
    !std::is_move_constructible_v<Property> && !std::is_copy_assignable_v<Property> &&
    !std::is_move_assignable_v<Property>;

static_assert(is_copied_by_its_owner_only_v<IntRO> && is_copied_by_its_owner_only_v<IntWO> &&
              is_copied_by_its_owner_only_v<IntRW> && is_copied_by_its_owner_only_v<TextRO> &&
              is_copied_by_its_owner_only_v<TextWO> && is_copied_by_its_owner_only_v<TextRW>);
static_assert(is_copied_by_its_owner_only_v<EmbeddedRO> &&
              is_copied_by_its_owner_only_v<EmbeddedWO> &&
              is_copied_by_its_owner_only_v<EmbeddedRW>);
static_assert(std::is_assignable_v<IntRW&, IntRW&> &&
              std::is_assignable_v<EmbeddedRW&, EmbeddedRW&>);
static_assert(!std::is_assignable_v<IntRO&, IntRO&> && !std::is_assignable_v<IntWO&, IntWO&>);

// The pointer is the whole state of the bound kinds; the embedded ones are
// empty, and trivially copyable, so that their owners keep what they were.
static_assert(sizeof(IntRO) == sizeof(Owner*) && sizeof(IntWO) == sizeof(Owner*) &&
              sizeof(IntRW) == sizeof(Owner*) && sizeof(TextRW) == sizeof(Owner*));
static_assert(std::is_empty_v<EmbeddedRO> && std::is_empty_v<EmbeddedWO> &&
              std::is_empty_v<EmbeddedRW>);
static_assert(std::is_trivially_copyable_v<EmbeddedRO> &&
              std::is_trivially_copyable_v<EmbeddedWO> && std::is_trivially_copyable_v<EmbeddedRW>);

// RW has no unbound state: it is made from its owner only.
static_assert(!std::is_default_constructible_v<IntRW>);
static_assert(std::is_default_constructible_v<IntRO> && std::is_default_constructible_v<IntWO>);
static_assert(!std::is_convertible_v<Owner*, IntRO> && !std::is_convertible_v<Owner*, IntWO> &&
                  !std::is_convertible_v<Owner*, IntRW>,
              "binding is explicit");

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

// Each kind offers what it can do. (Writing a read-only property and reading
// a write-only one through an operator are declared, to be refused with one
// short message where they are written: see expression_refusals.cpp.)
template <typename RO, typename WO, typename RW>
constexpr bool offers_what_its_kind_can_do_v =
    has_get_v<RO> && !has_set_v<RO, int> && !has_get_v<WO> && has_set_v<WO, int> &&
    has_assignment_v<WO, int> && !std::is_convertible_v<const WO&, int> && has_get_v<RW> &&
    std::is_convertible_v<const RO&, int>;
static_assert(offers_what_its_kind_can_do_v<IntRO, IntWO, IntRW>);
static_assert(offers_what_its_kind_can_do_v<EmbeddedRO, EmbeddedWO, IntRW>);
static_assert(has_set_v<IntRW, int> && has_assignment_v<IntRW, int>);
static_assert(has_set_v<EmbeddedRW, const char*> && has_assignment_v<EmbeddedRW, std::string>);
static_assert(std::is_convertible_v<const TextRW&, std::string> &&
              std::is_convertible_v<const EmbeddedRW&, std::string>);
// A write takes what the setter's own call would take: a std::string_view
// converts to a std::string only explicitly.
static_assert(!has_set_v<TextRW, std::string_view> && !has_assignment_v<TextRW, std::string_view> &&
              !has_set_v<TextWO, std::string_view> &&
              !has_assignment_v<EmbeddedRW, std::string_view>);

// Writing through a const owner is refused; reading is not.
static_assert(!has_set_v<const IntRW, int> && !has_set_v<const IntWO, int> &&
              !has_set_v<const EmbeddedRW, std::string> && !has_set_v<const EmbeddedWO, int>);
static_assert(has_get_v<const IntRW> && has_get_v<const EmbeddedRW>);

static_assert(std::is_same_v<decltype(std::declval<IntRW&>().set(1)), int>);
static_assert(std::is_same_v<decltype(std::declval<const TextRW&>().get()), std::string>);

// A setter that returns nothing makes `set` and `=` return nothing.
using Renamed = valdoran::RWProperty<std::string, Owner, &Owner::get_text, &Owner::rename>;
static_assert(std::is_void_v<Renamed::set_result_type> &&
              std::is_void_v<decltype(std::declval<Renamed&>() = "x")>);

// The value type of an embedded property is deduced: what the getter
// returns, or what the setter takes.
static_assert(std::is_same_v<EmbeddedRO::value_type, int> &&
              std::is_same_v<EmbeddedWO::value_type, int> &&
              std::is_same_v<EmbeddedRW::value_type, std::string>);
// Without const or reference; a read-write property's is the getter's.
static_assert(std::is_same_v<decltype(Owner::EmbeddedInPlace)::value_type, std::string> &&
              std::is_same_v<decltype(Owner::EmbeddedTextInput)::value_type, std::string> &&
              std::is_same_v<decltype(Owner::EmbeddedWidened)::value_type, int>);

// The value property dispatches, with no virtual destructor, and holds its
// value beside the one dispatch pointer. Assigning one copies the object.
using LongValue = valdoran::Property<long>;
struct DispatchAndLong {
    void* dispatch;
    long value;
};
static_assert(std::is_polymorphic_v<LongValue>);
static_assert(!std::has_virtual_destructor_v<LongValue>);
static_assert(sizeof(LongValue) == sizeof(DispatchAndLong));
static_assert(std::is_copy_constructible_v<LongValue> && std::is_copy_assignable_v<LongValue>);
static_assert(
    std::is_same_v<decltype(std::declval<LongValue&>() = std::declval<LongValue&>()), LongValue&>);
static_assert(std::is_same_v<decltype(std::declval<const LongValue&>().get()), long>);
static_assert(std::is_same_v<decltype(std::declval<LongValue&>().set(1L)), long>);
static_assert(std::is_same_v<decltype(std::declval<LongValue&>() = 1L), long>);
static_assert(!std::is_convertible_v<long, LongValue>, "an initial value is given explicitly");

TEST(PropertyTraits, HoldAtCompileTime) { SUCCEED(); }

}  // namespace
