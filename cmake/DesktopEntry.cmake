# The desktop build's menu entry and icon, installed where the desktop's menu and
# icon theme look (XDG: share/applications, share/icons/hicolor).
if(EMSCRIPTEN)
  return()
endif()

set(_dist "${CMAKE_SOURCE_DIR}/dist/linux")
include(GNUInstallDirs)
# The entry names the binary by its full path, written at install time, so that a
# prefix outside PATH (cmake --install --prefix ...) still starts the game.
set(_entry "${CMAKE_CURRENT_BINARY_DIR}/timeparcel.desktop")
install(CODE "
  set(TP_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/timeparcel\")
  configure_file(\"${_dist}/timeparcel.desktop.in\" \"${_entry}\" @ONLY)
")
install(FILES "${_entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(_size 48 64 128 256 512)
  install(FILES "${_dist}/icons/timeparcel-${_size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps"
          RENAME timeparcel.png)
endforeach()
install(FILES "${TP_ASSETS_DIR}/Images/Icon/App.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME timeparcel.svg)

if(TP_BUILD_TESTS)
  add_test(NAME desktop_install
           COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/desktop-install-check
                   -P "${CMAKE_SOURCE_DIR}/cmake/CheckDesktopInstall.cmake")
endif()
