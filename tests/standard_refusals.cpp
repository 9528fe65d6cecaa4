// Below C++17, each public header must stop at once, with one error that
// says the library needs C++17: REFUSE_<HEADER> includes that header alone.
// With no case defined nothing is included, which compiles at any standard.

#if defined(REFUSE_PROPERTIES)
#include "valdoran/properties.hpp"
#elif defined(REFUSE_PROPERTY)
#include "valdoran/property.hpp"
#elif defined(REFUSE_ACCESSOR_PROPERTIES)
#include "valdoran/accessor_properties.hpp"
#elif defined(REFUSE_EMBEDDED_PROPERTIES)
#include "valdoran/embedded_properties.hpp"
#elif defined(REFUSE_FMT)
#include "valdoran/fmt.hpp"
#elif defined(REFUSE_GTEST)
#include "valdoran/gtest.hpp"
#elif defined(REFUSE_CATCH2)
#include "valdoran/catch2.hpp"
#elif defined(REFUSE_NLOHMANN_JSON)
#include "valdoran/nlohmann_json.hpp"
#elif defined(REFUSE_BOOST_HASH)
#include "valdoran/boost_hash.hpp"
#elif defined(REFUSE_DOCTEST)
#include "valdoran/doctest.hpp"
#elif defined(REFUSE_DESCRIBED)
#include "valdoran/described.hpp"
#elif defined(REFUSE_DESCRIBED_MACROS)
#include "valdoran/described_macros.hpp"
#elif defined(REFUSE_INDEXED_PROPERTIES)
#include "valdoran/indexed_properties.hpp"
#elif defined(REFUSE_SHOW)
#include "valdoran/show.hpp"
#elif defined(REFUSE_STD_FORMAT)
#include "valdoran/std_format.hpp"
#elif defined(REFUSE_TEXT_ACCESS)
#include "valdoran/text_access.hpp"
#elif defined(REFUSE_EMBEDDED_MACROS)
#include "valdoran/embedded_macros.hpp"
#endif

int main() { return 0; }
