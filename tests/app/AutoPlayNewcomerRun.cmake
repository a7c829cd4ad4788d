# The newcomer on the real content for ten simulated minutes: it fights by hand and levels, but
# never walks back to town (a death aside) and spends no gold at all: no repairs, no brewing, no
# purchases. A profile the game does not know is refused.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${VELMORRA}" --headless --autoplay --autoplay-profile newcomer --sim-seconds 600
          --seed ${SEED} --data-dir "${WORK}" --content "${CONTENT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the newcomer's run ended with ${code}\n${out}\n${err}")
endif()
foreach(expected "kills [1-9][0-9]*, deaths 0," "spent 0 \\(repairs 0, potions 0\\), potions brewed 0"
                 "bought 0," "maps entered: Map0 x1 Map1 x1\n")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the summary lacks \"${expected}\"\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "level 1 -> ([0-9]+)" OR CMAKE_MATCH_1 LESS 3)
  message(FATAL_ERROR "the newcomer did not reach level 3 in ten minutes\n${out}")
endif()

execute_process(
  COMMAND "${VELMORRA}" --headless --autoplay --autoplay-profile expert --sim-seconds 1
          --data-dir "${WORK}" --content "${CONTENT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0 OR NOT err MATCHES "no auto-play profile \"expert\"")
  message(FATAL_ERROR "an unknown profile was not refused (exit ${code})\n${err}")
endif()
