# Installs the build into a scratch prefix as `make install` does and starts the installed game
# from another folder: it must find its assets beside its executable (not through the source
# tree) and the fonts its scenes use; the desktop entry, metainfo, icons, licence and notices
# must be in place under the game's id, and the binary stripped.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix --strip RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc})")
endif()
set(expected bin/dressup share/dressup/assets/scenes/build.json share/dressup/assets/fonts/DejaVuSans-Bold.ttf
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg share/doc/dressup/LICENSE share/doc/dressup/THIRD_PARTY_NOTICES)
foreach(size 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# Each icon is the size its folder says (the PNG header's width and height).
foreach(size 48 64 128 256 512)
  file(READ ${WORK}/prefix/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${ihdr}" 0 8 w)
  string(SUBSTRING "${ihdr}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "the ${size} px icon is ${w}x${h}")
  endif()
endforeach()
# The desktop entry names the installed icon and executable.
file(READ ${WORK}/prefix/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nIcon=${APP_ID}\n" OR NOT entry MATCHES "\nExec=dressup\n")
  message(FATAL_ERROR "the desktop entry does not name the icon ${APP_ID} and the executable dressup:\n${entry}")
endif()
# Stripped: neither a symbol table nor debug information is left in the installed binary.
file(STRINGS ${WORK}/prefix/bin/dressup sections REGEX "^\\.(symtab|debug_info)$")
if(sections)
  message(FATAL_ERROR "the installed binary is not stripped (${sections})")
endif()
file(MAKE_DIRECTORY ${WORK}/elsewhere)
# Which folder does it read? The installed build list is changed to start at another scene;
# the installed game must follow it (the source tree's list still starts at the consent).
set(list ${WORK}/prefix/share/dressup/assets/scenes/build.json)
file(READ ${list} json)
string(JSON second GET "${json}" scenes 1)
string(JSON json SET "${json}" scenes 0 "\"${second}\"")
file(WRITE ${list} "${json}")
execute_process(COMMAND ${WORK}/prefix/bin/dressup --headless --seconds 0.5 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "starting in scene '${second}'")
  message(FATAL_ERROR "the installed game did not read its own assets (${rc}):\n${out}\n${err}")
endif()
# --assets still overrides.
execute_process(COMMAND ${WORK}/prefix/bin/dressup --headless --seconds 0.5 --data-dir ${WORK}/data --assets ${SOURCE_ASSETS}
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "starting in scene 'Consent'")
  message(FATAL_ERROR "--assets did not work on the installed game (${rc})")
endif()
# The installed game says its version and exits 0 without starting.
execute_process(COMMAND ${WORK}/prefix/bin/dressup --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "dressup ${VERSION}\n")
  message(FATAL_ERROR "dressup --version gave (${rc}) '${out}' '${err}', not 'dressup ${VERSION}'")
endif()
# No path of the source or build tree is compiled into the installed binary (sanitizer builds,
# never shipped, keep source names for their reports).
if(SANITIZED)
  return()
endif()
foreach(tree ${SOURCE_ASSETS}/.. ${BUILD})
  get_filename_component(tree ${tree} REALPATH)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${tree}")
  file(STRINGS ${WORK}/prefix/bin/dressup hits REGEX "${pattern}")
  if(hits)
    message(FATAL_ERROR "the installed binary names ${tree}: ${hits}")
  endif()
endforeach()
