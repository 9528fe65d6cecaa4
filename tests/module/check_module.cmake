# Builds the module valdoran with the compiler's own commands, as CMake
# before 3.28 cannot, then one of:
#   MODE=import: compiles IMPORTER against it, links and runs it; with
#     EXPECTED, its standard output must be that file; with INCLUDER, a unit
#     that includes the headers, compiled and linked into the same program;
#   MODE=names: checks that the module exports every public name of the
#     headers it stands for, and every name that their macros write in the
#     user's code, by naming each through `import valdoran;`.
# CXX: a clang that builds modules; FLAGS: its flags, standard included, as
# one string (a list would not survive being passed on in a list);
# SOURCE_DIR: the source tree; WORK_DIR: an empty folder of its own;
# HEADERS (names): the public headers the module stands for, relative to
# SOURCE_DIR/include.

cmake_minimum_required(VERSION 3.16)

separate_arguments(FLAGS UNIX_COMMAND "${FLAGS}")

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        string(REPLACE ";" " " shown "${ARGN}")
        message(FATAL_ERROR "${what} failed (${status}): ${shown}\n${out}${err}")
    endif()
endfunction()

set(strict -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Werror)
set(include_dir "${SOURCE_DIR}/include")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(module "${WORK_DIR}/valdoran.pcm")
set(module_object "${WORK_DIR}/valdoran.o")
run("the module's interface" "${CXX}" ${FLAGS} ${strict} "-I${include_dir}"
    -c "${SOURCE_DIR}/modules/valdoran.cppm" "-fmodule-output=${module}" -o "${module_object}")
set(importing ${FLAGS} ${strict} "-fmodule-file=valdoran=${module}")

if(MODE STREQUAL "import")
    # Only the macros header and the macros it includes on the include path:
    # all else the importer takes from the library comes through the module,
    # and a macros header that came to include declarations fails here.
    file(MAKE_DIRECTORY "${WORK_DIR}/macros_only/valdoran")
    file(COPY "${include_dir}/valdoran/embedded_macros.hpp"
        "${include_dir}/valdoran/described_macros.hpp"
        DESTINATION "${WORK_DIR}/macros_only/valdoran")
    file(COPY "${include_dir}/valdoran/detail/hints.hpp"
        "${include_dir}/valdoran/detail/owner_copies.hpp"
        "${include_dir}/valdoran/detail/requires_cxx17.hpp"
        DESTINATION "${WORK_DIR}/macros_only/valdoran/detail")
    run("the importer" "${CXX}" ${importing} "-I${WORK_DIR}/macros_only" -c "${IMPORTER}"
        -o "${WORK_DIR}/importer.o")
    set(objects "${WORK_DIR}/importer.o" "${module_object}")
    if(INCLUDER)
        run("the includer" "${CXX}" ${FLAGS} ${strict} "-I${include_dir}" -c "${INCLUDER}"
            -o "${WORK_DIR}/includer.o")
        list(APPEND objects "${WORK_DIR}/includer.o")
    endif()
    # libc++ linked statically, as the libc++ builds link it: Debian's
    # libc++ 22 ships an older shared runtime, which lacks the
    # floating-point std::from_chars that the text forms call.
    set(link_flags "")
    if("-stdlib=libc++" IN_LIST FLAGS)
        set(link_flags -static-libstdc++)
    endif()
    run("linking" "${CXX}" ${FLAGS} ${objects} ${link_flags} -o "${WORK_DIR}/importer")
    set(PROGRAM "${WORK_DIR}/importer")
    set(WHAT "${IMPORTER}")
    include("${CMAKE_CURRENT_LIST_DIR}/../check_program.cmake")
elseif(MODE STREQUAL "names")
    # The names the headers declare in namespace valdoran itself, as the
    # compiler lists them (members and valdoran::detail left out).
    set(unit "")
    foreach(header IN LISTS HEADERS)
        string(APPEND unit "#include \"${header}\"\n")
    endforeach()
    file(WRITE "${WORK_DIR}/headers.cpp" "${unit}")
    execute_process(COMMAND "${CXX}" ${FLAGS} "-I${include_dir}" -fsyntax-only -Xclang -ast-list
            "${WORK_DIR}/headers.cpp"
        OUTPUT_VARIABLE listed ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "listing the headers' names failed (${status}):\n${err}")
    endif()
    string(REGEX MATCHALL "(^|\n)valdoran::[^:\n]+" declared "${listed}")
    # What the macros of the public headers name in the user's code.
    foreach(header IN LISTS HEADERS)
        if(NOT header MATCHES "/detail/")
            file(READ "${include_dir}/${header}" text)
            string(REGEX MATCHALL "::valdoran::[A-Za-z_:]*[A-Za-z_]" named "${text}")
            list(APPEND declared ${named})
        endif()
    endforeach()
    set(names "")
    foreach(name IN LISTS declared)
        string(REGEX REPLACE "^[\n:]+" "" name "${name}")
        if(NOT name STREQUAL "valdoran::detail")
            list(APPEND names "${name}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    if(NOT "valdoran::Property" IN_LIST names OR NOT "valdoran::swap" IN_LIST names)
        message(FATAL_ERROR "the headers' names were not listed: ${names}")
    endif()
    # The listing also gives the template parameters of variable templates
    # as names of the namespace: what the headers themselves cannot name
    # through a using-declaration is no name of theirs.
    set(probe "${unit}namespace probe {\n")
    string(REGEX MATCHALL "\n" include_lines "${unit}")
    list(LENGTH include_lines first_line)
    math(EXPR first_line "${first_line} + 2")
    foreach(name IN LISTS names)
        string(APPEND probe "using ${name};\n")
    endforeach()
    string(APPEND probe "}  // namespace probe\n")
    file(WRITE "${WORK_DIR}/probe_headers.cpp" "${probe}")
    execute_process(COMMAND "${CXX}" ${FLAGS} "-I${include_dir}" -ferror-limit=0 -fsyntax-only
            "${WORK_DIR}/probe_headers.cpp"
        ERROR_VARIABLE err RESULT_VARIABLE status)
    string(REGEX MATCHALL "probe_headers.cpp:[0-9]+:[0-9]+: error" errors "${err}")
    set(not_names "")
    foreach(error IN LISTS errors)
        string(REGEX REPLACE "probe_headers.cpp:([0-9]+):.*" "\\1" line "${error}")
        math(EXPR index "${line} - ${first_line}")
        list(GET names ${index} name)
        list(APPEND not_names "${name}")
    endforeach()
    if(not_names)
        list(REMOVE_ITEM names ${not_names})
    endif()
    set(probe "import valdoran;\nnamespace probe {\n")
    foreach(name IN LISTS names)
        string(APPEND probe "using ${name};\n")
    endforeach()
    string(APPEND probe "}  // namespace probe\n")
    file(WRITE "${WORK_DIR}/probe.cpp" "${probe}")
    execute_process(COMMAND "${CXX}" ${importing} -ferror-limit=0 -fsyntax-only
            "${WORK_DIR}/probe.cpp"
        ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(REGEX MATCHALL "probe.cpp:[0-9]+:[0-9]+: error: [^\n]*" errors "${err}")
        string(REPLACE ";" "\n  " errors "${errors}")
        message(FATAL_ERROR "the module does not export every public name of the headers "
            "(add each to modules/valdoran.cppm):\n  ${errors}")
    endif()
    list(LENGTH names count)
    message(STATUS "the module exports all ${count} names: ${names}")
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
