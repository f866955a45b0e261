# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})

# Designated initializers leave fields at their defaults on purpose, all over the code.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers;-fno-semantic-interposition>")

if(WIN32)
    # Windows 7 is the lowest that has every function that the platform layer imports (K32GetProcessMemoryInfo came
    # with it), so the headers of the DLL and of the programs ask for it.
    add_link_options(LINKER:--major-os-version,6 LINKER:--minor-os-version,1
                     LINKER:--major-subsystem-version,6 LINKER:--minor-subsystem-version,1)
endif()

if(KAVLO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(KAVLO_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzzers themselves link its driver.
    # The g++ builds hold the code to its warnings; clang's own set would only stop the fuzzers from building.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

# Thin archives only name their objects, which saves copying them at every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(KAVLO_CCACHE ccache)
if(KAVLO_CCACHE)
    # With paths taken relative to the root, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${KAVLO_CCACHE})
endif()

# mold links ELF only.
find_program(KAVLO_MOLD mold)
if(KAVLO_MOLD AND NOT WIN32)
    add_link_options(-fuse-ld=mold)
endif()
