# quarmelo_module(NAME DIRS... DEPS ...): one static library from the sources of the given
# folders (relative to the current one), with its tests from tests/*_test.cpp, one executable each,
# so that one broken test file never keeps the others from building.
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

# quarmelo_tests(PREFIX FOLDER DEPS ...): every FOLDER/*_test.cpp becomes PREFIX_<file> and joins CTest.
function(quarmelo_tests prefix folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(base ${t} NAME_WE)
    set(exe ${prefix}_${base})
    add_executable(${exe} ${t})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} quarmelo_test_support GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${exe} PRIVATE
      QUARMELO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUARMELO_FIXTURES="${folder}/fixtures"
      QUARMELO_BIN_DIR="${QUARMELO_BIN}")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QUARMELO_BACKEND=headless;QUARMELO_SOUND=off")
  endforeach()
endfunction()

# quarmelo_benchmark(NAME SOURCE DEPS ...)
function(quarmelo_benchmark name src)
  if(NOT QUARMELO_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${src})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# quarmelo_program(NAME): programs/NAME/*.cpp into build/bin/NAME, its data/ copied beside it.
function(quarmelo_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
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
