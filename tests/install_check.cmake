# Installs the build into a scratch prefix and starts the installed game from another folder:
# it must find its assets beside its executable (not through the source tree) and the fonts
# its scenes use, and the desktop entry and icon must be in place.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc})")
endif()
foreach(f bin/dressup share/dressup/assets/scenes/build.json share/dressup/assets/fonts/DejaVuSans-Bold.ttf
          share/applications/dressup.desktop share/icons/hicolor/scalable/apps/dressup.svg)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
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
