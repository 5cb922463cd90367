# Runs at test time: cmake -DRILL_CF_SETTINGS=<file> -DHEADER=<rill/x.hpp> -DSOURCE=<file.cpp>
#                          -P first_error.cmake
#
# Compiles a translation unit that includes the header, with the tests' compiler and flags but
# -std=c++14, and passes only if compilation fails and the first line of the compiler's output
# that reports an error says that rill needs C++17.

foreach(var RILL_CF_SETTINGS HEADER SOURCE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "first_error.cmake: -D${var}=... is required")
    endif()
endforeach()
include("${RILL_CF_SETTINGS}")
set(expected "rill needs C++17")

set(ENV{LC_ALL} C)
set(ENV{GCC_COLORS} "")
file(WRITE "${SOURCE}" "#include <${HEADER}>\nint main() { return 0; }\n")
# The last -std option given is the one that counts.
set(command "${RILL_CF_COMPILER}" ${RILL_CF_FLAGS} -std=c++14 -fsyntax-only "${SOURCE}")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" output "${output}")
string(REGEX MATCH "[^\n]*error[^\n]*" first_error "${output}")
string(REPLACE ";" " " shown_command "${command}")
if(result EQUAL 0)
    set(problem "compiled under C++14, but must fail with \"${expected}\"")
elseif(NOT first_error)
    set(problem "failed under C++14 without a line that reports an error")
else()
    string(FIND "${first_error}" "${expected}" found)
    if(found EQUAL -1)
        set(problem "failed under C++14, but the first error is not \"${expected}\":\n  ${first_error}")
    endif()
endif()
if(DEFINED problem)
    message("${shown_command}\n${output}")
    message(FATAL_ERROR "<${HEADER}> ${problem}")
endif()
message(STATUS "<${HEADER}> under C++14 fails first with \"${first_error}\", as it must")
