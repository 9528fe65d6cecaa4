# Strict warnings for the project's own targets. They live on a target that
# is never installed or exported, so nothing here reaches a consumer. The
# lists are the project's warnings for each kind of compiler, which the
# tests also give the compilers they run themselves.

option(VALDORAN_WARNINGS_AS_ERRORS "Treat the project's own warnings as errors" ON)

set(valdoran_gnu_warnings
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
set(valdoran_msvc_warnings /W4 /permissive-)

add_library(valdoran_strict_warnings INTERFACE)
if(MSVC)
    target_compile_options(valdoran_strict_warnings INTERFACE ${valdoran_msvc_warnings}
        $<$<BOOL:${VALDORAN_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(valdoran_strict_warnings INTERFACE ${valdoran_gnu_warnings}
        $<$<BOOL:${VALDORAN_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
