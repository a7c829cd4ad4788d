# A recording changed in one line must not replay as if nothing happened: another version,
# other content or another font is refused before playing, another end digest after it; each
# with exit status 1 and a line that says why.
file(READ "${RECORDING}" text)
file(MAKE_DIRECTORY "${WORK}")
set(cases
  "version [^\n]*|version 0.0.1|made by version 0.0.1"
  "content [0-9a-f]*|content 00|made on other content"
  "font [^\n]*|font Other.ttf|measured text with the font Other.ttf"
  "\nend [0-9a-f]*|\nend 00|no longer plays this session the same way")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 pattern)
  list(GET parts 1 replacement)
  list(GET parts 2 expected)
  string(REGEX REPLACE "${pattern}" "${replacement}" changed "${text}")
  file(WRITE "${WORK}/changed.vrec" "${changed}")
  execute_process(COMMAND "${VELMORRA}" --replay "${WORK}/changed.vrec" --headless
                          --content "${CONTENT}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 1 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "\"${replacement}\": expected exit 1 and \"${expected}\", got ${code}: ${out}${err}")
  endif()
endforeach()
