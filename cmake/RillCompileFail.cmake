# Runs at test time: cmake -DRILL_CF_SETTINGS=<file> -DRILL_CF_SOURCE=<snippet.cpp>
#                          -DRILL_CF_OBJECT=<output.o> -P RillCompileFail.cmake
#
# Passes only if compiling the snippet fails and the first error the compiler reports contains the
# text given on the snippet's first line, `// expect: <text>`: rill's sentence must be what a user
# reads first, not something further down the output. RILL_CF_SETTINGS (written by tests/CMakeLists.txt)
# sets RILL_CF_COMPILER and RILL_CF_FLAGS, the compiler and flags the tests are built with.

cmake_minimum_required(VERSION 3.16)

foreach(var RILL_CF_SETTINGS RILL_CF_SOURCE RILL_CF_OBJECT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RillCompileFail.cmake: -D${var}=... is required")
    endif()
endforeach()
include("${RILL_CF_SETTINGS}")

file(READ "${RILL_CF_SOURCE}" head LIMIT 4096)
string(FIND "${head}" "\n" newline)
string(SUBSTRING "${head}" 0 ${newline} first_line)
if(NOT first_line MATCHES "^// expect: (.*[^ \t\r])")
    message(FATAL_ERROR
        "${RILL_CF_SOURCE}:1: the first line must be `// expect: <text the compiler prints>`")
endif()
set(expected "${CMAKE_MATCH_1}")

# Untranslated, uncoloured diagnostics, so that the expected text matches on every machine.
set(ENV{LC_ALL} C)
set(ENV{GCC_COLORS} "")

get_filename_component(object_dir "${RILL_CF_OBJECT}" DIRECTORY)
file(MAKE_DIRECTORY "${object_dir}")
file(REMOVE "${RILL_CF_OBJECT}")
set(command "${RILL_CF_COMPILER}" ${RILL_CF_FLAGS} -c "${RILL_CF_SOURCE}" -o "${RILL_CF_OBJECT}")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE "${RILL_CF_OBJECT}")

string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" output "${output}")
string(REPLACE ";" " " shown_command "${command}")

# The first error is the first line that the compiler marks "error:" ("fatal error:" included, and
# MSVC's "error C2338:"); the lines before it only say where the error was instantiated from.
string(REGEX MATCH "[^\n]*error( C[0-9]+)?: [^\n]*" first_error "${output}")

if(result EQUAL 0)
    set(problem "compiled, but must fail with \"${expected}\"")
elseif(first_error STREQUAL "")
    set(problem "failed to compile without an error line, so not with \"${expected}\"")
else()
    string(FIND "${first_error}" "${expected}" found)
    if(found EQUAL -1)
        string(FIND "${output}" "${expected}" found_later)
        if(found_later EQUAL -1)
            set(problem "failed to compile, but without \"${expected}\"")
        else()
            set(problem "failed to compile with \"${expected}\", but not as its first error")
        endif()
    endif()
endif()
if(DEFINED problem)
    # Plain message() keeps the compiler's lines as they are; FATAL_ERROR would re-wrap them.
    message("${shown_command}\n${output}")
    message(FATAL_ERROR "${RILL_CF_SOURCE} ${problem}")
endif()
message(STATUS "${RILL_CF_SOURCE} fails to compile with \"${expected}\", as it must")
