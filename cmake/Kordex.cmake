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
    target_precompile_headers(${name} PRIVATE <QtCore/QString> <QtCore/QDate> <QtCore/QVariant> <vector> <string> <memory>)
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
  # with a screen of a given size).
  cmake_parse_arguments(ARG "" "DIR;PLATFORM" "DEPS;LABELS" ${ARGN})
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
  target_compile_definitions(${name} PRIVATE
    KORDEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KORDEX_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    KORDEX_PROGRAM_DIR="${KORDEX_PROGRAM_DIR}")
  target_precompile_headers(${name} REUSE_FROM kx_testsupport)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}" LABELS "${ARG_LABELS}")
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
