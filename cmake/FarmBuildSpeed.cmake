# Build speed: unity builds, precompiled headers and a quicker linker (measured in README.md,
# "Build and test time").
#
# Every farm_library/farm_test/farm_bench target compiles its sources in batches of
# FARM_UNITY_BATCH, so the headers a batch shares are parsed once; a new source joins a batch by
# itself. Helpers with the same name in two sources' anonymous namespaces clash once the sources
# share a batch ("redefinition of ..."): give one a more telling name, or list the source under the
# target's ALONE to compile it on its own. FARM_UNITY_BATCH=0 puts each target in one batch, which
# shows every clash at once.
#
# Every farm_library/farm_test/farm_bench target reuses one precompiled header of the standard
# headers nearly every source pulls in (tests add GoogleTest); the JSON library stays out, it made
# the header slower to load than it saved in the many sources that do not use it. GCC rejects a
# precompiled header built with other feature macros, and SDL's flags (-pthread, -D_REENTRANT...)
# reach every target linking the SDL back end, so those targets share a second header built with
# SDL's flags. The header is chosen after all modules are added, when the link graph is known.

option(FARM_UNITY "Compile each target's sources in batches (unity build)" ON)
set(FARM_UNITY_BATCH 8 CACHE STRING "Sources per unity batch; 0 puts a whole target in one batch")

function(farm_use_unity_build target alone)
  if(NOT FARM_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${FARM_UNITY_BATCH})
  if(alone)
    set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

option(FARM_PCH "Precompile the standard headers (and GoogleTest for tests)" ON)

set(FARM_PCH_HEADERS <algorithm> <filesystem> <functional> <map> <memory> <optional> <random> <sstream>
                     <string> <string_view> <variant> <vector>)

# lld links the many test programs quicker than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld FARM_HAVE_LLD)
if(FARM_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# kind: lib or test.
function(farm_use_precompiled_headers target kind)
  set_property(GLOBAL APPEND PROPERTY FARM_PCH_USERS "${target}:${kind}")
endfunction()

function(_farm_links_sdl target out)
  set(result FALSE)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib STREQUAL "farm_sdl_flags")
      set(result TRUE)
    elseif(TARGET ${lib})
      get_target_property(type ${lib} TYPE)
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
        _farm_links_sdl(${lib} sub)
        if(sub)
          set(result TRUE)
        endif()
      endif()
    endif()
    if(result)
      break()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(_farm_pch_target name kind sdl)
  if(TARGET ${name})
    return()
  endif()
  set(stub ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  # Written only when its text changes: rewritten by every configure, it compiled again at every build.
  file(CONFIGURE OUTPUT ${stub} CONTENT "// The precompiled header's own translation unit.\n")
  add_library(${name} OBJECT ${stub})
  farm_set_options(${name})
  set(headers ${FARM_PCH_HEADERS})
  if(kind STREQUAL "test")
    list(APPEND headers <gtest/gtest.h>)
    target_link_libraries(${name} PRIVATE GTest::gtest)
    target_compile_definitions(${name} PRIVATE FARM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               FARM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  endif()
  if(sdl)
    target_link_libraries(${name} PRIVATE farm_sdl_flags)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Called once all modules are added.
function(farm_assign_precompiled_headers)
  if(NOT FARM_PCH)
    return()
  endif()
  get_property(users GLOBAL PROPERTY FARM_PCH_USERS)
  foreach(entry IN LISTS users)
    string(REPLACE ":" ";" parts ${entry})
    list(GET parts 0 target)
    list(GET parts 1 kind)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(disabled)
      continue()
    endif()
    _farm_links_sdl(${target} sdl)
    set(pch farm_pch_${kind})
    if(sdl)
      string(APPEND pch _sdl)
    endif()
    _farm_pch_target(${pch} ${kind} ${sdl})
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${pch})
  endforeach()
endfunction()
