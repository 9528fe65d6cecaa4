# Every whole program in the README (a ```cpp block with `int main(`) is
# built with the project's strict warnings and run as a test. When the next
# fenced block is ```text, with nothing between but blank lines or one short
# line such as "It prints:", it is the program's exact standard output.
#
# The README is read at configure time and is a configure dependency, so an
# edit to it re-runs the extraction on the next build.
#
# With COMMANDS, every command too: each ```sh block, each ```cmake snippet
# and each `cmake -S ...` in the text runs as a test of its kind
# (run_readme_command.cmake); one of no known kind is a failing test, so that
# no command goes untried.
#
# valdoran_add_readme_examples(<readme> [COMMANDS]
#     [FMT_TARGET <target>] [STD_FORMAT <bool>] [MODULE_COMMAND <command>...]
#     [ADAPTERS <header>|<target>...])
# An example that includes a {fmt} header is built only with FMT_TARGET, and
# one that includes <format> only when STD_FORMAT is true; one that includes
# an adapter header (valdoran/gtest.hpp, say) only when ADAPTERS names it,
# and then with the target given for it. One that imports the module is
# built and run by MODULE_COMMAND (tests/module/check_module.cmake), where
# it is given: a command that runs that script but for -P and the importer.

# An empty FMT_TARGET or STD_FORMAT means none, also from CMake 3.31 on.
if(POLICY CMP0174)
    cmake_policy(SET CMP0174 NEW)
endif()

function(valdoran_add_readme_examples readme)
    cmake_parse_arguments(PARSE_ARGV 1 arg "COMMANDS" "FMT_TARGET;STD_FORMAT" "ADAPTERS;MODULE_COMMAND")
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
    set(module_examples "")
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
                elseif(arg_COMMANDS AND info MATCHES "^(sh|cmake)$")
                    _valdoran_readme_command("${first_line}" "${info}" "${body}")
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
        else()
            if(arg_COMMANDS AND line MATCHES "`((cmake -S|meson setup) [^`]+)`")
                _valdoran_readme_command("${line_number}" sh "${CMAKE_MATCH_1}")
            endif()
            if(pending AND NOT line MATCHES "^[ \t]*$")
                string(LENGTH "${line}" length)
                math(EXPR gap_lines "${gap_lines} + 1")
                if(gap_lines GREATER 1 OR length GREATER 60 OR line MATCHES "^#")
                    set(pending "")
                endif()
            endif()
        endif()
    endwhile()
    if(in_block)
        message(FATAL_ERROR "${readme}: the block opened before line ${first_line} is not closed")
    endif()

    foreach(at IN LISTS examples module_examples)
        if(at IN_LIST module_examples)
            set(command ${arg_MODULE_COMMAND} "-DIMPORTER=${out_dir}/line_${at}.cpp"
                "-DWORK_DIR=${out_dir}/module_line_${at}")
            set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../module/check_module.cmake")
        else()
            set(command "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:readme-example-line-${at}>"
                "-DWHAT=the README example at line ${at}")
            set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../check_program.cmake")
        endif()
        if(expected_${at})
            list(APPEND command "-DEXPECTED=${out_dir}/line_${at}.expected")
        endif()
        add_test(NAME "readme.line_${at}" COMMAND ${command} -P "${script}")
    endforeach()
endfunction()

# Writes one program and its target; the #line directive makes the
# compiler's messages point into the README.
function(_valdoran_readme_program at body)
    set(adapter_target "")
    if(body MATCHES "(^|\n)import valdoran;")
        if(NOT arg_MODULE_COMMAND)
            message(STATUS "README example at line ${at}: not built, the module cannot be "
                "tested here")
            return()
        endif()
        _valdoran_write_if_changed("${out_dir}/line_${at}.cpp" "#line ${at} \"${readme}\"\n${body}")
        set(module_examples ${module_examples} ${at} PARENT_SCOPE)
        return()
    elseif(body MATCHES "#include <(valdoran/)?fmt[/.]")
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

# One command of the README as a test named by its kind; a kind whose tool is
# missing here is left out with a note.
function(_valdoran_readme_command at info body)
    set(tool "")
    if(info STREQUAL "sh" AND body MATCHES "ctest ")
        set(kind test_in_ci)
    elseif(info STREQUAL "sh" AND body MATCHES "--target property-demo")
        set(kind demo)
    elseif(info STREQUAL "sh" AND body MATCHES "cmake --install ")
        set(kind install)
    elseif(info STREQUAL "sh" AND body MATCHES "pkg-config ")
        set(kind pkg_config)
        set(tool pkg-config)
    elseif(info STREQUAL "sh" AND body MATCHES "cpack ")
        set(kind package)
        set(tool dpkg-shlibdeps)
    elseif(info STREQUAL "sh" AND body MATCHES "--target docs")
        set(kind docs)
        set(tool doxygen)
    elseif(info STREQUAL "sh" AND body MATCHES "meson install ")
        set(kind meson_install)
        set(tool meson)
    elseif(info STREQUAL "sh" AND body MATCHES "meson test ")
        set(kind meson)
        set(tool meson)
    elseif(info STREQUAL "sh" AND body MATCHES "modules/valdoran\\.cppm")
        set(kind module_commands)
        set(tool clang++-22)
    elseif(info STREQUAL "cmake" AND body MATCHES "COMPONENTS module")
        # It needs an install that carries the module, which only a build
        # with CMake's module support makes; consumer.module_find_package
        # builds the same in such a build (the gates' newer CMakes).
        message(STATUS "README command at line ${at}: not run here, consumer.module_find_package covers it")
        return()
    elseif(info STREQUAL "cmake" AND body MATCHES "find_package\\(valdoran")
        set(kind find_package)
    elseif(info STREQUAL "cmake" AND body MATCHES "FetchContent_Declare\\(")
        set(kind fetch_content)
        set(tool git)
    elseif(info STREQUAL "cmake" AND body MATCHES "add_subdirectory\\(")
        set(kind add_subdirectory)
    else()
        set(kind unknown_at_line_${at})
    endif()
    if(tool)
        find_program(VALDORAN_README_${kind}_TOOL ${tool})
        if(NOT VALDORAN_README_${kind}_TOOL)
            message(STATUS "README command at line ${at}: not run, ${tool} is not installed")
            return()
        endif()
    endif()
    set(command_file "${out_dir}/command_line_${at}.txt")
    _valdoran_write_if_changed("${command_file}" "${body}")
    set(commands_dir "${out_dir}/commands")
    # The Meson install has a HOME of its own, so that it and the CMake
    # install, which run at once, cannot meet.
    set(home home)
    if(kind STREQUAL "meson_install")
        set(home home-meson)
    endif()
    add_test(NAME readme.command.${kind}
        COMMAND ${CMAKE_COMMAND} -DKIND=${kind} -DCOMMAND_FILE=${command_file}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${commands_dir}/${kind}
            -DHOME_DIR=${commands_dir}/${home}
            -DUSER_SOURCE=${PROJECT_SOURCE_DIR}/tests/consumer/user_class.cpp
            -DMODULE_USER_SOURCE=${PROJECT_SOURCE_DIR}/tests/module/importer.cpp
            -DTRANSCRIPT=${PROJECT_SOURCE_DIR}/tests/expected_transcript.txt
            -DCI_SCRIPT=${PROJECT_SOURCE_DIR}/.ci/run
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_readme_command.cmake")
    if(kind STREQUAL "install")
        set_tests_properties(readme.command.install PROPERTIES FIXTURES_SETUP readme_installed)
    elseif(kind MATCHES "^(find_package|pkg_config)$")
        set_tests_properties(readme.command.${kind} PROPERTIES FIXTURES_REQUIRED readme_installed)
    endif()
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
