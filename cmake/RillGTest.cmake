# Provides GTest::gtest_main for rill's tests.
#
# With RILL_GTEST_FROM_SOURCE, GoogleTest is compiled inside this build so that it sees exactly our
# CMAKE_CXX_FLAGS: sanitizers need an instrumented gtest, and -D_GLIBCXX_DEBUG changes the layout of
# standard containers, so a prebuilt libgtest would not be ABI-compatible with the tests.
# Otherwise the installed GoogleTest is used. Without either, GTest::gtest_main is not defined and
# the tests are skipped with a warning.

if(TARGET GTest::gtest_main)
    return()
endif()

function(rill_add_gtest_from_source source_dir)
    # Function scope keeps these switches out of rill's own directory scope.
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    # Our warning flags live on rill_warnings, which gtest never links, so its sources are built
    # without -Werror; EXCLUDE_FROM_ALL builds it only because the tests depend on it.
    add_subdirectory("${source_dir}" "${PROJECT_BINARY_DIR}/_deps/googletest" EXCLUDE_FROM_ALL)
    # GoogleTest's own code needs no sanitizer (rill's and the tests' code has them), only the
    # same standard library mode; without them it compiles in about half the time.
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=" AND NOT MSVC)
        foreach(target IN ITEMS gtest gtest_main)
            target_compile_options(${target} PRIVATE -fno-sanitize=all)
        endforeach()
    endif()
endfunction()

if(RILL_GTEST_FROM_SOURCE AND NOT EXISTS "${RILL_GTEST_SOURCE_DIR}/CMakeLists.txt")
    message(WARNING
        "RILL_GTEST_FROM_SOURCE is ON but ${RILL_GTEST_SOURCE_DIR}/CMakeLists.txt does not exist: "
        "falling back to the installed GoogleTest, which breaks with -D_GLIBCXX_DEBUG and misses "
        "sanitizer instrumentation. Install Debian's 'googletest' package or set "
        "RILL_GTEST_SOURCE_DIR to a GoogleTest source tree.")
endif()

if(RILL_GTEST_FROM_SOURCE AND EXISTS "${RILL_GTEST_SOURCE_DIR}/CMakeLists.txt")
    rill_add_gtest_from_source("${RILL_GTEST_SOURCE_DIR}")
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
    message(STATUS "rill: GoogleTest built from ${RILL_GTEST_SOURCE_DIR}")
else()
    find_package(GTest)
    if(NOT GTest_FOUND)
        # The demo and the library need no GoogleTest: configuring goes on without the tests.
        message(WARNING
            "rill: GoogleTest was not found, so the tests are skipped and ctest finds none. "
            "Install Debian's 'googletest' and 'libgtest-dev' packages, or set "
            "RILL_GTEST_SOURCE_DIR to a GoogleTest source tree and RILL_GTEST_FROM_SOURCE=ON; "
            "-DRILL_BUILD_TESTS=OFF silences this warning.")
        return()
    endif()
    # FindGTest before CMake 3.20 only defines GTest::Main.
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main INTERFACE IMPORTED)
        set_target_properties(GTest::gtest_main PROPERTIES INTERFACE_LINK_LIBRARIES GTest::Main)
    endif()
endif()
