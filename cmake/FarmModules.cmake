# Every folder under platform/, game/, app/, tools/, tests/ and bench/ that holds a CMakeLists.txt
# is a module; the root adds them all, so a new module needs no edit here.

set(FARM_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${FARM_CMAKE_DIR}/FarmBuildSpeed.cmake)

set(FARM_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wconversion -Wsign-conversion
                  -Wold-style-cast)

function(farm_set_options target)
  target_compile_options(${target} PRIVATE ${FARM_WARNINGS})
  if(FARM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# farm_library(NAME SOURCES a.cpp b.cpp LIBS dep1 dep2 [ALONE b.cpp])
# ALONE: sources compiled on their own, outside the unity batches (see FarmBuildSpeed.cmake).
function(farm_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ALONE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  farm_set_options(${name})
  farm_use_unity_build(${name} "${ARG_ALONE}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  farm_use_precompiled_headers(${name} lib)
endfunction()

# farm_test(NAME SOURCES a_test.cpp LIBS lib1 lib2 [ALONE a_test.cpp]): one gtest binary, each of its
# suites a ctest entry.
function(farm_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ALONE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  farm_set_options(${name})
  farm_use_unity_build(${name} "${ARG_ALONE}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE FARM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             FARM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  farm_use_precompiled_headers(${name} test)
  farm_add_test_suites(${name})
  set_property(GLOBAL APPEND PROPERTY FARM_TEST_PROGRAMS ${name})
endfunction()

# Registers one ctest entry per suite of a gtest binary, listed after each link (FarmTestSuites.cmake).
function(farm_add_test_suites target)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(
    TARGET ${target}
    POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${target}> -D DIR=${CMAKE_CURRENT_BINARY_DIR} -D OUT=${suites_file}
            -D TIMEOUT=900 -P ${FARM_CMAKE_DIR}/FarmTestSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS [=[${suites_file}]=])\n  include([=[${suites_file}]=])\nelse()\n"
       "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# farm_take_built_files(OUT DIR FILES...): copies the files DIR/FILE of the build tree FARM_ASSETS_FROM into the
# same place of this tree, appending the copies to the list OUT. The copies follow the other tree: rebuilding
# it, then this one, brings its changes over.
function(farm_take_built_files out dir)
  set(from ${FARM_ASSETS_FROM}/${dir})
  if(NOT IS_DIRECTORY ${from})
    message(FATAL_ERROR "FARM_ASSETS_FROM: ${from} does not exist; build the tree ${FARM_ASSETS_FROM} first, "
                        "or leave FARM_ASSETS_FROM empty to generate the assets in this tree.")
  endif()
  set(sources ${ARGN})
  set(copies ${ARGN})
  list(TRANSFORM sources PREPEND ${from}/)
  list(TRANSFORM copies PREPEND ${CMAKE_BINARY_DIR}/${dir}/)
  add_custom_command(
    OUTPUT ${copies}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${CMAKE_BINARY_DIR}/${dir}
    DEPENDS ${sources}
    COMMENT "Copying ${dir} from ${FARM_ASSETS_FROM}"
    VERBATIM)
  set(${out} ${${out}} ${copies} PARENT_SCOPE)
endfunction()

# farm_bench(NAME SOURCES a_bench.cpp LIBS lib1): one Google Benchmark binary (not run by ./test).
function(farm_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ALONE" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  farm_set_options(${name})
  farm_use_unity_build(${name} "${ARG_ALONE}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE FARM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             FARM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  farm_use_precompiled_headers(${name} lib)
endfunction()

macro(farm_add_all_modules)
  if(FARM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Optimised for debugging (-Og), the sanitized tree builds in half the time it takes at -O1, its
    # tests run nearly as fast, and reports keep exact lines.
    add_compile_options(-Og)
  endif()
  set(_farm_dirs "")
  set(_tops platform game app tools tests)
  if(FARM_BENCH)
    list(APPEND _tops bench)
  endif()
  foreach(top ${_tops})
    file(GLOB_RECURSE _lists RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt
         ${PROJECT_SOURCE_DIR}/${top}/*/CMakeLists.txt)
    foreach(l ${_lists})
      get_filename_component(d ${l} DIRECTORY)
      list(APPEND _farm_dirs ${d})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _farm_dirs)
  list(SORT _farm_dirs)
  foreach(d ${_farm_dirs})
    set(_take TRUE)
    if(FARM_MODULES)
      set(_take FALSE)
      foreach(m ${FARM_MODULES})
        string(FIND "${d}/" "${m}/" _pos)
        if(_pos EQUAL 0)
          set(_take TRUE)
        endif()
      endforeach()
    endif()
    # Only the topmost CMakeLists of a subtree is added; it adds its own children.
    set(_nested FALSE)
    foreach(o ${_farm_dirs})
      if(NOT o STREQUAL d)
        string(FIND "${d}/" "${o}/" _p)
        if(_p EQUAL 0)
          set(_nested TRUE)
        endif()
      endif()
    endforeach()
    if(_take AND NOT _nested)
      add_subdirectory(${d})
    endif()
  endforeach()
  farm_assign_precompiled_headers()
  # farm_tests: every test program and the generated files the tests read, without the programs, tools and
  # benches no test runs (the sanitized tree of ./test builds only this).
  get_property(_farm_tests GLOBAL PROPERTY FARM_TEST_PROGRAMS)
  foreach(_generated farm_sounds farm_fonts)
    if(TARGET ${_generated})
      list(APPEND _farm_tests ${_generated})
    endif()
  endforeach()
  add_custom_target(farm_tests DEPENDS ${_farm_tests})
endmacro()
