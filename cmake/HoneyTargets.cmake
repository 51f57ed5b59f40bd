# Project-wide target helpers. Each source folder declares its library in a few
# lines; sources are picked up from the folder so adding a file needs no edit here.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

function(honey_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(HONEY_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports overlaps inside libstdc++'s own string copies (GCC bug 105329) wherever a
  # string is built from a literal and another string; the warning says nothing about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(HONEY_DEVELOPMENT_BUILD)
    target_compile_definitions(${target} PUBLIC HONEY_DEVELOPMENT_BUILD=1)
  else()
    target_compile_definitions(${target} PUBLIC HONEY_DEVELOPMENT_BUILD=0)
  endif()
  if(HONEY_SANITIZE OR HONEY_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(HONEY_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# honey_library(NAME [DEPS targets...]): a static library of every .cpp below the current folder.
function(honey_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Header-only folder.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  honey_target_options(${name})
endfunction()

# honey_test(NAME [DEPS targets...]): one GoogleTest executable of every .cpp in the current folder.
function(honey_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources} $<TARGET_OBJECTS:honey_test_user_folders>)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} honey_test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE HONEY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  honey_target_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "unit;${ARG_LABELS}")
endfunction()

# honey_benchmark(NAME SOURCES... [DEPS targets...]): a Google Benchmark program.
function(honey_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE HONEY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  honey_target_options(${name})
  set_property(GLOBAL APPEND PROPERTY HONEY_BENCHMARKS ${name})
endfunction()

# Adds every sub-folder of the current folder that has its own CMakeLists.txt.
function(honey_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
