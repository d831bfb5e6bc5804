# Runs a scenario that must pass and whose whole output (echo included) must
# not hold any text of its "# never: TEXT" lines.
#   cmake -DHOST=... -DARGS=... -DSCRIPT=... -P expect_absent.cmake
file(STRINGS "${SCRIPT}" _lines REGEX "^# never: " ENCODING UTF-8)
if(NOT _lines)
  message(FATAL_ERROR "${SCRIPT} has no \"# never: TEXT\" line")
endif()
execute_process(COMMAND "${HOST}" ${ARGS} --script "${SCRIPT}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
message("${_out}${_err}")
if(NOT _rc STREQUAL "0")
  message(FATAL_ERROR "orvanta-host ended with ${_rc}")
endif()
foreach(_line ${_lines})
  string(REGEX REPLACE "^# never: " "" _text "${_line}")
  string(FIND "${_out}${_err}" "${_text}" _at)
  if(NOT _at EQUAL -1)
    message(FATAL_ERROR "the output holds \"${_text}\"")
  endif()
endforeach()
