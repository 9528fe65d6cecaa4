# Runs one command or CMake snippet of the README as a user would on a fresh
# clone: in a copy of the source tree, with the `cmake` of this build first
# on PATH and HOME in a folder of the test's own, so that installing touches
# nothing of the machine's. Every CMake warning the command prints fails it.
#   KIND: what the command is (see readme_examples.cmake)
#   COMMAND_FILE: the command or snippet, as the README writes it
#   SOURCE_DIR: the source tree; WORK_DIR: this kind's folder, emptied first
#   HOME_DIR: the HOME that the install command and its users share
#   USER_SOURCE: the program that stands for your_file.cpp
#   MODULE_USER_SOURCE: the one that stands for it where it imports the module
#   TRANSCRIPT: what the demonstration prints; CI_SCRIPT: .ci/run

cmake_minimum_required(VERSION 3.16)

file(READ "${COMMAND_FILE}" command)
string(STRIP "${command}" command)
get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
set(ENV{PATH} "${cmake_bin}:$ENV{PATH}")
set(ENV{HOME} "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}")

# Runs `sh -c text` in `dir`; fails on a non-zero status or a CMake warning.
# Leaves the output in `output`.
function(run_shell dir text)
    execute_process(COMMAND sh -c "${text}" WORKING_DIRECTORY "${dir}"
        INPUT_FILE "${WORK_DIR}/input.txt"
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}) in ${dir}:\n${text}\n${out}")
    endif()
    if(out MATCHES "CMake (Warning|Deprecation Warning)")
        message(FATAL_ERROR "CMake warns in ${dir}:\n${text}\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

# The source tree as a clone has it: no build folders, no repository, and
# not the folder this test works in, wherever the build lies.
function(copy_source destination)
    file(REMOVE_RECURSE "${destination}")
    file(GLOB entries LIST_DIRECTORIES true "${SOURCE_DIR}/*" "${SOURCE_DIR}/.*")
    list(FILTER entries EXCLUDE REGEX "/(build[^/]*|out|\\.git)$")
    foreach(entry IN LISTS entries)
        string(FIND "${WORK_DIR}/" "${entry}/" at)
        if(NOT at EQUAL 0)
            list(APPEND copied "${entry}")
        endif()
    endforeach()
    file(COPY ${copied} DESTINATION "${destination}")
endfunction()

# A project of the user's: your_target from your_file.cpp, then the snippet.
function(build_user_project snippet extra_arguments)
    file(WRITE "${WORK_DIR}/project/CMakeLists.txt"
        "cmake_minimum_required(VERSION 3.16)\nproject(your_project LANGUAGES CXX)\n"
        "add_executable(your_target your_file.cpp)\n${snippet}\n")
    configure_file("${USER_SOURCE}" "${WORK_DIR}/project/your_file.cpp" COPYONLY)
    run_shell("${WORK_DIR}/project" "cmake -S . -B build ${extra_arguments}")
    run_shell("${WORK_DIR}/project" "cmake --build build && build/your_target")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/input.txt" "\n")  # the Enter the demonstration waits for
set(source "${WORK_DIR}/valdoran")

if(KIND STREQUAL "demo")
    # As on a machine without GoogleTest: every configuration this command
    # makes is told that GoogleTest cannot be found.
    file(WRITE "${WORK_DIR}/bin/cmake" "#!/bin/sh\ncase \" $* \" in\n"
        "*\" -S \"*) exec \"${CMAKE_COMMAND}\" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \"$@\" ;;\n"
        "esac\nexec \"${CMAKE_COMMAND}\" \"$@\"\n")
    execute_process(COMMAND chmod +x "${WORK_DIR}/bin/cmake")
    set(ENV{PATH} "${WORK_DIR}/bin:$ENV{PATH}")
    copy_source("${source}")
    run_shell("${source}" "${command}")
    file(READ "${TRANSCRIPT}" transcript)
    string(LENGTH "${output}" length)
    string(LENGTH "${transcript}" transcript_length)
    math(EXPR start "${length} - ${transcript_length}")
    if(start LESS 0)
        set(start 0)
    endif()
    string(SUBSTRING "${output}" ${start} -1 shown)
    if(NOT shown STREQUAL transcript)
        message(FATAL_ERROR "the demonstration does not end the output with its transcript:\n${output}")
    endif()
    if(NOT output MATCHES "GoogleTest suite: not built, [^\n]*libgtest-dev")
        message(FATAL_ERROR "configuring does not say that the tests need GoogleTest:\n${output}")
    endif()
    # The test command uses the same folder, so it meets what this one left.
    execute_process(COMMAND "${CMAKE_COMMAND}" --build build --target tests-need-googletest
        WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE out ERROR_VARIABLE out
        RESULT_VARIABLE status)
    if(status EQUAL 0 OR NOT out MATCHES "The tests need GoogleTest[^\n]*libgtest-dev")
        message(FATAL_ERROR "building the tests without GoogleTest does not stop with what to install:\n${out}")
    endif()
elseif(KIND STREQUAL "test_in_ci")
    # Running it here would run this suite within itself; CI runs it as written.
    file(READ "${CI_SCRIPT}" script)
    string(FIND "${script}" "\n${command}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${CI_SCRIPT} does not run the README's test command:\n${command}")
    endif()
elseif(KIND STREQUAL "install" OR KIND STREQUAL "package" OR KIND STREQUAL "docs")
    if(KIND STREQUAL "install")
        file(REMOVE_RECURSE "${HOME_DIR}/.local")
    endif()
    copy_source("${source}")
    run_shell("${source}" "${command}")
    if(KIND STREQUAL "install" AND NOT EXISTS "${HOME_DIR}/.local/include/valdoran/properties.hpp")
        message(FATAL_ERROR "nothing installed under ${HOME_DIR}/.local")
    elseif(KIND STREQUAL "package")
        file(GLOB packages "${source}/build-*/valdoran-properties_*.deb")
        if(NOT packages)
            message(FATAL_ERROR "no Debian package made:\n${output}")
        endif()
    elseif(KIND STREQUAL "docs" AND NOT EXISTS "${source}/build/docs/html/index.html")
        message(FATAL_ERROR "no API reference written:\n${output}")
    endif()
elseif(KIND STREQUAL "meson" OR KIND STREQUAL "meson_install")
    copy_source("${source}")
    run_shell("${source}" "${command}")
    if(KIND STREQUAL "meson_install" AND NOT EXISTS "${HOME_DIR}/.local/include/valdoran/properties.hpp")
        message(FATAL_ERROR "nothing installed under ${HOME_DIR}/.local:\n${output}")
    endif()
elseif(KIND STREQUAL "module_commands")
    # Run from the source tree, as the commands name its files; the importer
    # includes the tests' report helper from the folder above it.
    copy_source("${source}")
    configure_file("${MODULE_USER_SOURCE}" "${source}/your_file.cpp" COPYONLY)
    get_filename_component(tests_dir "${MODULE_USER_SOURCE}" DIRECTORY)
    configure_file("${tests_dir}/../case_report.hpp" "${WORK_DIR}/case_report.hpp" COPYONLY)
    run_shell("${source}" "${command}\n./a.out")
elseif(KIND STREQUAL "pkg_config")
    configure_file("${USER_SOURCE}" "${WORK_DIR}/your_file.cpp" COPYONLY)
    run_shell("${WORK_DIR}" "${command} && ./a.out")
elseif(KIND STREQUAL "find_package")
    # The snippet says how to configure: take it at its word.
    if(NOT command MATCHES "configure with ([^\n]+)")
        message(FATAL_ERROR "the snippet does not say how to configure:\n${command}")
    endif()
    build_user_project("${command}" "${CMAKE_MATCH_1}")
elseif(KIND STREQUAL "add_subdirectory")
    # A relative path is one within the user's project.
    if(NOT command MATCHES "add_subdirectory\\(([^ )]+)\\)")
        message(FATAL_ERROR "the snippet names no folder:\n${command}")
    endif()
    copy_source("${WORK_DIR}/project/${CMAKE_MATCH_1}")
    build_user_project("${command}" "")
elseif(KIND STREQUAL "fetch_content")
    # A repository of the tree as it is, on the branch main that GIT_TAG names.
    copy_source("${source}")
    run_shell("${source}" "git init -q && git add -A && git -c user.name=readme -c user.email=readme@localhost commit -q -m tree && git branch -M main && git clone -q --bare . ../valdoran.git")
    # The snippet's repository stands for wherever the user clones from.
    if(NOT command MATCHES "GIT_REPOSITORY ([^ \n]+)")
        message(FATAL_ERROR "the snippet names no repository:\n${command}")
    endif()
    string(REPLACE "${CMAKE_MATCH_1}" "${WORK_DIR}/valdoran.git" snippet "${command}")
    build_user_project("${snippet}" "")
else()
    message(FATAL_ERROR "no test knows how to run this README command:\n${command}")
endif()
