# Installs the game into a temporary prefix and runs the installed game's content check from
# outside the source tree: it must pass on the installed content, and fail once a table of the
# installed copy is gone, which shows the installed game read its own copy.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty dir> -P InstallRun.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code})")
endif()
foreach(file bin/velmorra share/velmorra/content/settings.json
             share/applications/velmorra.desktop share/icons/hicolor/256x256/apps/velmorra.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

function(check_content out)
  execute_process(COMMAND "${PREFIX}/bin/velmorra" --check-content
                  WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE code
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out} "${code}" PARENT_SCOPE)
  set(said "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

check_content(code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game's content check failed (${code}):\n${said}")
endif()
file(GLOB monsters "${PREFIX}/share/velmorra/content/tables/VelmorraDate/MonstersDate*")
if(NOT monsters)
  message(FATAL_ERROR "the installed content has no monster table")
endif()
file(REMOVE ${monsters})
check_content(code)
if(code EQUAL 0)
  message(FATAL_ERROR "the installed game passed its check without its monster table: "
                      "it read some other content")
endif()
file(REMOVE_RECURSE "${PREFIX}")
