// The columns of the forms table: owners that hold one value of type `T`
// (or four, or four by two, for the indexed properties), whose accessors
// log every call, in each shape the accessors of a real class take, and a
// property of every kind over them. Each form of tests/forms/forms.hpp runs
// on each of them and on `Plain`, the same expression on the values
// themselves: the values and the owners' state must agree, and the calls
// must be those the hand-written accessor calls make, in order.

#ifndef VALDORAN_TESTS_FORMS_HOLDERS_HPP
#define VALDORAN_TESTS_FORMS_HOLDERS_HPP

#include <regex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

namespace forms {

// Every accessor call, as "<owner> <get|set>[ <indices>]", in order, and
// how a setter that takes its value by value received it.
inline std::vector<std::string>
    calls;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

inline std::string joined() {
    std::string out;
    for (const std::string& call : calls) out += (out.empty() ? "" : ", ") + call;
    return out;
}

inline void log(const char* owner, const char* what, const std::string& indices = "") {
    calls.push_back(std::string(owner) + " " + what + indices);
}

// The indices of an accessor call, as logged.
inline std::string at() { return ""; }
// Appended rather than prepended: g++ 12 at -O2 misreads `" " + std::string`
// as an overlapping copy (-Wrestrict).
inline std::string at(int index) { return std::string(" ").append(std::to_string(index)); }
inline std::string at(int row, int column) { return at(row).append(at(column)); }

/// The shapes of a property's access: a plain property (`first.Item`), an
/// element of one index (`first.Item[1]`, the second owner's `[2]`) and of
/// two (`first.Item[1][0]`, `[2][1]`).
enum class Shape { plain, one_index, two_indices };

/// The calls of a row written for a plain property, in a shape's indices:
/// `E` and `T` (a temporary of `E`'s owner) at element 1, or [1][0]; `E2`
/// at element 2, or [2][1].
inline std::string in_shape(const std::string& written, Shape shape) {
    if (shape == Shape::plain) return written;
    const bool two = shape == Shape::two_indices;
    const std::regex access("\\b(E2|E|T) (get const|get|set)\\b");
    std::string out;
    auto rest = written.cbegin();
    for (std::sregex_iterator match(written.begin(), written.end(), access), end; match != end;
         ++match) {
        out.append(rest, (*match)[0].first);
        const bool second = (*match)[1] == "E2";
        out += match->str() + (second ? (two ? " 2 1" : " 2") : (two ? " 1 0" : " 1"));
        rest = (*match)[0].second;
    }
    out.append(rest, written.cend());
    return out;
}

/// Where an owner keeps its values: one, or enough for every index a form
/// uses, all holding the same value, so that every element reads it.
template <typename T, Shape S>
struct Cells;

template <typename T>
struct Cells<T, Shape::plain> {
    mutable T my_value;
    explicit Cells(const T& initial) : my_value(initial) {}
    T& cell() const { return my_value; }
};

template <typename T>
struct Cells<T, Shape::one_index> {
    mutable T my_cells[4];  // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
    explicit Cells(const T& initial) : my_cells{initial, initial, initial, initial} {}
    T& cell(int index) const { return my_cells[index]; }
};

template <typename T>
struct Cells<T, Shape::two_indices> {
    mutable T my_cells[4][2];  // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
    explicit Cells(const T& initial)
        : my_cells{{initial, initial}, {initial, initial}, {initial, initial}, {initial, initial}} {
    }
    T& cell(int row, int column) const { return my_cells[row][column]; }
};

/// How the accessors are declared, as real classes declare them: the getter
/// by value, by const reference or by reference, const or not, or overloaded
/// on const; the setter by const reference, by value (so that a moved value
/// shows), returning the value it stored, or const.
enum class Getter { value_const, value, reference_const, reference, overloaded };
enum class Setter { reference, value, returning, constant };

// The accessors of each shape and declaration: `get` and `set`, which log.
template <typename T, Shape S, Getter G>
struct Reads;
template <typename T, Shape S, Getter G, Setter W>
struct Accessors;

// NOLINTBEGIN(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)
#define FORMS_COMMA ,
// `parameters` are the indices an accessor takes, `before` the same followed
// by a comma for the setter, `indices` the arguments they are passed on as.
#define FORMS_READS(shape, parameters, indices)                                       \
    template <typename T>                                                             \
    struct Reads<T, Shape::shape, Getter::value_const> : Cells<T, Shape::shape> {     \
        using Cells<T, Shape::shape>::Cells;                                          \
        const char* my_name = "";                                                     \
        [[nodiscard]] T get(parameters) const {                                       \
            log(my_name, "get", at(indices));                                         \
            return this->cell(indices);                                               \
        }                                                                             \
    };                                                                                \
    template <typename T>                                                             \
    struct Reads<T, Shape::shape, Getter::value> : Cells<T, Shape::shape> {           \
        using Cells<T, Shape::shape>::Cells;                                          \
        const char* my_name = "";                                                     \
        [[nodiscard]] T get(parameters) {                                             \
            log(my_name, "get", at(indices));                                         \
            return this->cell(indices);                                               \
        }                                                                             \
    };                                                                                \
    template <typename T>                                                             \
    struct Reads<T, Shape::shape, Getter::reference_const> : Cells<T, Shape::shape> { \
        using Cells<T, Shape::shape>::Cells;                                          \
        const char* my_name = "";                                                     \
        [[nodiscard]] const T& get(parameters) const {                                \
            log(my_name, "get", at(indices));                                         \
            return this->cell(indices);                                               \
        }                                                                             \
    };                                                                                \
    template <typename T>                                                             \
    struct Reads<T, Shape::shape, Getter::reference> : Cells<T, Shape::shape> {       \
        using Cells<T, Shape::shape>::Cells;                                          \
        const char* my_name = "";                                                     \
        [[nodiscard]] T& get(parameters) {                                            \
            log(my_name, "get", at(indices));                                         \
            return this->cell(indices);                                               \
        }                                                                             \
    };                                                                                \
    template <typename T>                                                             \
    struct Reads<T, Shape::shape, Getter::overloaded> : Cells<T, Shape::shape> {      \
        using Cells<T, Shape::shape>::Cells;                                          \
        const char* my_name = "";                                                     \
        [[nodiscard]] T& get(parameters) {                                            \
            log(my_name, "get", at(indices));                                         \
            return this->cell(indices);                                               \
        }                                                                             \
        [[nodiscard]] const T& get(parameters) const {                                \
            log(my_name, "get const", at(indices));                                   \
            return this->cell(indices);                                               \
        }                                                                             \
    };
#define FORMS_WRITES(shape, before, indices)                                              \
    template <typename T, Getter G>                                                       \
    struct Accessors<T, Shape::shape, G, Setter::reference> : Reads<T, Shape::shape, G> { \
        using Reads<T, Shape::shape, G>::Reads;                                           \
        void set(before const T& value) {                                                 \
            log(this->my_name, "set", at(indices));                                       \
            this->cell(indices) = value;                                                  \
        }                                                                                 \
    };                                                                                    \
    template <typename T, Getter G>                                                       \
    struct Accessors<T, Shape::shape, G, Setter::value> : Reads<T, Shape::shape, G> {     \
        using Reads<T, Shape::shape, G>::Reads;                                           \
        void set(before T value) {                                                        \
            log(this->my_name, "set", at(indices));                                       \
            this->cell(indices) = std::move(value);                                       \
        }                                                                                 \
    };                                                                                    \
    template <typename T, Getter G>                                                       \
    struct Accessors<T, Shape::shape, G, Setter::returning> : Reads<T, Shape::shape, G> { \
        using Reads<T, Shape::shape, G>::Reads;                                           \
        T set(before const T& value) {                                                    \
            log(this->my_name, "set", at(indices));                                       \
            this->cell(indices) = value;                                                  \
            return this->cell(indices);                                                   \
        }                                                                                 \
    };                                                                                    \
    template <typename T, Getter G>                                                       \
    struct Accessors<T, Shape::shape, G, Setter::constant> : Reads<T, Shape::shape, G> {  \
        using Reads<T, Shape::shape, G>::Reads;                                           \
        void set(before const T& value) const {                                           \
            log(this->my_name, "set", at(indices));                                       \
            this->cell(indices) = value;                                                  \
        }                                                                                 \
    };
FORMS_READS(plain, , )
FORMS_READS(one_index, int index, index)
FORMS_READS(two_indices, int row FORMS_COMMA int column, row FORMS_COMMA column)
FORMS_WRITES(plain, , )
FORMS_WRITES(one_index, int index FORMS_COMMA, index)
FORMS_WRITES(two_indices, int row FORMS_COMMA int column FORMS_COMMA, row FORMS_COMMA column)
#undef FORMS_WRITES
#undef FORMS_READS
#undef FORMS_COMMA
// NOLINTEND(cppcoreguidelines-macro-usage,bugprone-macro-parentheses)

/// What an owner of the table is made of: its value type, shape and
/// accessors, and its name in the calls it logs.
template <typename T, Shape S, Getter G, Setter W>
struct Owner : Accessors<T, S, G, W> {
    using value = T;
    static constexpr Shape shape = S;
    static constexpr Getter getter = G;
    static constexpr Setter setter = W;
    Owner(const char* name, const T& initial) : Accessors<T, S, G, W>(initial) {
        this->my_name = name;
    }
};

// The kinds, as members named `Item` of owners of each accessor shape `A`
// (an `Owner`). The class templates name the getter a non-const owner calls,
// as a user names one overload with a cast; the macros take the name.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define FORMS_GETTER(Holder) valdoran::detail::pick_mutable(&Holder::get, 0)
// NOLINTEND(cppcoreguidelines-macro-usage)

template <typename A>
struct PointerRO : A {
    using A::A;
    valdoran::ROProperty<typename A::value, PointerRO, FORMS_GETTER(PointerRO)> Item{this};
};

template <typename A>
struct PointerRW : A {
    using A::A;
    valdoran::RWProperty<typename A::value, PointerRW, FORMS_GETTER(PointerRW), &PointerRW::set>
        Item{this};
};

template <typename A>
struct PointerWO : A {
    using A::A;
    valdoran::WOProperty<typename A::value, PointerWO, &PointerWO::set> Item{this};
};

template <typename A>
struct EmbeddedRO : A {
    using A::A;
    VALDORAN_RO(EmbeddedRO, Item, get);
};

template <typename A>
struct EmbeddedRW : A {
    using A::A;
    VALDORAN_RW(EmbeddedRW, Item, get, set);
};

/// An embedded read-write property declared without `[[no_unique_address]]`,
/// as where a compiler ignores it: it takes a byte after the owner's values,
/// and finds its owner from that offset.
template <typename A>
struct SpacedRW : A {
    using A::A;
    VALDORAN_PLACE(SpacedRW, Item);
    valdoran::EmbeddedRWProperty<typename A::value, SpacedRW, FORMS_GETTER(SpacedRW),
                                 &SpacedRW::set, valdoran_place_Item>
        Item;
};

template <typename A>
struct EmbeddedWO : A {
    using A::A;
    VALDORAN_WO(EmbeddedWO, Item, set);
};

/// A class derived from the value property that logs its virtual calls.
template <typename T>
class Logged : public valdoran::Property<T> {
public:
    using valdoran::Property<T>::operator=;
    Logged(const char* name, const T& initial) : valdoran::Property<T>(initial), my_name(name) {}
    [[nodiscard]] T get() const override {
        log(my_name, "get");
        return valdoran::Property<T>::get();
    }
    T set(const T& value) override {
        log(my_name, "set");
        return valdoran::Property<T>::set(value);
    }
    /// The held value, read without a call.
    const T& held() const { return this->my_value; }

private:
    const char* my_name;
};

/// The value property, and a class derived from it, as members: their
/// state is the held value, which forms read back through `cell()`.
template <typename A>
struct Valued : A {
    Valued(const char* name, const typename A::value& initial) : A(name, initial), Item(initial) {}
    valdoran::Property<typename A::value> Item;
};

template <typename A>
struct Derived : A {
    Derived(const char* name, const typename A::value& initial)
        : A(name, initial), Item(name, initial) {}
    Logged<typename A::value> Item;
};

/// The oracle: the values themselves, as a member `Item` that is the value
/// (a reference to it), an array of them, or an array of arrays.
template <typename T, Shape S>
struct item_of {
    using type = T&;
};
template <typename T>
struct item_of<T, Shape::one_index> {
    using type = T (&)[4];  // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
};
template <typename T>
struct item_of<T, Shape::two_indices> {
    using type = T (&)[4][2];  // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
};

template <typename T, Shape S>
struct Plain : Cells<T, S> {
    using value = T;
    static constexpr Shape shape = S;
    Plain(const char* /*name*/, const T& initial) : Cells<T, S>(initial) {}
    // A copy's `Item` is its own.
    Plain(const Plain& other) : Cells<T, S>(other) {}
    Plain& operator=(const Plain&) = delete;
    ~Plain() = default;

    typename item_of<T, S>::type Item = own();

private:
    typename item_of<T, S>::type own() {
        if constexpr (S == Shape::plain) {
            return this->my_value;
        } else {
            return this->my_cells;
        }
    }
};

/// What a form leaves in an owner: the value of the element it uses, or of
/// the value property itself, read without a call.
template <typename H>
auto state(const H& holder, bool second) {
    if constexpr (std::is_same_v<decltype(H::Item), Logged<typename H::value>>) {
        return holder.Item.held();
    } else if constexpr (std::is_same_v<decltype(H::Item), valdoran::Property<typename H::value>>) {
        return holder.Item.get();
    } else if constexpr (H::shape == Shape::plain) {
        return holder.my_value;
    } else if constexpr (H::shape == Shape::one_index) {
        return holder.my_cells[second ? 2 : 1];
    } else {
        return second ? holder.my_cells[2][1] : holder.my_cells[1][0];
    }
}

/// Where an owner keeps the value of the element a form uses.
template <typename H>
auto& cell_of(H& holder, bool second = false) {
    if constexpr (H::shape == Shape::plain) {
        return holder.my_value;
    } else if constexpr (H::shape == Shape::one_index) {
        return holder.my_cells[second ? 2 : 1];
    } else {
        return second ? holder.my_cells[2][1] : holder.my_cells[1][0];
    }
}

/// A copy of an owner, as a function that returns one by value makes it.
template <typename H>
H temporary(const H& holder) {
    return H("T", state(holder, false));
}

}  // namespace forms

#endif  // VALDORAN_TESTS_FORMS_HOLDERS_HPP
