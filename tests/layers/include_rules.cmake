# The layers' include rule: dependencies point downwards only.
#   platform/         includes nothing of host/, hostsim/ or orvanta/
#   host/             includes nothing of hostsim/ or orvanta/
#   orvanta/          includes nothing of hostsim/
#   orvanta/support/  includes nothing of the module's upper folders (frame/, compliance/ ...)
#   hostsim/          includes nothing of orvanta/
# cmake -DROOT=<source tree> -P include_rules.cmake checks a tree and fails
# with every upward include as file:line. With -DSELF_TEST=<scratch folder>
# it first checks that a tree with an upward include of each kind fails and
# that a tree without one passes.

function(orv_upward_includes root out)
  set(rules
      "platform|(^|/)(host|hostsim|orvanta)/"
      "host|(^|/)(hostsim|orvanta)/"
      "orvanta|(^|/)hostsim/"
      "orvanta/support|(^|/)orvanta/(frame|compliance|trading|queries|accounts)/"
      "hostsim|(^|/)orvanta/")
  set(found "")
  foreach(rule ${rules})
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 layer)
    list(SUBLIST parts 1 -1 rest)
    list(JOIN rest "|" pattern)
    file(GLOB_RECURSE files ${root}/${layer}/*.h ${root}/${layer}/*.cpp)
    foreach(f ${files})
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" target "${line}")
        if(target MATCHES "${pattern}")
          file(RELATIVE_PATH rel ${root} ${f})
          list(APPEND found "${rel} includes ${target} (${layer}/ may not)")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(SELF_TEST)
  set(t ${SELF_TEST}/include_rules)
  file(REMOVE_RECURSE ${t})
  file(WRITE ${t}/good/platform/win/a.cpp "#include \"win/window.h\"\n#include <vector>\n")
  file(WRITE ${t}/good/orvanta/frame/b.cpp "#include \"host/iaddin.h\"\n#include \"orvanta/support/verify.h\"\n")
  file(WRITE ${t}/good/hostsim/c.cpp "#include \"host/iaddin.h\"\n// #include \"orvanta/x.h\" is a comment\n")
  orv_upward_includes(${t}/good found)
  if(found)
    message(FATAL_ERROR "self-test: a tree without upward includes was refused: ${found}")
  endif()
  foreach(bad "platform/win/d.cpp|#include \"orvanta/frame/orvanta_app.h\""
              "platform/mfc/e.h|  #  include \"hostsim/sim_host.h\""
              "platform/com/f.cpp|#include \"host/iaddin.h\""
              "host/g.h|#include \"hostsim/job.h\""
              "orvanta/frame/h.cpp|#include \"hostsim/sim_host.h\""
              "orvanta/support/i.cpp|#include \"orvanta/frame/feature_dlg.h\""
              "hostsim/j.cpp|#include <orvanta/support/verify.h>"
              "hostsim/k.cpp|#include \"../orvanta/support/verify.h\"")
    string(REPLACE "|" ";" parts "${bad}")
    list(GET parts 0 name)
    list(GET parts 1 text)
    file(REMOVE_RECURSE ${t}/bad)
    file(WRITE ${t}/bad/${name} "${text}\n")
    orv_upward_includes(${t}/bad found)
    if(NOT found)
      message(FATAL_ERROR "self-test: the upward include of ${name} (${text}) was not found")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${t})
endif()

orv_upward_includes(${ROOT} found)
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "upward includes:\n  ${text}")
endif()
message(STATUS "no upward include")
