# Run by farm_test after each link: lists the suites of a GoogleTest program and writes one ctest
# entry per suite, "program:Suite" (`ctest -R Suite`), run as `program --gtest_filter=Suite.*`.
# One process per suite instead of per case saves a program start for every case, which under
# the sanitizers is about a tenth of a second each.
#   cmake -D EXE=program -D DIR=working_dir -D OUT=file.cmake -D TIMEOUT=seconds -P FarmTestSuites.cmake
execute_process(
  COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${DIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# Suite lines are "Suite." (maybe followed by "  # TypeParam = ..."); case lines start with spaces.
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
    list(APPEND suites ${CMAKE_MATCH_1})
  endif()
endforeach()

# Known-long suites start first (tests/suite_costs.txt, "seconds program:Suite" a line).
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../tests/suite_costs.txt" cost_lines REGEX "^[0-9]+ ")

get_filename_component(program "${EXE}" NAME)
set(script "")
foreach(suite IN LISTS suites)
  set(name "${program}:${suite}")
  set(cost 0)
  foreach(line IN LISTS cost_lines)
    if(line MATCHES "^([0-9]+) (.*)$" AND CMAKE_MATCH_2 STREQUAL name)
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  string(APPEND script "add_test([=[${name}]=] [=[${EXE}]=] [=[--gtest_filter=${suite}.*]=])\n"
         "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${DIR}]=] TIMEOUT ${TIMEOUT}"
         " COST ${cost})\n")
endforeach()
file(WRITE "${OUT}" "${script}")
