// Descriptions, and uses of them, that must not compile; each case is
// compiled on its own with -DREFUSE_<case> (see tests/CMakeLists.txt). With
// no case defined the file compiles.

#include "valdoran/described.hpp"
#include "valdoran/properties.hpp"
#include "valdoran/show.hpp"
#include "valdoran/text_access.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace {

class Other {};

class Dial {
    int level() const { return my_level; }
    void set_level(int value) { my_level = value; }
    int my_level = 0;

public:
    VALDORAN_RW(Dial, Level, level, set_level);
    valdoran::Property<std::string> Label;
    int raw = 0;
    valdoran::Property<std::vector<int>> Marks;

#if defined(REFUSE_NOT_A_PROPERTY)
    VALDORAN_DESCRIBE(Dial, Level, raw);
#elif defined(REFUSE_NOT_A_PROPERTY_AMONG_OTHERS)
    VALDORAN_DESCRIBE(Dial, Level, Label, raw, Marks);
#elif defined(REFUSE_NAMED_TWICE)
    VALDORAN_DESCRIBE(Dial, Level, Label, Level);
#elif defined(REFUSE_ANOTHER_CLASS)
    VALDORAN_DESCRIBE(Other, Level);
#else
    VALDORAN_DESCRIBE(Dial, Level, Label, Marks);
#endif
};

struct Undescribed {
    valdoran::Property<int> Level;
};

// A getter that is not const, which only a non-const owner reads through.
class Counter {
    int hits() { return ++my_hits; }
    int my_hits = 0;

public:
    VALDORAN_RO(Counter, Hits, hits);
    valdoran::Property<int> Total;
    VALDORAN_DESCRIBE(Counter, Hits, Total);
};

// No <<, and none of the forms that show prints without one.
struct Opaque {};

struct Crate {
    valdoran::Property<Opaque> Box;
    VALDORAN_DESCRIBE(Crate, Box);
};

struct Shelf {
    valdoran::Property<std::vector<Opaque>> Boxes;
    VALDORAN_DESCRIBE(Shelf, Boxes);
};

// A range whose elements are of its own type, with no <<: shown element by
// element, it would never end.
struct Knot {
    [[nodiscard]] const Knot* begin() const { return this; }
    [[nodiscard]] const Knot* end() const { return this + 1; }
};

struct Tangle {
    valdoran::Property<Knot> Loop;
    VALDORAN_DESCRIBE(Tangle, Loop);
};

[[maybe_unused]] void uses() {
    Dial dial;
    const Dial& view = dial;
    int level = 0;
    (void)valdoran::read(view, "Level", level);
    (void)valdoran::write(dial, "Level", 3);
    // Uses of every kind, so that a refused description is the only message:
    // none of them adds one of its own.
    valdoran::for_each_property(view, [](auto, const auto& property) { (void)property.get(); });
    std::string text;
    (void)valdoran::read_text(view, "Level", text);
    (void)valdoran::write_text(dial, "Level", "4");
    Counter counter;
    (void)valdoran::read(counter, "Total", level);
#if defined(REFUSE_WRITE_A_CONST_OWNER)
    (void)valdoran::write(view, "Level", 3);
#elif defined(REFUSE_READ_INTO_A_CONST)
    const int fixed = 0;
    (void)valdoran::read(view, "Level", fixed);
#elif defined(REFUSE_LOOP_OVER_AN_UNDESCRIBED_CLASS)
    Undescribed undescribed;
    valdoran::for_each_property(undescribed, [](auto, auto&) {});
#elif defined(REFUSE_NAMES_OF_AN_UNDESCRIBED_CLASS)
    (void)valdoran::property_names<Undescribed>();
#elif defined(REFUSE_READ_A_CONST_OWNER_OVER_A_GETTER_NOT_CONST)
    const Counter& const_counter = counter;
    (void)valdoran::read(const_counter, "Total", level);  // Hits cannot be read through it
#elif defined(REFUSE_DISCARD_A_STATUS)
#pragma GCC diagnostic error "-Wunused-result"
#if defined(__clang__)
#pragma clang diagnostic error "-Wunused-value"  // clang 19 on: a nodiscard type's warning
#endif
    valdoran::write(dial, "Level", 3);  // the status says whether it wrote
#elif defined(REFUSE_SHOW_A_VALUE_WITHOUT_OUTPUT)
    std::ostringstream out;
    out << valdoran::show(Crate{});
#elif defined(REFUSE_SHOW_A_RANGE_OF_VALUES_WITHOUT_OUTPUT)
    std::ostringstream out;
    out << valdoran::show(Shelf{});
#elif defined(REFUSE_SHOW_A_RANGE_OF_ITSELF)
    std::ostringstream out;
    out << valdoran::show(Tangle{});
#endif
}

}  // namespace
