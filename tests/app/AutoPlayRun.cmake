# The simulator on the real content for one simulated hour with a fixed seed: it must end
# cleanly with its summary, reach level 10 (the first of the balance targets), kill and pick up
# loot, keep every map's monster population, and leave a save that the game loads back at the
# level the summary reports.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${VELMORRA}" --headless --autoplay --sim-seconds 3600 --seed ${SEED}
          --data-dir "${WORK}" --content "${CONTENT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "autoplay ended with ${code}\n${out}\n${err}")
endif()
foreach(expected "autoplay summary" "save: written" "monsters on Map1: [0-9]+ \\(constant\\)"
                 "entered Map1")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the summary lacks \"${expected}\"\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "level [0-9]+ -> ([0-9]+)")
  message(FATAL_ERROR "no final level in the summary\n${out}")
endif()
set(level "${CMAKE_MATCH_1}")
if(level LESS 10)
  message(FATAL_ERROR "only level ${level} after an hour\n${out}")
endif()
if(NOT out MATCHES "kills [1-9][0-9]*, deaths [0-9]+, items picked up [1-9]")
  message(FATAL_ERROR "no kills or no loot picked up\n${out}")
endif()

# The save loads back: a plain start on the same data folder reads the character.
execute_process(
  COMMAND "${VELMORRA}" --headless --sim-seconds 1 --data-dir "${WORK}" --content "${CONTENT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
file(READ "${WORK}/velmorra.log" log)
if(NOT code EQUAL 0 OR NOT log MATCHES "character level ${level},")
  message(FATAL_ERROR "the save did not load back at level ${level} (exit ${code})\n${log}")
endif()
message(STATUS "autoplay reached level ${level}")
