# Every whole program in the README (a ```cpp block with `int main(`) is
# built with the project's strict warnings and run as a test. When the next
# fenced block is ```text, with nothing between but blank lines or one short
# line such as "It prints:", it is the program's exact standard output.
#
# The README is read at configure time and is a configure dependency, so an
# edit to it re-runs the extraction on the next build.
#
# valdoran_add_readme_examples(<readme>
#     [FMT_TARGET <target>] [STD_FORMAT <bool>] [ADAPTERS <header>|<target>...])
# An example that includes a {fmt} header is built only with FMT_TARGET, and
# one that includes <format> only when STD_FORMAT is true; one that includes
# an adapter header (valdoran/gtest.hpp, say) only when ADAPTERS names it,
# and then with the target given for it.

function(valdoran_add_readme_examples readme)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FMT_TARGET;STD_FORMAT" "ADAPTERS")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${readme}")
    file(READ "${readme}" rest)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/readme")

    # Scanned line by line with string(FIND): C++ is full of ';', '[' and
    # ']', which CMake lists would split or merge.
    set(line_number 0)
    set(in_block OFF)
    set(pending "")      # line of a program still waiting for its output block
    set(gap_lines 0)     # non-blank lines seen since that program ended
    set(examples "")
    while(NOT rest STREQUAL "")
        string(FIND "${rest}" "\n" end)
        if(end EQUAL -1)
            set(line "${rest}")
            set(rest "")
        else()
            string(SUBSTRING "${rest}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${rest}" ${end} -1 rest)
        endif()
        math(EXPR line_number "${line_number} + 1")

        if(in_block)
            if(line MATCHES "^```[ \t]*$")
                set(in_block OFF)
                if(info STREQUAL "cpp" AND body MATCHES "int main\\(")
                    _valdoran_readme_program("${first_line}" "${body}")
                    set(pending "${first_line}")
                    set(gap_lines 0)
                elseif(info STREQUAL "text" AND pending)
                    _valdoran_write_if_changed("${out_dir}/line_${pending}.expected"
                        "${body}")
                    set(expected_${pending} ON)
                    set(pending "")
                else()
                    set(pending "")
                endif()
            else()
                string(APPEND body "${line}\n")
            endif()
        elseif(line MATCHES "^```([A-Za-z0-9_+-]*)")
            set(info "${CMAKE_MATCH_1}")
            set(in_block ON)
            set(body "")
            math(EXPR first_line "${line_number} + 1")
            if(NOT info STREQUAL "text")
                set(pending "")
            endif()
        elseif(pending AND NOT line MATCHES "^[ \t]*$")
            string(LENGTH "${line}" length)
            math(EXPR gap_lines "${gap_lines} + 1")
            if(gap_lines GREATER 1 OR length GREATER 60 OR line MATCHES "^#")
                set(pending "")
            endif()
        endif()
    endwhile()
    if(in_block)
        message(FATAL_ERROR "${readme}: the block opened before line ${first_line} is not closed")
    endif()

    foreach(at IN LISTS examples)
        set(name "readme.line_${at}")
        set(target "readme-example-line-${at}")
        set(command "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:${target}>"
            "-DWHAT=the README example at line ${at}")
        if(expected_${at})
            list(APPEND command "-DEXPECTED=${out_dir}/line_${at}.expected")
        endif()
        add_test(NAME "${name}"
            COMMAND ${command} -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../check_program.cmake")
    endforeach()
endfunction()

# Writes one program and its target; the #line directive makes the
# compiler's messages point into the README.
function(_valdoran_readme_program at body)
    set(adapter_target "")
    if(body MATCHES "#include <(valdoran/)?fmt[/.]")
        set(needs "${arg_FMT_TARGET}")
        set(missing "{fmt}")
    elseif(body MATCHES "#include <format>")
        set(needs "${arg_STD_FORMAT}")
        set(missing "<format>")
    elseif(body MATCHES "#include <(valdoran/(gtest|catch2|doctest|nlohmann_json|boost_hash)\\.hpp)>")
        set(adapter "${CMAKE_MATCH_1}")
        set(needs OFF)
        set(missing "the library of ${adapter}")
        foreach(entry IN LISTS arg_ADAPTERS)
            if(entry MATCHES "^${adapter}\\|(.*)$")
                set(needs ON)
                set(adapter_target "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    else()
        set(needs ON)
        set(missing "")
    endif()
    if(NOT needs)
        message(STATUS "README example at line ${at}: not built, ${missing} is not available")
        return()
    endif()
    set(source "${out_dir}/line_${at}.cpp")
    _valdoran_write_if_changed("${source}" "#line ${at} \"${readme}\"\n${body}")
    add_executable(readme-example-line-${at} "${source}")
    target_link_libraries(readme-example-line-${at} PRIVATE
        valdoran::properties valdoran_strict_warnings)
    if(missing STREQUAL "{fmt}")
        target_link_libraries(readme-example-line-${at} PRIVATE ${arg_FMT_TARGET})
    elseif(adapter_target)
        target_link_libraries(readme-example-line-${at} PRIVATE ${adapter_target})
    endif()
    set(examples ${examples} ${at} PARENT_SCOPE)
endfunction()

# Rewriting an unchanged file would rebuild its example at every configure;
# file(CONFIGURE) would also expand ${...} and @...@ in the C++.
function(_valdoran_write_if_changed path content)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()
