// Uses of the text forms that must not compile; each case is compiled on
// its own with -DREFUSE_<case> (see tests/CMakeLists.txt). With no case
// defined the file compiles, though it includes no stream: numbers need
// none.

#include "valdoran/properties.hpp"
#include "valdoran/text_access.hpp"

#include <iosfwd>
#include <string>

// A type whose operators are declared with <iosfwd> alone, as a header
// declares them.
namespace plotting {

struct Point {
    int x = 0;
};
std::ostream& operator<<(std::ostream& out, const Point& point);
std::istream& operator>>(std::istream& in, Point& point);

}  // namespace plotting

namespace {

struct Counter {
    valdoran::Property<int> Count;
    valdoran::Property<double> Ratio;
    VALDORAN_DESCRIBE(Counter, Count, Ratio);
};

struct Plot {
    valdoran::Property<plotting::Point> Where;
    VALDORAN_DESCRIBE(Plot, Where);
};

}  // namespace

[[maybe_unused]] void uses() {
    Counter counter;
    std::string text;
    (void)valdoran::read_text(counter, "Count", text);
    (void)valdoran::write_text(counter, "Ratio", "0.5");
#if defined(REFUSE_READ_STREAMED_WITHOUT_OSTREAM)
    const Plot plot;
    (void)valdoran::read_text(plot, "Where", text);
#elif defined(REFUSE_WRITE_STREAMED_WITHOUT_ISTREAM)
    Plot plot;
    (void)valdoran::write_text(plot, "Where", "1");
#endif
}
