// Owners that the adapter tests share: one per property kind, each with a
// `Count` that reads 3, a `Name` that reads "hall" and `Items` that read
// { 1, 2 }, and one of indexed properties; and how the tests that run
// without a test framework report.

#ifndef VALDORAN_TESTS_ADAPTERS_OWNERS_HPP
#define VALDORAN_TESTS_ADAPTERS_OWNERS_HPP

#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

#include <string>
#include <utility>
#include <vector>

#include "../case_report.hpp"

namespace adapters_test {

using case_report::Case;
using case_report::failures_in;

/// The values and accessors behind the accessor kinds. `items()` returns a
/// reference, so that reads of `Items` are made in place.
class Fields {
public:
    int count() const { return my_count; }
    std::string name() const { return my_name; }
    const std::vector<int>& items() const { return my_items; }
    void set_count(int value) { my_count = value; }
    void set_name(std::string value) { my_name = std::move(value); }
    void set_items(const std::vector<int>& value) { my_items = value; }

private:
    int my_count = 3;
    std::string my_name = "hall";
    std::vector<int> my_items{1, 2};
};

struct ValueOwner {
    valdoran::Property<int> Count{3};
    valdoran::Property<std::string> Name{std::string("hall")};
    valdoran::Property<std::vector<int>> Items{std::vector<int>{1, 2}};
};

/// A class derived from `Property<T>` that keeps its value in a member of
/// its own: what reads the base's value rather than calling `get` sees none.
template <typename T>
class Mirrored : public valdoran::Property<T> {
public:
    explicit Mirrored(T value) : my_copy(std::move(value)) {}
    using valdoran::Property<T>::operator=;
    [[nodiscard]] T get() const override { return my_copy; }
    T set(const T& value) override {
        my_copy = value;
        return my_copy;
    }

private:
    T my_copy;
};

struct DerivedOwner {
    Mirrored<int> Count{3};
    Mirrored<std::string> Name{"hall"};
    Mirrored<std::vector<int>> Items{{1, 2}};
};

struct ReadOnlyOwner : Fields {
    valdoran::ROProperty<int, ReadOnlyOwner, &Fields::count> Count{this};
    valdoran::ROProperty<std::string, ReadOnlyOwner, &Fields::name> Name{this};
    valdoran::ROProperty<std::vector<int>, ReadOnlyOwner, &Fields::items> Items{this};
};

struct WriteOnlyOwner : Fields {
    valdoran::WOProperty<int, WriteOnlyOwner, &Fields::set_count> Count{this};
    valdoran::WOProperty<std::string, WriteOnlyOwner, &Fields::set_name> Name{this};
    valdoran::WOProperty<std::vector<int>, WriteOnlyOwner, &Fields::set_items> Items{this};
};

struct ReadWriteOwner : Fields {
    valdoran::RWProperty<int, ReadWriteOwner, &Fields::count, &Fields::set_count> Count{this};
    valdoran::RWProperty<std::string, ReadWriteOwner, &Fields::name, &Fields::set_name> Name{this};
    valdoran::RWProperty<std::vector<int>, ReadWriteOwner, &Fields::items, &Fields::set_items>
        Items{this};
};

struct EmbeddedReadOnlyOwner : Fields {
    VALDORAN_RO(EmbeddedReadOnlyOwner, Count, count);
    VALDORAN_RO(EmbeddedReadOnlyOwner, Name, name);
    VALDORAN_RO(EmbeddedReadOnlyOwner, Items, items);
};

struct EmbeddedWriteOnlyOwner : Fields {
    VALDORAN_WO(EmbeddedWriteOnlyOwner, Count, set_count);
    VALDORAN_WO(EmbeddedWriteOnlyOwner, Name, set_name);
    VALDORAN_WO(EmbeddedWriteOnlyOwner, Items, set_items);
};

struct EmbeddedReadWriteOwner : Fields {
    VALDORAN_RW(EmbeddedReadWriteOwner, Count, count, set_count);
    VALDORAN_RW(EmbeddedReadWriteOwner, Name, name, set_name);
    VALDORAN_RW(EmbeddedReadWriteOwner, Items, items, set_items);
};

/// Indexed properties of both families over two cells: `Count[i]` reads 3,
/// then 4, and `Name[i]` "hall", then "hut".
struct IndexedOwner {
    int count(int index) const { return my_counts[index]; }
    void set_count(int index, int value) { my_counts[index] = value; }
    std::string name(int index) const { return my_names[index]; }
    void set_name(int index, std::string value) { my_names[index] = std::move(value); }

    int my_counts[2] = {3, 4};
    std::string my_names[2] = {"hall", "hut"};
    VALDORAN_RW(IndexedOwner, Count, count, set_count);
    valdoran::RWProperty<std::string, IndexedOwner, &IndexedOwner::name, &IndexedOwner::set_name>
        Name{this};
};

}  // namespace adapters_test

#endif  // VALDORAN_TESTS_ADAPTERS_OWNERS_HPP
