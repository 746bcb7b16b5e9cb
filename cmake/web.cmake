# The browser build (emcmake, Debian's emscripten): the game only, no tests or benchmarks.
# Libraries come from DRESSUP_WEB_PREFIX (built by scripts/web/build-libs from Debian's source
# packages); SHA-256 is mbed TLS's, compiled from its source package in DRESSUP_WEB_SOURCES.
#   dressup_web   the page's game (dressup.js + dressup.wasm + dressup.data: assets and fonts)
#   dressup_node  the desktop executable's main for node (one file, the real file system):
#                 runs driver scripts so their answers can be compared with the native build's
set(DRESSUP_WEB_PREFIX "${PROJECT_BINARY_DIR}/../prefix" CACHE PATH "Libraries built for the browser")
set(DRESSUP_WEB_SOURCES "${PROJECT_BINARY_DIR}/../src" CACHE PATH "Unpacked Debian source packages")
set(DRESSUP_WEB_FONTS "" CACHE STRING "Font files (full paths) packed with the game")
get_filename_component(DRESSUP_WEB_PREFIX "${DRESSUP_WEB_PREFIX}" ABSOLUTE)
get_filename_component(DRESSUP_WEB_SOURCES "${DRESSUP_WEB_SOURCES}" ABSOLUTE)

enable_language(C)  # mbed TLS is C
file(GLOB _mbedtls_dirs "${DRESSUP_WEB_SOURCES}/mbedtls-*")
list(GET _mbedtls_dirs 0 DRESSUP_WEB_MBEDTLS)
if(NOT EXISTS "${DRESSUP_WEB_MBEDTLS}/library/sha256.c")
  message(FATAL_ERROR "mbed TLS sources not found in ${DRESSUP_WEB_SOURCES} (run scripts/web/fetch-sources)")
endif()
add_library(dressup_sha256 STATIC
  "${DRESSUP_WEB_MBEDTLS}/library/sha256.c" "${DRESSUP_WEB_MBEDTLS}/library/platform_util.c")
target_include_directories(dressup_sha256 PUBLIC "${DRESSUP_WEB_MBEDTLS}/include")
target_compile_options(dressup_sha256 PRIVATE -O2)

add_library(dressup_web_libs INTERFACE)
target_include_directories(dressup_web_libs INTERFACE
  "${DRESSUP_WEB_PREFIX}/include/SDL2" "${DRESSUP_WEB_PREFIX}/include")
foreach(lib SDL2_mixer SDL2_ttf SDL2_image SDL2 freetype harfbuzz pugixml)
  if(NOT EXISTS "${DRESSUP_WEB_PREFIX}/lib/lib${lib}.a")
    message(FATAL_ERROR "lib${lib}.a not found in ${DRESSUP_WEB_PREFIX}/lib (run scripts/web/build-libs)")
  endif()
  target_link_libraries(dressup_web_libs INTERFACE "${DRESSUP_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()

file(GLOB_RECURSE DRESSUP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(FILTER DRESSUP_SOURCES EXCLUDE REGEX "/src/app/main(_web)?\\.cpp$|/src/platform/io/assets\\.cpp$")
add_library(dressup_objs OBJECT ${DRESSUP_SOURCES})
# <coroutine> from web/compat (emscripten's libc++ has it only as std::experimental).
target_include_directories(dressup_objs BEFORE PUBLIC ${PROJECT_SOURCE_DIR}/web/compat)
target_include_directories(dressup_objs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(dressup_objs PUBLIC DRESSUP_VERSION="${PROJECT_VERSION}")
set(DRESSUP_WEB_PATH_MAPS "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/dressup" "-ffile-prefix-map=${PROJECT_BINARY_DIR}=/build"
  "-ffile-prefix-map=${DRESSUP_WEB_SOURCES}=/src")
target_compile_options(dressup_objs PUBLIC -fexceptions -Wno-deprecated-experimental-coroutine ${DRESSUP_WEB_PATH_MAPS})
target_compile_options(dressup_sha256 PRIVATE ${DRESSUP_WEB_PATH_MAPS})
# The assets folder the game falls back to: the page's packed /assets (no path of this machine
# goes into the page's game, so that one commit builds the same bytes in any folder), the
# source tree's for node.
foreach(_kind web node)
  add_library(dressup_assets_${_kind} OBJECT ${PROJECT_SOURCE_DIR}/src/platform/io/assets.cpp)
  target_link_libraries(dressup_assets_${_kind} PRIVATE dressup_objs)
endforeach()
target_compile_definitions(dressup_assets_web PRIVATE DRESSUP_SOURCE_ASSETS="/assets")
target_compile_definitions(dressup_assets_node PRIVATE DRESSUP_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets")
target_link_libraries(dressup_objs PUBLIC dressup_web_libs dressup_sha256)

# SIMD Everywhere is header-only: the browser build sees Debian's copy through a folder of its
# own rather than through the host's whole include folder. The rasteriser's loops then use
# WebAssembly's 128-bit SIMD.
set(_simde_dir ${PROJECT_BINARY_DIR}/simde-include)
file(MAKE_DIRECTORY ${_simde_dir})
if(NOT EXISTS ${_simde_dir}/simde)
  file(CREATE_LINK /usr/include/simde ${_simde_dir}/simde SYMBOLIC)
endif()
target_include_directories(dressup_objs PRIVATE ${_simde_dir})
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/render/raster.cpp PROPERTIES
  COMPILE_OPTIONS "-O3;-msimd128")

set(_web_link -fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/sdl_deps.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=dressup_sdl_deps
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']")

# THIRD_PARTY_NOTICES beside the game, packed at /THIRD_PARTY_NOTICES and served beside the
# page: the libraries built from the source packages, SIMD Everywhere's headers, Emscripten's
# runtime (its C and C++ libraries are linked in) and the fonts packed with the game.
set(_notices ${PROJECT_BINARY_DIR}/THIRD_PARTY_NOTICES)
set(_notices_fonts "")
foreach(font ${DRESSUP_WEB_FONTS} ${DRESSUP_NOTO_FONTS})
  list(APPEND _notices_fonts --font ${font})
endforeach()
add_custom_command(OUTPUT ${_notices}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/notices/make_notices.py --output ${_notices}
          --web-sources ${DRESSUP_WEB_SOURCES} --header-package libsimde-dev --header-package emscripten ${_notices_fonts}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/notices/make_notices.py VERBATIM)

# The data file, packed in a fixed order with a fixed id (scripts/web/pack-data); its loader
# runs before the page's own script.
file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(_data ${PROJECT_BINARY_DIR}/dressup.data)
set(_data_loader ${PROJECT_BINARY_DIR}/dressup-data.js)
get_filename_component(_em_root "${CMAKE_C_COMPILER}" DIRECTORY)
if(DEFINED EMSCRIPTEN_ROOT_PATH)
  set(_em_root ${EMSCRIPTEN_ROOT_PATH})
endif()
add_custom_command(OUTPUT ${_data} ${_data_loader}
  COMMAND ${CMAKE_COMMAND} -E env EMSCRIPTEN_ROOT=${_em_root}
    ${PROJECT_SOURCE_DIR}/scripts/web/pack-data ${_data} ${_data_loader} ${PROJECT_SOURCE_DIR}/assets ${_notices} ${DRESSUP_WEB_FONTS} ${DRESSUP_SUBSET_FONTS}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/pack-data ${_assets} ${_notices} ${DRESSUP_WEB_FONTS} ${DRESSUP_SUBSET_FONTS} VERBATIM)
add_custom_target(dressup_web_data DEPENDS ${_data} ${_data_loader})

add_executable(dressup_web src/app/main_web.cpp)
add_dependencies(dressup_web dressup_web_data)
target_link_libraries(dressup_web PRIVATE dressup_objs dressup_assets_web)
set_target_properties(dressup_web PROPERTIES OUTPUT_NAME dressup SUFFIX ".js")
target_link_options(dressup_web PRIVATE ${_web_link} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','HEAPU8']"
  "SHELL:--pre-js ${_data_loader}" "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js")
set_property(TARGET dressup_web APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js" "${_data_loader}")

add_executable(dressup_node src/app/main.cpp)
target_link_libraries(dressup_node PRIVATE dressup_objs dressup_assets_node)
set_target_properties(dressup_node PROPERTIES OUTPUT_NAME dressup-node SUFFIX ".js")
target_link_options(dressup_node PRIVATE ${_web_link} -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1)
