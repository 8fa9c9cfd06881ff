# Runs tamrix-drive on one script and compares what it writes with the expected lines, byte for
# byte. Every file that a `screenshot "PATH"` step names by a relative path must then be a PNG (an
# absolute path is left to the script, which may name one that cannot be written).
#
#   cmake -DDRIVER=... -DSCRIPT=x.drive -DEXPECTED=x.expected -DWORK_DIR=... [-DXVFB_RUN=...]
#         -P run_drive.cmake
#
# With XVFB_RUN the driver runs under that xvfb-run, on an X server of its own.
# The driver runs in WORK_DIR, emptied first, so relative screenshot paths land there; its output
# stays there as actual.out and stderr.txt.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(actual "${WORK_DIR}/actual.out")

set(command "${DRIVER}")
if(XVFB_RUN)
  set(command "${XVFB_RUN}" -a -s "-screen 0 1024x768x24" "${DRIVER}")
endif()
execute_process(
  COMMAND ${command}
  INPUT_FILE "${SCRIPT}"
  OUTPUT_FILE "${actual}"
  ERROR_FILE "${WORK_DIR}/stderr.txt"
  RESULT_VARIABLE exit_code
  WORKING_DIRECTORY "${WORK_DIR}")
if(NOT exit_code STREQUAL "0")
  file(READ "${WORK_DIR}/stderr.txt" errors)
  file(READ "${actual}" output)
  message(FATAL_ERROR "tamrix-drive exited with ${exit_code}\n--- stdout\n${output}--- stderr\n${errors}")
endif()

if(NOT EXISTS "${EXPECTED}")
  file(READ "${actual}" output)
  message(FATAL_ERROR "${EXPECTED} is missing; the driver wrote:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${actual}"
                RESULT_VARIABLE different)
if(different)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u "${EXPECTED}" "${actual}" OUTPUT_VARIABLE changes)
  else()
    file(READ "${actual}" changes)
  endif()
  message(FATAL_ERROR "the driver's output differs from ${EXPECTED}:\n${changes}")
endif()

file(STRINGS "${SCRIPT}" steps REGEX "^screenshot \"[^/\"\\\\][^\"\\\\]*\"$")
foreach(step IN LISTS steps)
  string(REGEX REPLACE "^screenshot \"(.*)\"$" "\\1" path "${step}")
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${WORK_DIR}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "no screenshot was written to ${path}")
  endif()
  file(READ "${path}" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${path} is not a PNG file")
  endif()
endforeach()
