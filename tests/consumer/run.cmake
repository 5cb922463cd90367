# Drives one consumer test: cmake -DMODE=<mode> -DSETTINGS=<file> -P run.cmake
#
#   install          installs rill's build tree (component rill) into PREFIX and checks what landed
#   find_package     builds and runs hello.cpp against PREFIX with find_package(rill CONFIG)
#   add_subdirectory builds and runs hello.cpp with rill's source tree added as a subdirectory
#   fetch_content    builds and runs hello.cpp with rill's source tree fetched from a folder
#   pkg_config       compiles hello.cpp with `pkg-config --cflags rill` from PREFIX and runs it
#
# SETTINGS, written by tests/CMakeLists.txt, sets RILL_SOURCE_DIR, RILL_BINARY_DIR, RILL_VERSION,
# PREFIX, WORK_DIR, CXX_COMPILER, CXX_STANDARD, GENERATOR and MAKE_PROGRAM. The consumer projects
# use the build's compiler, standard and generator, and none of its flags.

cmake_minimum_required(VERSION 3.16)
include("${SETTINGS}")
set(here "${CMAKE_CURRENT_LIST_DIR}")
set(work "${WORK_DIR}/${MODE}")

# run(<label> <command...>): runs a command, stops with its output if it fails.
function(run label)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${label} failed (${status}):\n${out}")
    endif()
endfunction()

# check_hello(<program>): runs the program and compares its output with expected_output.txt.
function(check_hello program)
    execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE out)
    file(READ "${here}/expected_output.txt" expected)
    if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
        message(FATAL_ERROR "${program} exited with ${status} and wrote\n${out}\ninstead of\n"
                            "${expected}")
    endif()
    if(NOT out MATCHES "^rill ${RILL_VERSION}\n")
        message(FATAL_ERROR "tests/consumer/expected_output.txt must name version ${RILL_VERSION}")
    endif()
endfunction()

# build_hello(<project dir> [WITH_RILL_SOURCE] <cmake -D options...>): configures, builds and
# checks a consumer, from a copy of its CMakeLists.txt with hello.cpp beside it and, if asked for,
# a symbolic link named rill to rill's source tree. The link lives only while the consumer is
# configured and built: left in place it would make a loop from the build tree back into itself.
function(build_hello project)
    set(link "${work}/source/rill")
    file(REMOVE "${link}") # the link alone, never what it links to
    file(REMOVE_RECURSE "${work}")
    file(COPY "${project}/CMakeLists.txt" "${here}/hello.cpp" DESTINATION "${work}/source")
    if(ARGV1 STREQUAL "WITH_RILL_SOURCE")
        list(REMOVE_AT ARGN 0)
        file(CREATE_LINK "${RILL_SOURCE_DIR}" "${link}" SYMBOLIC)
    endif()
    set(options -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
                "-DCMAKE_CXX_STANDARD=${CXX_STANDARD}" -DCMAKE_CXX_STANDARD_REQUIRED=ON)
    if(MAKE_PROGRAM)
        list(APPEND options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
    endif()
    set(step "configuring")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${work}/source" -B "${work}/build" ${options} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(status EQUAL 0)
        set(step "building")
        execute_process(COMMAND "${CMAKE_COMMAND}" --build "${work}/build"
            RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    endif()
    file(REMOVE "${link}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${step} ${work}/source failed (${status}):\n${out}")
    endif()
    check_hello("${work}/build/hello")
endfunction()

if(MODE STREQUAL "install")
    file(REMOVE_RECURSE "${PREFIX}")
    run("cmake --install" "${CMAKE_COMMAND}" --install "${RILL_BINARY_DIR}" --prefix "${PREFIX}"
        --component rill)

    # Exactly the headers of the source tree, the package files and the licence.
    file(GLOB_RECURSE source_headers RELATIVE "${RILL_SOURCE_DIR}/include"
        "${RILL_SOURCE_DIR}/include/*.hpp")
    file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
    set(expected_files share/cmake/rill/rillConfig.cmake share/cmake/rill/rillConfigVersion.cmake
        share/cmake/rill/rillTargets.cmake share/pkgconfig/rill.pc share/doc/rill/LICENSE)
    foreach(header IN LISTS source_headers)
        list(APPEND expected_files "include/${header}")
    endforeach()
    list(SORT expected_files)
    list(SORT installed)
    if(NOT installed STREQUAL expected_files)
        message(FATAL_ERROR "installed\n  ${installed}\ninstead of\n  ${expected_files}")
    endif()

    # Before 1.0, only the same major.minor version is compatible, from the requested patch on.
    string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" version "${RILL_VERSION}")
    set(major ${CMAKE_MATCH_1})
    set(minor ${CMAKE_MATCH_2})
    set(patch ${CMAKE_MATCH_3})
    math(EXPR next_minor "${minor} + 1")
    math(EXPR next_patch "${patch} + 1")
    math(EXPR next_major "${major} + 1")
    set(compatible "${major}.${minor}" "${RILL_VERSION}")
    set(incompatible "${major}.${minor}.${next_patch}" "${major}.${next_minor}" "${next_major}")
    if(minor GREATER 0)
        math(EXPR previous_minor "${minor} - 1")
        list(APPEND incompatible "${major}.${previous_minor}")
    endif()
    function(check_compatible requested expected)
        # What find_package(rill <requested>) sets before it reads the version file.
        set(PACKAGE_FIND_VERSION "${requested}")
        string(REPLACE "." ";" parts "${requested}.0.0")
        list(GET parts 0 PACKAGE_FIND_VERSION_MAJOR)
        list(GET parts 1 PACKAGE_FIND_VERSION_MINOR)
        list(GET parts 2 PACKAGE_FIND_VERSION_PATCH)
        include("${PREFIX}/share/cmake/rill/rillConfigVersion.cmake")
        if(NOT "${PACKAGE_VERSION_COMPATIBLE}" STREQUAL "${expected}")
            message(FATAL_ERROR "rill ${PACKAGE_VERSION} answers compatible=${PACKAGE_VERSION_COMPATIBLE} "
                                "to a request for ${requested}; expected ${expected}")
        endif()
    endfunction()
    foreach(requested IN LISTS compatible)
        check_compatible("${requested}" TRUE)
    endforeach()
    foreach(requested IN LISTS incompatible)
        check_compatible("${requested}" FALSE)
    endforeach()

elseif(MODE STREQUAL "find_package")
    build_hello("${here}/find_package" "-DCMAKE_PREFIX_PATH=${PREFIX}")

elseif(MODE STREQUAL "add_subdirectory")
    build_hello("${here}/add_subdirectory" WITH_RILL_SOURCE)

elseif(MODE STREQUAL "fetch_content")
    build_hello("${here}/fetch_content" WITH_RILL_SOURCE)

elseif(MODE STREQUAL "pkg_config")
    find_program(pkg_config NAMES pkg-config pkgconf)
    if(NOT pkg_config)
        message("skipped: pkg-config is not installed (Debian: apt-get install pkg-config)")
        return()
    endif()
    set(ENV{PKG_CONFIG_PATH} "${PREFIX}/share/pkgconfig")
    execute_process(COMMAND "${pkg_config}" --modversion rill
        RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE error
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT version STREQUAL RILL_VERSION)
        message(FATAL_ERROR "pkg-config --modversion rill answered '${version}' ${error}")
    endif()
    execute_process(COMMAND "${pkg_config}" --cflags rill
        RESULT_VARIABLE status OUTPUT_VARIABLE cflags ERROR_VARIABLE error
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config --cflags rill failed: ${error}")
    endif()
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    set(program "${work}/hello")
    run("compiling hello.cpp with ${cflags}" "${CXX_COMPILER}" "-std=c++${CXX_STANDARD}" ${cflags}
        -Wall -Wextra -Wpedantic -Werror "${here}/hello.cpp" -o "${program}")
    check_hello("${program}")

else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
