// A property copied or assigned on its own. Each REFUSE_* case must be
// refused at compile time; with no case defined, the owner's own copies and
// assignments must compile.

#include "valdoran/accessor_properties.hpp"

#include <utility>

struct Owner {
    [[nodiscard]] int get_value() const { return 0; }
    void put_value(int) {}
    int set_value(const int& value) { return value; }

    valdoran::ROProperty<int, Owner, &Owner::get_value> read{this};
    valdoran::WOProperty<int, Owner, &Owner::put_value> write{this};
    valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_value> both{this};
};

int main() {
    Owner a;
    Owner b;
#if defined(REFUSE_COPY_READ_ONLY)
    auto copy = a.read;
#elif defined(REFUSE_COPY_WRITE_ONLY)
    auto copy = a.write;
#elif defined(REFUSE_COPY_READ_WRITE)
    auto copy = a.both;
#elif defined(REFUSE_DIRECT_COPY_READ_WRITE)
    decltype(a.both) copy(a.both);
#elif defined(REFUSE_MOVE_READ_WRITE)
    auto copy = std::move(a.both);
#elif defined(REFUSE_ASSIGN_READ_ONLY)
    a.read = b.read;
#elif defined(REFUSE_ASSIGN_WRITE_ONLY)
    a.write = b.write;
#elif defined(REFUSE_MOVE_ASSIGN_READ_WRITE)
    a.both = std::move(b.both);
#else
    Owner copy = a;
    Owner moved = std::move(b);
    copy = moved;
    copy = std::move(moved);
    a.both = copy.both;  // assigns the value
#endif
    (void)copy;
}
