# The layers of the game, lowest first. A library may include the headers of its own layer and
# of the layers below it, never of one above: a lower layer that needs something of a higher one
# declares an interface, which the higher one installs (engine/Installed.h). Each entry is the
# layer's name followed by its libraries (without the velmorra_ prefix; * matches any ending).
# docs/architecture.md draws this order; the "layers" test enforces it (cmake/CheckLayers.cmake).
set(VELMORRA_LAYERS
  "engine     engine_*"
  "sound      core_music"
  "data       data"
  "art        art"
  "items      items items_art"
  "save       save"
  "pool       world_pool"
  "ui         ui"
  "player     player player_view"
  "quests     quests"
  "creatures  creatures creature_art"
  "world      world"
  "hud        ui_hud ui_jiaohu"
  "core       core core_debug"
  "app        app_*"
)

# velmorra_layer_of(<name> <out-var>): the index of the layer of library velmorra_<name>.
function(velmorra_layer_of name out)
  set(index 0)
  foreach(entry IN LISTS VELMORRA_LAYERS)
    string(REGEX REPLACE "[ \t]+" ";" words "${entry}")
    list(POP_FRONT words layer)
    foreach(pattern IN LISTS words)
      string(REPLACE "*" ".*" regex "^${pattern}$")
      if(name MATCHES "${regex}")
        set(${out} ${index} PARENT_SCOPE)
        return()
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  message(FATAL_ERROR "velmorra_${name} has no layer: add it to VELMORRA_LAYERS in cmake/Layers.cmake")
endfunction()

# Notes a library's layer, sources and game-library dependencies for the check.
function(velmorra_layer_record name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  velmorra_layer_of(${name} rank)
  set(entries "")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               NORMALIZE OUTPUT_VARIABLE path)
    list(APPEND entries "S ${rank} velmorra_${name} ${path}")
  endforeach()
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^velmorra_(.+)$")
      velmorra_layer_of(${CMAKE_MATCH_1} depRank)
      list(APPEND entries "D ${rank} velmorra_${name} ${depRank} ${dep}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELMORRA_LAYER_ENTRIES ${entries})
endfunction()

# Writes what the libraries recorded and registers the "layers" test. Call once, after every
# library is declared and with testing enabled.
function(velmorra_layer_check)
  get_property(entries GLOBAL PROPERTY VELMORRA_LAYER_ENTRIES)
  set(lines "")
  foreach(entry IN LISTS VELMORRA_LAYERS)
    string(REGEX MATCH "^[^ \t]+" layer "${entry}")
    string(APPEND lines "L ${layer}\n")
  endforeach()
  foreach(entry IN LISTS entries)
    string(APPEND lines "${entry}\n")
  endforeach()
  set(manifest "${PROJECT_BINARY_DIR}/layers.txt")
  file(WRITE "${manifest}" "${lines}")
  add_test(NAME layers
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
            -DGLOSSARY=${PROJECT_SOURCE_DIR}/docs/glossary.md
            -DART_PATHS=${PROJECT_SOURCE_DIR}/src/art/ProceduralArt.cpp
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake")

  # The check on a small tree that breaks its rules: two libraries in one folder, and an
  # engine header naming a game word and a game resource path.
  set(fixture "${PROJECT_SOURCE_DIR}/tests/fixtures/layers/src")
  set(fixtureManifest "${PROJECT_BINARY_DIR}/layers_fixture.txt")
  file(WRITE "${fixtureManifest}"
       "L engine\nS 0 velmorra_engine_mixer ${fixture}/engine/Mixer.cpp\n"
       "S 0 velmorra_engine_voices ${fixture}/engine/Voices.cpp\n")
  set(expected
      "src/engine: holds sources of velmorra_engine_mixer and of velmorra_engine_voices"
      "src/engine/Pictures.h:3: the engine names the game: \"BeiBao\""
      "src/engine/Pictures.h:4: the engine names the game: \"GuaiWuSprites/\"")
  set(index 0)
  foreach(line IN LISTS expected)
    math(EXPR index "${index} + 1")
    add_test(NAME layers_catches_${index}
      COMMAND ${CMAKE_COMMAND} -DMANIFEST=${fixtureManifest} -DSOURCE_DIR=${fixture}
              -DGLOSSARY=${PROJECT_SOURCE_DIR}/docs/glossary.md
              -DART_PATHS=${PROJECT_SOURCE_DIR}/src/art/ProceduralArt.cpp
              -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake")
    string(REPLACE "/" "[/]" pattern "${line}")
    set_tests_properties(layers_catches_${index} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
  endforeach()
endfunction()
