# `make install` (cmake --install build --prefix PREFIX --strip) and `make package` (CPack):
# the game, its assets, the fonts its scenes use (scripts/web/fonts-used), the prebuilt raster
# cache, the desktop entry, metainfo and icons named after the game's id, its licence and the
# third-party notices. The installed game finds all of it from where its executable is
# (PREFIX/bin/dressup -> PREFIX/share/...), never through a path of the build.
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
install(TARGETS dressup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/assets
        PATTERN "*.md" EXCLUDE)
execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/web/fonts-used ${PROJECT_SOURCE_DIR}/assets
                OUTPUT_VARIABLE _fonts OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" _fonts "${_fonts}")
set(DRESSUP_FONT_FILES "")
foreach(font ${_fonts})
  list(APPEND DRESSUP_FONT_FILES /usr/share/fonts/truetype/dejavu/${font})
endforeach()
install(FILES ${DRESSUP_FONT_FILES} ${DRESSUP_SUBSET_FONTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/assets/fonts)

# The prebuilt raster cache goes beside the assets; without it the first run makes its own.
option(DRESSUP_INSTALL_PREBUILT_RASTERS "Install the prebuilt raster cache" ON)
if(DRESSUP_PREBUILT_RASTERS AND DRESSUP_INSTALL_PREBUILT_RASTERS)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/prebuilt-rasters/cache/rasters/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/rasters)
endif()

# Desktop entry, metainfo (with the version filled in) and icons, all named after the id.
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${_pkg}/${DRESSUP_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${DRESSUP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${DRESSUP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_pkg}/${DRESSUP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Icons rendered from the one SVG at build time, in icons/ beside the executable (where the
# build folder's game finds its window icon too).
set(DRESSUP_ICON_SIZES 48 64 128 256 512)
set(_icons ${PROJECT_BINARY_DIR}/icons/hicolor)
configure_file(${PROJECT_SOURCE_DIR}/web/icon.svg ${_icons}/scalable/apps/${DRESSUP_APP_ID}.svg COPYONLY)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(_pngs "")
  foreach(size ${DRESSUP_ICON_SIZES})
    set(_png ${_icons}/${size}x${size}/apps/${DRESSUP_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_icons}/${size}x${size}/apps
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${_png} ${PROJECT_SOURCE_DIR}/web/icon.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/web/icon.svg VERBATIM)
    list(APPEND _pngs ${_png})
  endforeach()
  add_custom_target(icons ALL DEPENDS ${_pngs})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: only the scalable icon is installed")
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The licence and the notices of every library and font the game contains.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/THIRD_PARTY_NOTICES
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/notices/make_notices.py
          --output ${PROJECT_BINARY_DIR}/THIRD_PARTY_NOTICES --binary $<TARGET_FILE:dressup>
          --header-package libcli11-dev --header-package nlohmann-json3-dev --header-package libsimde-dev
          --font "$<JOIN:${DRESSUP_FONT_FILES};${DRESSUP_NOTO_FONTS},;--font;>"
  DEPENDS dressup ${PROJECT_SOURCE_DIR}/tools/notices/make_notices.py
  COMMENT "Writing the third-party notices" VERBATIM COMMAND_EXPAND_LISTS)
add_custom_target(notices ALL DEPENDS ${PROJECT_BINARY_DIR}/THIRD_PARTY_NOTICES)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/THIRD_PARTY_NOTICES DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(cmake/package.cmake)
