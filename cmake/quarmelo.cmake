# The tree's building blocks: a module (a library and its tests), a program (its executable,
# its data, its pictures, its tests), real-window tests, benchmarks and fuzz targets.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../tools/pictures.cmake)

# Every test has a time limit: a program that spins ends its test in a minute, not 25.
set(QUARMELO_TEST_TIMEOUT 60 CACHE STRING "Seconds a unit or whole-program test may run")
set(QUARMELO_XVFB_TIMEOUT 120 CACHE STRING "Seconds a real-window test may run")

# quarmelo_module(NAME [DIRS folder...] [DEPS target...] [TEST_DEPS target...]): one static
# library from the sources of the given folders (relative to the current one; default: the
# folder itself), and one test executable NAME_tests from tests/*_test.cpp.
function(quarmelo_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;TEST_DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(srcs)
  foreach(d ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quarmelo_tests(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests DEPS ${name} ${ARG_TEST_DEPS})
endfunction()

# The tests' own code needs no optimisation (the library under test keeps its own): it halves
# their compile time. -Winvalid-pch: a precompiled header that cannot serve says so; every test
# defines _REENTRANT as SDL's flags do, so that one header serves them all.
set(QUARMELO_TEST_OPTIONS $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og> -Winvalid-pch
  -D_REENTRANT)

# gtest.h compiled once for every test executable (it is most of what a test file reads).
function(_quarmelo_test_pch)
  if(TARGET quarmelo_test_pch)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/quarmelo_test_pch.cpp
    CONTENT "// The tests' precompiled header is made with this file.\n")
  add_library(quarmelo_test_pch OBJECT ${CMAKE_BINARY_DIR}/quarmelo_test_pch.cpp)
  target_link_libraries(quarmelo_test_pch PRIVATE GTest::gtest)
  target_compile_options(quarmelo_test_pch PRIVATE ${QUARMELO_TEST_OPTIONS})
  target_precompile_headers(quarmelo_test_pch PRIVATE <gtest/gtest.h>)
endfunction()

# quarmelo_tests(PREFIX FOLDER [DEPS target...]): every FOLDER/*_test.cpp goes into one test
# executable, PREFIX_tests (so a touched header relinks one executable per module, not one per
# file); each of its tests is a CTest test of its own. Files of one executable share it: test
# names are unique across them and their helpers live in anonymous namespaces.
function(quarmelo_tests prefix folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  set(exe ${prefix}_tests)
  add_executable(${exe} ${tests})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} quarmelo_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${exe} PRIVATE
    QUARMELO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUARMELO_FIXTURES="${folder}/fixtures"
    QUARMELO_BIN_DIR="${QUARMELO_BIN}")
  target_compile_options(${exe} PRIVATE ${QUARMELO_TEST_OPTIONS})
  _quarmelo_test_pch()
  target_precompile_headers(${exe} REUSE_FROM quarmelo_test_pch)
  # One variable per property: gtest_discover_tests splits a value at its semicolons. The list
  # of a whole module's tests, under the sanitizers on a busy machine, may take a while.
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QUARMELO_BACKEND=headless ENVIRONMENT_MODIFICATION QUARMELO_SOUND=set:off
      TIMEOUT ${QUARMELO_TEST_TIMEOUT})
endfunction()

# quarmelo_xvfb_test(NAME SCRIPT [ARG...]): a real window under Xvfb (tests/xvfb/lib.sh),
# labelled xvfb, run alone (it times what a person would see), skipped (exit 77) without Xvfb.
function(quarmelo_xvfb_test name script)
  add_test(NAME ${name} COMMAND ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS xvfb RUN_SERIAL TRUE SKIP_RETURN_CODE 77
    TIMEOUT ${QUARMELO_XVFB_TIMEOUT})
endfunction()

# quarmelo_benchmark(NAME SOURCE [DEPS target...]): build/bench/NAME, when benchmarks are on.
function(quarmelo_benchmark name src)
  if(NOT QUARMELO_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${src})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    QUARMELO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUARMELO_BIN_DIR="${QUARMELO_BIN}")
endfunction()

# One program of the suite, from its folder's CMakeLists.txt (paths relative to that folder):
#
#   quarmelo_program(NAME
#     [SOURCES file...]       its code besides main.cpp (default: every other *.cpp of the folder)
#     [DEPS target...]        what it links (default: shell maths ui foundation platform)
#     [TEXT_DATA file...]     text files kept in UTF-8, copied to build/bin in code page 437
#     [BINARY_DATA file...]   files copied to build/bin as they are
#     [PICTURES PCX a.png... XGF name.xgf a.png... ICO a.png...]   PNG sources converted
#     [XVFB script [arg...]]  its real-window test, run as: script PROGRAM arg... (arguments may
#                             be generator expressions, e.g. $<TARGET_FILE:x_close_window>)
#     [BENCH file...])        benchmarks: bench/x_bench.cpp becomes NAME_x_bench (or x_bench
#                             when it already starts with NAME_), linked with the program
#
# It builds build/bin/NAME from main.cpp and NAME_views, a library of the program without its
# main; NAME_tests from tests/*_test.cpp, linked with NAME_views and the whole-program harness
# and built after the program (the runs read build/bin). The XVFB test exists where X11 does.
function(quarmelo_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;TEXT_DATA;BINARY_DATA;PICTURES;XVFB;BENCH" ${ARGN})
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${here}/*.cpp)
    list(REMOVE_ITEM ARG_SOURCES ${here}/main.cpp)
  endif()
  if(NOT ARG_DEPS)
    set(ARG_DEPS shell maths ui foundation platform)
  endif()
  add_library(${name}_views STATIC ${ARG_SOURCES})
  target_include_directories(${name}_views PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_views PUBLIC ${ARG_DEPS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_views)
  # The C++ run-time library linked in: the dynamic loader's binding of libstdc++ is most of a
  # short run's start (the test suite makes thousands). Not under the sanitizers, whose run-time
  # takes the place of operator new.
  if(NOT QUARMELO_SANITIZE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()

  if(ARG_TEXT_DATA)
    quarmelo_text_data(${name} ${ARG_TEXT_DATA})
  endif()
  if(ARG_BINARY_DATA)
    quarmelo_binary_data(${name} ${ARG_BINARY_DATA})
  endif()
  if(ARG_PICTURES)
    quarmelo_pictures(${name} ${ARG_PICTURES})
  endif()

  quarmelo_tests(${name} ${here}/tests DEPS ${name}_views quarmelo_program_harness)
  if(TARGET ${name}_tests)
    # Linked after the program and its data (the runs read build/bin); a target dependency
    # would hold back the compiling of the tests as well.
    set_property(TARGET ${name}_tests APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${name}>)
  endif()

  if(ARG_XVFB AND TARGET x_close_window)
    list(POP_FRONT ARG_XVFB script)
    quarmelo_xvfb_test(${name}_xvfb ${here}/${script} $<TARGET_FILE:${name}> ${ARG_XVFB})
  endif()

  foreach(b ${ARG_BENCH})
    get_filename_component(base ${b} NAME_WE)
    if(NOT base MATCHES "^${name}_")
      set(base ${name}_${base})
    endif()
    quarmelo_benchmark(${base} ${b} DEPS ${name}_views)
    if(TARGET ${base})
      set_property(TARGET ${base} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${name}>)
    endif()
  endforeach()
endfunction()

# quarmelo_text_data(TARGET FILE...): text files kept in UTF-8 in the repository reach build/bin
# in code page 437, as the programs read them.
function(quarmelo_text_data target)
  set(outs)
  foreach(f ${ARGN})
    get_filename_component(name ${f} NAME)
    set(out ${QUARMELO_BIN}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND iconv -f UTF-8 -t CP437 ${CMAKE_CURRENT_SOURCE_DIR}/${f} -o ${out}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${f}
      COMMENT "cp437 ${name}" VERBATIM)
    list(APPEND outs ${out})
  endforeach()
  add_custom_target(${target}_text_data ALL DEPENDS ${outs})
  add_dependencies(${target} ${target}_text_data)
endfunction()

# quarmelo_binary_data(TARGET FILE...): files copied to build/bin as they are.
function(quarmelo_binary_data target)
  set(outs)
  foreach(f ${ARGN})
    get_filename_component(name ${f} NAME)
    set(out ${QUARMELO_BIN}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${f} ${out}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${f} VERBATIM)
    list(APPEND outs ${out})
  endforeach()
  add_custom_target(${target}_binary_data ALL DEPENDS ${outs})
  add_dependencies(${target} ${target}_binary_data)
endfunction()

# quarmelo_fuzz(NAME SOURCE [SOURCES file...] [DEPS target...] [CORPUS folder] [MAX_LEN bytes]):
# a libFuzzer target, built only in the fuzz build (scripts/fuzz, QUARMELO_FUZZ=ON, clang).
# SOURCE holds LLVMFuzzerTestOneInput; SOURCES are the reader's own files, compiled in (a
# lighter choice than a whole library); the seed inputs are CORPUS (default: fuzz/corpus beside
# SOURCE); MAX_LEN bounds the inputs (default 4096). scripts/fuzz runs every target listed.
function(quarmelo_fuzz name src)
  if(NOT QUARMELO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS;MAX_LEN" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_CORPUS)
    get_filename_component(dir ${src} DIRECTORY)
    set(ARG_CORPUS ${dir}/corpus)
  endif()
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE)
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 4096)
  endif()
  add_executable(${name} ${src} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzzers ${name})
  file(APPEND ${QUARMELO_FUZZ_LIST} "${name} ${ARG_MAX_LEN} ${corpus}\n")
endfunction()
