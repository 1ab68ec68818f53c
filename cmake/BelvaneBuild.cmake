# Shared build settings: warnings, sanitizers, fuzzers.

function(belvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

if(BELVANE_SANITIZE)
  # vptr checks trip over Qt's type info across shared objects; everything else stays on.
  set(_san -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()

if(BELVANE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "BELVANE_FUZZ needs clang (libFuzzer)")
endif()

# belvane_fuzzer(NAME SOURCES... LIBS ... [INCLUDES ...] [DEFINES ...]): a libFuzzer target
# plus a ctest run of it bounded in time (BELVANE_FUZZ_SECONDS each; scripts/fuzz-long.sh
# runs them for longer). Its seed corpus is corpus/NAME beside the calling CMakeLists.txt.
set(BELVANE_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs under ctest")
function(belvane_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;INCLUDES;DEFINES" ${ARGN})
  if(NOT BELVANE_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${F_INCLUDES})
  target_compile_definitions(${name} PRIVATE ${F_DEFINES})
  belvane_warnings(${name})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                   $<TARGET_FILE:${name}> -max_total_time=${BELVANE_FUZZ_SECONDS} -max_len=512
                   -seed=1 -print_final_stats=1 ${work} ${corpus})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
  file(MAKE_DIRECTORY ${work})
endfunction()

# Tests, and how they run side by side
#
# scripts/test.sh runs ctest in parallel. A test may run beside any other test, so each one
# keeps to what is its own: temporary folders (never $HOME), its own Xvfb on a display the
# server picks (-displayfd), its own session bus, sound server and notification server
# (app/tests/e2e/session.sh starts them for scripts). Where a test must share something with
# others it says so when it is registered, and ctest keeps them apart:
#   LOCKS name...  a shared resource (CTest RESOURCE_LOCK): tests naming the same resource
#                  never run at the same time. In use:
#                    build-install  installs this build tree (cmake --install, cpack), which
#                                   writes the tree's install manifests
#   ALONE          no other test runs beside it (RUN_SERIAL): it changes the machine itself,
#                  as installing Debian packages does.
# Labels: e2e (needs the desktop packages: Xvfb, a window manager, buses, a sound server),
# package (installs and builds against installed files; gcc pass only), fuzz, year.
#
# Test code is built without optimisation and with line tables only, however the code under
# test is built: that is enough for a test's own code, and halves its build time. The
# program's shared test support is included as "support/<file>.h".
function(belvane_test_program target)
  belvane_warnings(${target})
  target_compile_options(${target} PRIVATE -O0 -g1)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/tests)
endfunction()

# belvane_test_paths(TARGET NAME path [NAME path]...): files and folders of the build and
# source trees a test reads, as `const char NAME[]` constants in namespace testpaths
# (#include "testpaths.h"). They are compiled in a small file of their own rather than given
# on the test's compile line: there the checkout's absolute path would make every test
# object of a fresh clone differ, and a compiler cache would miss them all.
function(belvane_test_paths target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths)
  set(declarations "")
  set(definitions "")
  while(ARGN)
    list(POP_FRONT ARGN name value)
    string(APPEND declarations "extern const char ${name}[];\n")
    string(APPEND definitions "const char ${name}[] = \"${value}\";\n")
  endwhile()
  file(GENERATE OUTPUT ${dir}/testpaths.h
       CONTENT "#pragma once\n\nnamespace testpaths {\n${declarations}}\n")
  file(GENERATE OUTPUT ${dir}/testpaths.cpp
       CONTENT "#include \"testpaths.h\"\n\nnamespace testpaths {\n${definitions}}\n")
  target_sources(${target} PRIVATE ${dir}/testpaths.cpp)
  target_include_directories(${target} PRIVATE ${dir})
endfunction()

# The options every kind of test takes: LABELS, LOCKS, ALONE, TIMEOUT (seconds, default
# 300), ENVIRONMENT (NAME=value...), each passed on to ctest, and COST: about how many
# seconds the test runs, for the tests that take longest, so that ctest starts them first
# in a build tree that has no timings of its own yet and no long test starts last.
set(_belvane_test_flags ALONE)
set(_belvane_test_values TIMEOUT COST)
set(_belvane_test_lists LABELS LOCKS ENVIRONMENT)
function(_belvane_test_properties name prefix)
  if(NOT ${prefix}_TIMEOUT)
    set(${prefix}_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${${prefix}_TIMEOUT})
  if(BELVANE_SANITIZE)
    # Leaks that are the libraries' own, not the program's (the file says which).
    list(APPEND ${prefix}_ENVIRONMENT
         LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-suppressions.txt)
  endif()
  foreach(property IN ITEMS LABELS ENVIRONMENT)
    if(${prefix}_${property})
      set_tests_properties(${name} PROPERTIES ${property} "${${prefix}_${property}}")
    endif()
  endforeach()
  if(${prefix}_LOCKS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${${prefix}_LOCKS}")
  endif()
  if(${prefix}_ALONE)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(${prefix}_COST)
    set_tests_properties(${name} PROPERTIES COST ${${prefix}_COST})
  endif()
endfunction()

# belvane_test(NAME SOURCES... LIBS ... [LABELS ...] [LOCKS ...] [ALONE] [TIMEOUT s]): a
# QTest executable run offscreen.
function(belvane_test name)
  cmake_parse_arguments(T "${_belvane_test_flags}" "${_belvane_test_values}"
    "SOURCES;LIBS;${_belvane_test_lists}" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  belvane_test_program(${name})
  add_test(NAME ${name} COMMAND ${name})
  list(PREPEND T_ENVIRONMENT QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC)
  _belvane_test_properties(${name} T)
endfunction()

# belvane_script_test(NAME COMMAND ... [LABELS ...] [LOCKS ...] [ALONE] [TIMEOUT s]
# [ENVIRONMENT ...]): a test run by a command, a script for the most part.
function(belvane_script_test name)
  cmake_parse_arguments(S "${_belvane_test_flags}" "${_belvane_test_values}"
    "COMMAND;${_belvane_test_lists}" ${ARGN})
  add_test(NAME ${name} COMMAND ${S_COMMAND})
  _belvane_test_properties(${name} S)
endfunction()

# belvane_e2e_test(NAME COMMAND ... [options of belvane_script_test]): an end-to-end test on
# a desktop of its own (label e2e); registered only with BELVANE_E2E.
function(belvane_e2e_test name)
  if(BELVANE_E2E)
    belvane_script_test(${name} LABELS e2e ${ARGN})
  endif()
endfunction()
