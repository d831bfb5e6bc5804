# Every test name reads in words: a parameterised case has a name of its own
# (the name generator of INSTANTIATE_TEST_SUITE_P), not only its index, and no
# parameter shows as raw bytes; no name is over 160 characters. So `ctest -N`
# and every line of a test run stay readable.
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> -P test_names.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(bad "")
foreach(line ${lines})
  if(line MATCHES "Test +#[0-9]+: (.*)$")
    set(name "${CMAKE_MATCH_1}")
    string(LENGTH "${name}" n)
    if(n GREATER 160 OR name MATCHES "object <|[0-9A-F][0-9A-F]-[0-9A-F][0-9A-F] |/[0-9]+$")
      list(APPEND bad "${name}")
    endif()
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "test names not in words or over 160 characters (give the cases of the suite names: "
                      "the last argument of INSTANTIATE_TEST_SUITE_P):\n  ${text}")
endif()
