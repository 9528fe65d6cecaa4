// A property copied or assigned on its own. Each REFUSE_* case must be
// refused at compile time; with no case defined, the owner's own copies and
// assignments must compile.

#include "valdoran/properties.hpp"

#include <utility>

// Holds read-only, write-only and read-write properties in two forms: members linked to the owner
// through `this`, and members embedded by macro. The accessors are stubs that store nothing, since
// what matters here is whether main compiles. Each build picks at most one branch there, so a
// refusal can come only from that one line.
struct Owner {
    [[nodiscard]] int get_value() const { return 0; }
    void put_value(int) {}
    int set_value(const int& value) { return value; }

    valdoran::ROProperty<int, Owner, &Owner::get_value> read{this};
    valdoran::WOProperty<int, Owner, &Owner::put_value> write{this};
    valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_value> both{this};
    VALDORAN_RO(Owner, EmbeddedRead, get_value);
    VALDORAN_WO(Owner, EmbeddedWrite, put_value);
    VALDORAN_RW(Owner, EmbeddedBoth, get_value, set_value);
};

int main() {
    Owner a;
    Owner b;
    // A const way to reach b, for the branches that take a property from a const owner; the other
    // branches leave it unused.
    [[maybe_unused]] const Owner& constant = b;
#if defined(REFUSE_COPY_READ_ONLY)
    [[maybe_unused]] auto copy = a.read;
#elif defined(REFUSE_COPY_WRITE_ONLY)
    [[maybe_unused]] auto copy = a.write;
#elif defined(REFUSE_COPY_READ_WRITE)
    [[maybe_unused]] auto copy = a.both;
#elif defined(REFUSE_DIRECT_COPY_READ_WRITE)
    // Direct initialization, where the cases above use copy initialization: both ways of making a
    // second property have to be refused.
    [[maybe_unused]] decltype(a.both) copy(a.both);
#elif defined(REFUSE_MOVE_READ_WRITE)
    [[maybe_unused]] auto copy = std::move(a.both);
#elif defined(REFUSE_ASSIGN_READ_ONLY)
    a.read = b.read;
#elif defined(REFUSE_ASSIGN_WRITE_ONLY)
    a.write = b.write;
#elif defined(REFUSE_MOVE_ASSIGN_READ_WRITE)
    a.both = std::move(b.both);
#elif defined(REFUSE_ASSIGN_READ_WRITE_FROM_CONST)
    a.both = constant.both;  // would be the owner's no-op: write `.get()`
#elif defined(REFUSE_COPY_EMBEDDED_READ_ONLY)
    [[maybe_unused]] auto copy = a.EmbeddedRead;
#elif defined(REFUSE_COPY_EMBEDDED_WRITE_ONLY)
    [[maybe_unused]] auto copy = a.EmbeddedWrite;
#elif defined(REFUSE_COPY_EMBEDDED_READ_WRITE)
    [[maybe_unused]] auto copy = a.EmbeddedBoth;
#elif defined(REFUSE_ASSIGN_EMBEDDED_READ_ONLY)
    a.EmbeddedRead = b.EmbeddedRead;
#elif defined(REFUSE_ASSIGN_EMBEDDED_WRITE_ONLY)
    a.EmbeddedWrite = b.EmbeddedWrite;
#elif defined(REFUSE_MOVE_ASSIGN_EMBEDDED_READ_WRITE)
    a.EmbeddedBoth = std::move(b.EmbeddedBoth);
#elif defined(REFUSE_ASSIGN_EMBEDDED_READ_WRITE_FROM_CONST)
    a.EmbeddedBoth = constant.EmbeddedBoth;
#else
    // Copying, moving and assigning a whole Owner must work in all four ways, although its
    // property members refuse to be copied alone.
    Owner copy = a;
    Owner moved = std::move(b);
    copy = moved;
    copy = std::move(moved);
    a.both = copy.both;                  // assigns the value
    a.EmbeddedBoth = copy.EmbeddedBoth;  // assigns the value
    // `.get()` yields a plain int, so this is an ordinary write of a value and compiles even
    // though the source owner is const.
    a.both = constant.both.get();
#endif
}
