# The browser build: the emscripten toolchain, the libraries scripts/web/deps.sh built for wasm
# (VELMORRA_WEB_DEPS, their install prefix), and the page's files. scripts/web.sh drives it.

set(VELMORRA_WEB_DEPS "" CACHE PATH "Install prefix of the libraries built for wasm")
set(VELMORRA_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is put together")
if(NOT IS_DIRECTORY "${VELMORRA_WEB_DEPS}")
  message(FATAL_ERROR "VELMORRA_WEB_DEPS must name the wasm libraries' prefix; run scripts/web.sh")
endif()

# Before emscripten's sysroot, whose stand-in SDL2 package would pull its download-only port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${VELMORRA_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${VELMORRA_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${VELMORRA_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(OPENSSL_ROOT_DIR "${VELMORRA_WEB_DEPS}")
set(VELMORRA_WEB_CONTENT "${PROJECT_SOURCE_DIR}/content")
# The game looks for its font where Debian puts it; the page's file system has it there too.
set(VELMORRA_WEB_FONT_SOURCE /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(VELMORRA_WEB_FONT_PATH /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
# The page carries only the glyphs the game's texts use: the font cut down at build time to
# the characters of the content and of the code (scripts/web/subset-font.py, which fails when
# the font lacks one of them).
set(VELMORRA_WEB_FONT "${CMAKE_BINARY_DIR}/font/wqy-microhei.ttf")
file(GLOB_RECURSE font_texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*"
     "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
set(subset_script "${PROJECT_SOURCE_DIR}/scripts/web/subset-font.py")
add_custom_command(OUTPUT "${VELMORRA_WEB_FONT}"
  COMMAND /usr/bin/python3 "${subset_script}" "${VELMORRA_WEB_FONT_SOURCE}" "${VELMORRA_WEB_FONT}"
          "${PROJECT_SOURCE_DIR}/content" "${PROJECT_SOURCE_DIR}/src"
  DEPENDS "${subset_script}" "${VELMORRA_WEB_FONT_SOURCE}" ${font_texts}
  COMMENT "Cutting the font down to the glyphs of the game's texts"
  VERBATIM)
add_custom_target(velmorra_web_font DEPENDS "${VELMORRA_WEB_FONT}")
set(VELMORRA_IMGUI_BACKEND_DIR "${VELMORRA_WEB_DEPS}/share/imgui/backends")
set(VELMORRA_IMGUI_BACKEND_INCLUDE "${VELMORRA_WEB_DEPS}/include/imgui/backends")

# Emscripten's own copy of its cache is read-only; every compiler call needs the writable one
# scripts/web/env.sh set up, also when ninja runs without that script's environment.
if(DEFINED ENV{EM_CONFIG})
  set(launcher "env EM_CONFIG=$ENV{EM_CONFIG} NODE_PATH=$ENV{NODE_PATH}")
  set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "${launcher}")
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${launcher}")
endif()

# Tests that expect a throw need real exceptions, in the compile and in the link.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# SDL2_image decodes PNG and JPEG with its built-in loader here, yet its package file still asks
# for the system libraries; empty stand-ins answer it.
foreach(stand_in PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${stand_in})
    add_library(${stand_in} INTERFACE IMPORTED)
  endif()
endforeach()

# The static builds name their targets "-static"; the game's CMake uses the plain names.
find_package(SDL2 CONFIG REQUIRED)
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} CONFIG REQUIRED)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# The tests of the suites under node that need what a wasm program in node does not have
# (docs/web.md): worker threads, child processes, a time zone switched inside the process.
set(VELMORRA_NOT_UNDER_NODE_engine WorkerPool.RunsEveryPartOnceBeforeRunReturns)
set(VELMORRA_NOT_UNDER_NODE_save "SaveCrashSafety.*" JiSuanTools.MillisecondsBetweenLocalTimes
    JiSuanTools.SecondsFromTheLocalEpoch)
# The crash test's child program (never started under node) asks the kernel to die with its
# parent, which wasm has no call for: in the test build an undefined symbol only warns.
if(VELMORRA_TESTS)
  add_link_options("SHELL:-sERROR_ON_UNDEFINED_SYMBOLS=0")
endif()

# velmorra_web_page(<target>): links <target> as the page's script and puts the page together
# in VELMORRA_WEB_OUT: velmorra.js, velmorra.wasm, velmorra.data (content and font) and the
# files of web/.
function(velmorra_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${VELMORRA_WEB_OUT}")
  set(exported _main _malloc _free _velmorra_web_state _velmorra_web_set_hidden _velmorra_web_flush)
  list(JOIN exported "," exported)
  set(pre "${PROJECT_SOURCE_DIR}/src/app/web/pre.js")
  # SDL's audio and callbacks need these JavaScript helpers; a file keeps their "$" away from
  # the shell.
  set(funcs "${CMAKE_BINARY_DIR}/web-library-funcs.json")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    "SHELL:-sALLOW_MEMORY_GROWTH=1"
    "SHELL:-sINITIAL_MEMORY=67108864"
    "SHELL:-sFORCE_FILESYSTEM=1"
    "SHELL:-sEXPORTED_FUNCTIONS=${exported}"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,UTF8ToString"
    "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    "SHELL:-sMIN_WEBGL_VERSION=1"
    "SHELL:-lidbfs.js"
    "SHELL:--pre-js ${pre}"
    "SHELL:--preload-file ${VELMORRA_WEB_CONTENT}@/content"
    "SHELL:--preload-file ${VELMORRA_WEB_FONT}@${VELMORRA_WEB_FONT_PATH}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${pre}" "${VELMORRA_WEB_FONT}")
  add_dependencies(${target} velmorra_web_font)
  # The page's own files (web/) are copied on every build, also when the game needs no new
  # link, so an edit to the page shows on reload.
  add_custom_target(${target}_page_files
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/web" "${VELMORRA_WEB_OUT}"
    VERBATIM)
  add_dependencies(${target} ${target}_page_files)
endfunction()
