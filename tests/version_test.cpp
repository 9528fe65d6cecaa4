// The version macros, reached through the umbrella header as users reach
// them, must agree with the version the build declares (passed in as
// PROJECT_VERSION_*), so that neither can be bumped alone.

#include "valdoran/properties.hpp"

#include <cstdio>

// The combined number must work where users compare it: in the preprocessor.
#if !(VALDORAN_VERSION > 0)
#error "VALDORAN_VERSION is not a positive preprocessor number"
#endif

// The formula, for parts that are not zero: the combined macro reads the
// parts where it is used, so other parts can stand in for a moment. And it is
// one term wherever it is written.
#pragma push_macro("VALDORAN_VERSION_MAJOR")
#pragma push_macro("VALDORAN_VERSION_MINOR")
#pragma push_macro("VALDORAN_VERSION_PATCH")
#undef VALDORAN_VERSION_MAJOR
#undef VALDORAN_VERSION_MINOR
#undef VALDORAN_VERSION_PATCH
#define VALDORAN_VERSION_MAJOR 1
#define VALDORAN_VERSION_MINOR 2
#define VALDORAN_VERSION_PATCH 3
#if VALDORAN_VERSION != 10203 || VALDORAN_VERSION / 100 != 102 || -VALDORAN_VERSION != -10203
#error "VALDORAN_VERSION is not MAJOR * 10000 + MINOR * 100 + PATCH as one term"
#endif
#pragma pop_macro("VALDORAN_VERSION_MAJOR")
#pragma pop_macro("VALDORAN_VERSION_MINOR")
#pragma pop_macro("VALDORAN_VERSION_PATCH")

namespace {

bool agrees(const char* name, long in_header, long declared) {
    if (in_header == declared) return true;
    std::printf("%s is %ld in valdoran/version.hpp, but the project declares %ld\n", name,
                in_header, declared);
    return false;
}

}  // namespace

int main() {
    const long declared =
        (PROJECT_VERSION_MAJOR * 10000L) + (PROJECT_VERSION_MINOR * 100L) + PROJECT_VERSION_PATCH;
    bool ok = agrees("VALDORAN_VERSION_MAJOR", VALDORAN_VERSION_MAJOR, PROJECT_VERSION_MAJOR);
    ok = agrees("VALDORAN_VERSION_MINOR", VALDORAN_VERSION_MINOR, PROJECT_VERSION_MINOR) && ok;
    ok = agrees("VALDORAN_VERSION_PATCH", VALDORAN_VERSION_PATCH, PROJECT_VERSION_PATCH) && ok;
    ok = agrees("VALDORAN_VERSION", VALDORAN_VERSION, declared) && ok;
    if (PROJECT_VERSION_MINOR >= 100 || PROJECT_VERSION_PATCH >= 100) {
        std::printf("minor and patch must stay below 100 to fit in VALDORAN_VERSION\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
