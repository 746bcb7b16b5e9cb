# `make install` (cmake --install build --prefix PREFIX): the game, its assets, the fonts its
# scenes use (scripts/web/fonts-used), a desktop entry and an icon. The installed game finds
# its assets in PREFIX/share/dressup/assets, beside its executable.
include(GNUInstallDirs)
install(TARGETS dressup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/assets
        PATTERN "*.md" EXCLUDE)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/web/fonts-used ${PROJECT_SOURCE_DIR}/assets
                  OUTPUT_VARIABLE _fonts OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" _fonts "${_fonts}")
  foreach(font ${_fonts})
    install(FILES /usr/share/fonts/truetype/dejavu/${font} DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/assets/fonts)
  endforeach()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dressup.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/web/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME dressup.svg)
install(FILES ${PROJECT_SOURCE_DIR}/web/icon-512.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME dressup.png)
install(FILES ${PROJECT_SOURCE_DIR}/web/icon-192.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/192x192/apps RENAME dressup.png)
