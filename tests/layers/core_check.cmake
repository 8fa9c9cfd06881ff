# Lists, with a layer's include path, every header that each of the layer's own files includes,
# directly or through others, and fails if one of them is Arb's or FLINT's: the exact core stays
# inside numtext's and the solvers' sources.
#
#   cmake -DCOMPILER=c++ -DINCLUDES=dir|dir -DFILES=file|file -DWORK_DIR=... -P core_check.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" files "${FILES}")
set(flags -std=c++20 -fPIC -M -MG)
foreach(dir IN LISTS includes)
  list(APPEND flags -I${dir})
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults "")
foreach(source IN LISTS files)
  if(NOT source MATCHES "\\.(h|cpp)$")
    continue()
  endif()
  execute_process(COMMAND ${COMPILER} -x c++ ${flags} ${source}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    string(APPEND faults "${source} cannot be preprocessed:\n${errors}\n")
  elseif(output MATCHES "[/ ](arb|arf|acb|mag|arb_[a-z_]+)\\.h|/flint/")
    string(APPEND faults "${source} includes Arb or FLINT (${CMAKE_MATCH_0})\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
