# The tests of a Windows build run under Wine, in a prefix of the build's own: CTest takes the script beside this file
# for their emulator. GoogleTest is built for the target from its sources, which Debian installs with googletest.

set(KAVLO_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, to build for Windows")
# GoogleTest's sources, and some tests, have more sections than a plain object file can hold.
add_compile_options(-Wa,-mbig-obj)
set(INSTALL_GTEST OFF)
# Made thread-safe, GoogleTest on Windows starts a thread for the first thread-local value of each thread (a trace, a
# failure, a mock's expectation), and that thread waits for the thread that it watches to end, so for the main thread it
# lasts until the process ends. Now and then Wine's end of a process with another thread still in it crashes the Unix
# process after the program has passed. No test uses GoogleTest on two threads, so it is built without threads, for
# every program that includes it. The folder googletest/ beside this file gives back what its death tests still need,
# through the header that GoogleTest leaves to its users, which is found before GoogleTest's own.
add_compile_definitions(GTEST_IS_THREADSAFE=0)
include_directories(BEFORE ${CMAKE_CURRENT_LIST_DIR}/googletest)
add_subdirectory(${KAVLO_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)
target_sources(gtest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/googletest/AutoHandle.cpp)

set(KAVLO_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine ${KAVLO_WINE_PREFIX})

# Wine shows this machine's root as the drive Z:, where a path from the root alone would be on the test's current drive.
set(KAVLO_TEST_SOURCES Z:${PROJECT_SOURCE_DIR})

# Some machines cannot run 32-bit programs, with or without Wine. A program of the target's asks once for each build.
if(NOT DEFINED KAVLO_WINE_RUNS)
    try_run(runs compiles SOURCE_FROM_CONTENT probe.cpp "int main() { return 0; }"
            LINK_OPTIONS -static COMPILE_OUTPUT_VARIABLE compiled RUN_OUTPUT_VARIABLE ran)
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
    if(NOT compiles)
        message(FATAL_ERROR "A program for the target does not build:\n${compiled}")
    endif()
    if(runs EQUAL 0)
        set(KAVLO_WINE_RUNS ON CACHE INTERNAL "")
    elseif(CMAKE_SIZEOF_VOID_P EQUAL 8)
        # Every machine of this kind runs 64-bit programs, so here Wine itself is at fault, and its tests may not pass
        # by being skipped.
        message(FATAL_ERROR "Wine runs no ${CMAKE_SYSTEM_PROCESSOR} program here (it answered ${runs}):\n${ran}")
    else()
        set(KAVLO_WINE_RUNS OFF CACHE INTERNAL "")
        message(STATUS "Wine runs no ${CMAKE_SYSTEM_PROCESSOR} programs here, so the tests of this build are skipped")
    endif()
endif()
