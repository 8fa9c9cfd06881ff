# Fails when a C++ file of the project differs from what the project's .clang-format makes of it.
# Run as: cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P format_check.cmake
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/threads/*.cpp" "${SOURCE_DIR}/threads/*.h"
     "${SOURCE_DIR}/numtext/*.cpp" "${SOURCE_DIR}/numtext/*.h"
     "${SOURCE_DIR}/worked/*.cpp" "${SOURCE_DIR}/worked/*.h"
     "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h"
     "${SOURCE_DIR}/solvers/*.cpp" "${SOURCE_DIR}/solvers/*.h"
     "${SOURCE_DIR}/tools/*.cpp" "${SOURCE_DIR}/tools/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Some files are not formatted: run clang-format -i on the files named above.")
endif()
