# Runs at test time: cmake -DPROGRAM=<path> -DERROR=<argument> -DEXPECT=<text> -P expect_abort.cmake
#
# Passes only if the program, run with the argument, ends abnormally and writes the text to stderr.

execute_process(COMMAND "${PROGRAM}" "${ERROR}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} ${ERROR} succeeded; it should have aborted")
endif()
string(FIND "${errors}" "${EXPECT}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} ${ERROR} ended with '${result}' but did not write\n"
        "  ${EXPECT}\nto stderr; it wrote:\n${errors}")
endif()
