# Runs a scenario that must fail: orvanta-host has to end with the exit status
# of the script's "# exit: N" line (1, a failed expect, when there is none), and
# its output has to match the regular expression of its "# fails: REGEX" line.
#   cmake -DHOST=... -DARGS=... -DSCRIPT=... -P expect_failure.cmake
file(STRINGS "${SCRIPT}" _lines REGEX "^# fails: ")
if(NOT _lines)
  message(FATAL_ERROR "${SCRIPT} has no \"# fails: REGEX\" line")
endif()
list(GET _lines 0 _line)
string(REGEX REPLACE "^# fails: " "" _regex "${_line}")
set(_want 1)
file(STRINGS "${SCRIPT}" _exit REGEX "^# exit: [0-9]+$")
if(_exit)
  list(GET _exit 0 _exit)
  string(REGEX REPLACE "^# exit: " "" _want "${_exit}")
endif()
execute_process(COMMAND "${HOST}" ${ARGS} --script "${SCRIPT}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
message("${_out}${_err}")
if(NOT _rc STREQUAL "${_want}")
  message(FATAL_ERROR "orvanta-host ended with ${_rc}, not with ${_want}")
endif()
if(NOT "${_out}${_err}" MATCHES "${_regex}")
  message(FATAL_ERROR "the output does not match: ${_regex}")
endif()
