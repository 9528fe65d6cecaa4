// SPDX-License-Identifier: BSL-1.0
#ifndef VALDORAN_DETAIL_DESCRIPTION_HPP
#define VALDORAN_DETAIL_DESCRIPTION_HPP

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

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

// The names of a description, cut out of the stringized list of its
// arguments, in which the preprocessor has made every run of white space
// one space.
constexpr std::size_t count_names(std::string_view list) noexcept {
    std::size_t count = 1;
    for (std::size_t comma = list.find(','); comma != std::string_view::npos;
         comma = list.find(',', comma + 1)) {
        ++count;
    }
    return count;
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> split_names(std::string_view list) noexcept {
    std::array<std::string_view, Count> names{};
    std::size_t next = 0;
    for (std::string_view& name : names) {
        const std::size_t comma = list.find(',', next);
        std::size_t begin = next;
        std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        while (begin < end && list[begin] == ' ') {
            ++begin;
        }
        while (end > begin && list[end - 1] == ' ') {
            --end;
        }
        name = list.substr(begin, end - begin);
        next = comma + 1;
    }
    return names;
}

template <std::size_t Count>
constexpr bool names_differ(const std::array<std::string_view, Count>& names) noexcept {
    for (std::size_t first = 0; first < Count; ++first) {
        for (std::size_t second = first + 1; second < Count; ++second) {
            if (names[first] == names[second]) {
                return false;
            }
        }
    }
    return true;
}

// Only its type is asked for, where the description is declared.
template <typename... P>
std::bool_constant<(is_property_v<P> && ...)> are_properties(const P&...) noexcept;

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
    static constexpr auto names_of() {
        if constexpr (described<Owner>(0)) {
            return Owner::valdoran_property_names();
        } else {
            return std::array<std::string_view, 0>{};
        }
    }

    template <typename Owner>
    static constexpr auto names = names_of<Owner>();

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

    // `action(property)` on the property named `name`, with what it
    // returns; `none` where there is none. The names are compared in order,
    // as an `if` chain over them would.
    template <typename Result, typename Owner, typename Action>
    static constexpr Result at(Owner& owner, std::string_view name, Result none, Action&& action) {
        const auto& all = names<std::remove_const_t<Owner>>;
        Result status = none;
        visit(owner, [&](auto&... properties) VALDORAN_DETAIL_INLINE_LAMBDA {
            std::size_t index = 0;
            (void)(((all[index++] == name) && ((status = action(properties)), true)) || ...);
        });
        return status;
    }
};

}  // namespace valdoran::detail

#endif  // VALDORAN_DETAIL_DESCRIPTION_HPP
