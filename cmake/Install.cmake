# What `cmake --install` puts under a prefix, and the Debian package `cpack -G DEB` makes of it:
#   bin/velmorra                                   the game
#   share/velmorra/content                         its tables, maps and settings, found by the
#                                                  installed game with no option (AppPaths)
#   share/applications/velmorra.desktop            the desktop entry
#   share/icons/hicolor/256x256/apps/velmorra.png  its icon, drawn by the game's own art
include(GNUInstallDirs)

add_executable(velmorra_icon "${PROJECT_SOURCE_DIR}/src/app/icon/MakeIcon.cpp")
target_link_libraries(velmorra_icon PRIVATE velmorra_art velmorra_engine_render_sdl)
velmorra_target_flags(velmorra_icon)
set(VELMORRA_ICON "${PROJECT_BINARY_DIR}/velmorra.png")
add_custom_command(OUTPUT "${VELMORRA_ICON}"
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:velmorra_icon> "${VELMORRA_ICON}"
  DEPENDS velmorra_icon
  COMMENT "Drawing the program's icon")
add_custom_target(velmorra_icon_png ALL DEPENDS "${VELMORRA_ICON}")

install(TARGETS velmorra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/content/"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmorra/content)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/velmorra.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${VELMORRA_ICON}"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The Debian package: the shared libraries' packages as dpkg-shlibdeps finds them, and the
# fonts the game draws its texts with (it looks for these files; none of them is linked).
set(CPACK_PACKAGE_NAME velmorra)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A top-down action role-playing game")
set(CPACK_PACKAGE_CONTACT "Velmorra developers <velmorra@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei")
include(CPack)
