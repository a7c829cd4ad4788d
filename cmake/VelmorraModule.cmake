# Helpers that keep every module's CMake short and every target built the same way.

include(Layers)

# Flags for our own code only; third-party headers come in as SYSTEM includes.
function(velmorra_target_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 reports false -Wrestrict overlaps inside std::string at -O2 and above (GCC bug
  # 105329); keep the warning, but do not fail the build on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
  if(VELMORRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  # Coverage for libFuzzer in every library; only the harnesses link the fuzzer's main.
  # clang warns about things g++ does not; the warnings stay, they only do not stop this build.
  if(VELMORRA_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -Wno-error)
  endif()
  # The web build's clang likewise.
  if(VELMORRA_WEB)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
endfunction()

# velmorra_module(<name> SOURCES ... [DEPS ...])
# A static library named velmorra_<name>; its headers are included as "<folder>/<File>.h"
# relative to src/. Its layer comes from cmake/Layers.cmake.
function(velmorra_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target velmorra_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  velmorra_target_flags(${target})
  velmorra_layer_record(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
endfunction()

# velmorra_test(<name> SOURCES ... [DEPS ...])
# One GoogleTest executable per module, registered test by test with CTest. Under node (the
# web build) the suite is one test, without the tests VELMORRA_NOT_UNDER_NODE_<name> names
# (cmake/Web.cmake).
function(velmorra_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target test_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock velmorra_testsupport Threads::Threads)
  velmorra_target_flags(${target})
  # Under node the suite runs as one test, on the real file system.
  if(VELMORRA_WEB)
    target_link_options(${target} PRIVATE "SHELL:-sNODERAWFS=1" "SHELL:-sALLOW_MEMORY_GROWTH=1"
                                          "SHELL:-sEXIT_RUNTIME=1" "SHELL:-sENVIRONMENT=node")
    set(filter "")
    if(VELMORRA_NOT_UNDER_NODE_${name})
      list(JOIN VELMORRA_NOT_UNDER_NODE_${name} ":" left_out)
      set(filter "--gtest_filter=-${left_out}")
    endif()
    add_test(NAME node.${name}
             COMMAND node --no-experimental-fetch $<TARGET_FILE:${target}> ${filter}
             WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    return()
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "VELMORRA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# velmorra_bench(<name> SOURCES ... [DEPS ...])
function(velmorra_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target bench_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  velmorra_target_flags(${target})
endfunction()
