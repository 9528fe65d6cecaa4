# Strict warnings for the project's own targets. They live on a target that
# is never installed or exported, so nothing here reaches a consumer.

option(VALDORAN_WARNINGS_AS_ERRORS "Treat the project's own warnings as errors" ON)

add_library(valdoran_strict_warnings INTERFACE)
if(MSVC)
    target_compile_options(valdoran_strict_warnings INTERFACE /W4 /permissive-
        $<$<BOOL:${VALDORAN_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(valdoran_strict_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        $<$<BOOL:${VALDORAN_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
