# Compiles, with a layer's include path, one file for each header the layer must see (it must
# compile) and one for each header it must not see (the compiler must fail to find it).
#
#   cmake -DCOMPILER=c++ -DINCLUDES=dir|dir -DSEES=header|header -DBLIND_TO=header|header
#         -DSOURCE_DIR=... -DWORK_DIR=... -P include_check.cmake
#
# A header the layer must not see has to be in the source tree, or its check would prove nothing.
#
# With -DWITHOUT_ARB=file|file instead, it lists every header that each of those files includes,
# directly or through others, and fails if one of them is Arb's or FLINT's (which lie on the
# system's include path, where no layer can be blind to them).

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" sees "${SEES}")
string(REPLACE "|" ";" blind_to "${BLIND_TO}")
string(REPLACE "|" ";" without_arb "${WITHOUT_ARB}")
set(flags -std=c++20 -fsyntax-only -fPIC)
foreach(dir IN LISTS includes)
  list(APPEND flags -I${dir})
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults "")
set(n 0)
foreach(header IN LISTS sees blind_to)
  math(EXPR n "${n} + 1")
  set(source "${WORK_DIR}/include${n}.cpp")
  file(WRITE "${source}" "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${source}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(header IN_LIST sees)
    if(NOT result EQUAL 0)
      string(APPEND faults "${header} does not compile:\n${output}\n")
    endif()
  elseif(NOT EXISTS "${SOURCE_DIR}/${header}")
    string(APPEND faults "${header} is not in the source tree\n")
  else()
    string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${header}")
    if(result EQUAL 0)
      string(APPEND faults "${header} is within reach\n")
    elseif(NOT output MATCHES "${pattern}'?:? (No such file or directory|file not found)")
      string(APPEND faults "${header} fails for another reason than not being found:\n${output}\n")
    endif()
  endif()
endforeach()

foreach(source IN LISTS without_arb)
  if(NOT source MATCHES "\\.(h|cpp)$")
    continue()
  endif()
  execute_process(COMMAND ${COMPILER} -x c++ ${flags} -M -MG ${source}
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
