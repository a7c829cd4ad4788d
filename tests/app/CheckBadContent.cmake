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

# Sound tables with a setting the game would refuse at start-up: the check refuses it too.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}")
file(READ "${WORK}/settings.json" settings)
string(REGEX REPLACE "\"save_password\"[^,}]*" "\"save_password\": 0.5" settings "${settings}")
file(WRITE "${WORK}/settings.json" "${settings}")
execute_process(COMMAND "${VELMORRA}" --check-content --content "${WORK}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0 OR NOT err MATCHES "settings.json: setting \"save_password\" must be a string")
  message(FATAL_ERROR "a bad setting passed the check (exit ${code}):\n${err}")
endif()

# A text with a character the game's font has no glyph for would show a box: the check names
# the file, line and character.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}")
set(texts "${WORK}/tables/LanguageData/TextData.csv")
file(READ "${texts}" text)
string(REPLACE ",Gold," ",Gold 𠀀," text "${text}")
file(WRITE "${texts}" "${text}")
execute_process(COMMAND "${VELMORRA}" --check-content --content "${WORK}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0 OR NOT err MATCHES "TextData.csv:2:text: the font has no glyph for \"𠀀\" \\(U\\+20000\\)")
  message(FATAL_ERROR "a text without a glyph passed the check (exit ${code}):\n${err}")
endif()
