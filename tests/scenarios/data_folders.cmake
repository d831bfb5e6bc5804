# orvanta-host on data folders that are not what they should be: each case
# makes a folder, runs the host on it with an empty script, and checks its exit
# status and what it says on standard error.
#   cmake -DHOST=... -DMODULE=... -DWORK=<scratch folder> -P data_folders.cmake
set(root ${WORK}/data_folders)
file(REMOVE_RECURSE ${root})

function(run_case name status regex)
  execute_process(COMMAND "${HOST}" --data ${root}/${name} --module ${MODULE} --script -
                  INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${status}")
    message(FATAL_ERROR "${name}: orvanta-host ended with ${rc}, not ${status}:\n${out}${err}")
  endif()
  if(NOT "${err}" MATCHES "${regex}")
    message(FATAL_ERROR "${name}: standard error does not match \"${regex}\":\n${err}")
  endif()
  message(STATUS "${name}: ${err}")
endfunction()

# server.json is a folder: refused, with the reason.
file(MAKE_DIRECTORY ${root}/server_folder/server.json ${root}/server_folder/home)
run_case(server_folder 2 "server.json: a folder, not a file")

# A profile that is a folder: refused, with the reason.
file(MAKE_DIRECTORY ${root}/profile_folder/client.xml ${root}/profile_folder/home)
run_case(profile_folder 2 "client.xml: a folder, not a file")

# home is a file: refused.
file(WRITE ${root}/home_file/home "not a folder\n")
run_case(home_file 2 "home is not a folder")

# No home at all: the host runs, and says that the terminal's directory is empty.
file(MAKE_DIRECTORY ${root}/no_home)
run_case(no_home 0 "has no home/ folder: the terminal's directory is empty")

file(REMOVE_RECURSE ${root})
