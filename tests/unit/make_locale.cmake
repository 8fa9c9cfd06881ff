# Makes the locale de_DE.UTF-8 in the folder LOCALES from the locales package's sources.
#
#   cmake -DLOCALEDEF=localedef -DLOCALES=dir -P make_locale.cmake

file(MAKE_DIRECTORY "${LOCALES}")
execute_process(COMMAND "${LOCALEDEF}" -i de_DE -f UTF-8 "${LOCALES}/de_DE.UTF-8"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "localedef could not make de_DE.UTF-8 (is the locales package installed?):\n"
                      "${output}")
endif()
