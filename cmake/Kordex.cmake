# Sources are compiled in batches (CMake's unity build): the Qt and GoogleTest
# headers are then parsed once a batch instead of once a file, which is most of
# the compile time. A file whose file-local names clash with a neighbour's is
# listed in cmake/unity-standalone.txt and compiled on its own.
option(KORDEX_UNITY "Compile sources in batches" ON)
set(KORDEX_UNITY_BATCH 8 CACHE STRING "Sources per batch")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-standalone.txt _kordex_standalone REGEX "^[^#]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unity-standalone.txt)

function(kordex_unity target)
  if(NOT KORDEX_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KORDEX_UNITY_BATCH})
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    get_filename_component(abs ${src} ABSOLUTE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    if(rel IN_LIST _kordex_standalone)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# Test code is compiled with light optimisation and line tables only: it
# compiles in about half the time, the code under test keeps its own flags,
# and a failure still shows its file and line.
function(kordex_test_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
  # Assertions' __FILE__ in unity batches carries the checkout folder; without
  # this a second clone would miss the compiler cache for every test object.
  target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endfunction()

# One static library per folder, its sources found by glob so that a new file
# needs no edit here. A folder without sources yet becomes an interface target.
function(kordex_add_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  set(impl ${sources})
  list(FILTER impl INCLUDE REGEX "\\.cpp$")
  list(FILTER impl EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(impl)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    kordex_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder; every *.cpp in it is part of it.
# The shared main (tests/support) starts an offscreen QApplication.
function(kordex_add_test name)
  # PLATFORM: the Qt platform the tests run on (offscreen unless given, e.g.
  # with a screen of a given size). TESTS_PER_SHARD: fewer tests a process
  # than the default, for a folder of few long tests.
  cmake_parse_arguments(ARG "" "DIR;PLATFORM;TESTS_PER_SHARD" "DEPS;LABELS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE kx_testsupport ${ARG_DEPS})
  kordex_test_flags(${name})
  kordex_unity(${name})
  if(NOT ARG_TESTS_PER_SHARD)
    set(ARG_TESTS_PER_SHARD ${KORDEX_TESTS_PER_SHARD})
  endif()
  kordex_test_shards(${name} "${sources}" "QT_QPA_PLATFORM=${ARG_PLATFORM}" "${ARG_LABELS}" ${ARG_TESTS_PER_SHARD})
endfunction()

# A test executable runs as a few processes of about KORDEX_TESTS_PER_SHARD
# tests each, GoogleTest's shards: a process per test spent most of the run
# starting the embedded database engine, which probes hundreds of ICU library
# names on every start. The count comes from the sources when CMake runs; a
# test added since only makes the shards a little larger.
set(KORDEX_TESTS_PER_SHARD 20 CACHE STRING "Tests per test process")
function(kordex_test_shards name sources environment labels per_shard)
  set(count 0)
  foreach(source ${sources})
    file(STRINGS ${source} found REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)[ \t]*\\(")
    list(LENGTH found n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  math(EXPR shards "(${count} + ${per_shard} - 1) / ${per_shard}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}.${number}-of-${shards})
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      LABELS "${labels}")
  endforeach()
endfunction()

# Files of a folder's files/ that ship beside the program, copied there
# whenever they change; `library` is built after them.
function(kordex_ship_files library)
  set(outputs)
  foreach(file ${ARGN})
    add_custom_command(
      OUTPUT ${KORDEX_PROGRAM_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/files/${file} ${KORDEX_PROGRAM_DIR}/${file}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/files/${file}
      VERBATIM)
    list(APPEND outputs ${KORDEX_PROGRAM_DIR}/${file})
  endforeach()
  add_custom_target(${library}_files ALL DEPENDS ${outputs})
  add_dependencies(${library} ${library}_files)
endfunction()
