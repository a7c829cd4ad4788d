# Cuts a recording where a kill would (two thirds of its bytes, in the middle of a line) and
# replays the rest: it must play every whole frame and say there was no end.
file(READ "${RECORDING}" text)
string(LENGTH "${text}" size)
math(EXPR cut "${size} * 2 / 3")
string(SUBSTRING "${text}" 0 ${cut} kept)
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/killed.vrec" "${kept}")
# The frames it holds: the complete lines up to the last newline.
string(FIND "${kept}" "\n" last REVERSE)
string(SUBSTRING "${kept}" 0 ${last} whole)
string(REGEX MATCHALL "\nf " frames "${whole}\n")
list(LENGTH frames count)
execute_process(COMMAND "${VELMORRA}" --replay "${WORK}/killed.vrec" --headless --content "${CONTENT}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the cut recording did not replay (${code}): ${out}${err}")
endif()
if(NOT out MATCHES "replayed ${count} frames" OR NOT out MATCHES "has no end")
  message(FATAL_ERROR "expected ${count} whole frames and no end: ${out}")
endif()
