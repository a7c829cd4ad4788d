# Copies the real content, breaks one cell of the experience table and expects
# `velmorra --check-content` to fail naming that file, row and column.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}")
set(sheet "${WORK}/tables/VelmorraDate/LevelUpNeedEXP.csv")
file(STRINGS "${sheet}" lines)
list(GET lines 0 header)
list(GET lines 1 first)
string(REGEX REPLACE "^([^,]*),.*$" "\\1,lots" broken "${first}")
list(REMOVE_AT lines 1)
list(INSERT lines 1 "${broken}")
list(JOIN lines "\n" text)
file(WRITE "${sheet}" "${text}\n")

execute_process(COMMAND "${VELMORRA}" --check-content --content "${WORK}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "broken content passed the check:\n${out}")
endif()
if(NOT err MATCHES "LevelUpNeedEXP.csv:2:NeedEXP:")
  message(FATAL_ERROR "the error does not name file, row and column:\n${err}")
endif()
