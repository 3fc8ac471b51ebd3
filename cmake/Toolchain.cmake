# How everything is compiled and linked.

option(VELLUMERE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VELLUMERE_FUZZ "Build for libFuzzer, which needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    -fno-semantic-interposition)
# A multiply and an add fused into one instruction round once instead of twice; where a compiler
# fuses them, as compilers do for 64-bit ARM, a warped picture's pixels would differ from those of
# every other processor.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A unique symbol would pin a game module in memory for good. GCC 12 reports overlaps in
    # std::string that are not there.
    add_compile_options(-fno-gnu-unique -Wno-restrict)
endif()

if(VELLUMERE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(${sanitizers})

    add_library(leak-checker INTERFACE)
    target_sources(leak-checker INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakChecker.cpp>)
    link_libraries(leak-checker)
endif()

if(VELLUMERE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
else()
    # Not for libFuzzer: Clang leaves a shared object's calls of the sanitizers to the executable.
    set(VELLUMERE_NO_UNDEFINED LINKER:--no-undefined)
endif()

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "")
endif()

# Gives every source below the named folders.
function(vellumere_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
