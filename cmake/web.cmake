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
foreach(lib SDL2_mixer SDL2_ttf SDL2_image SDL2 freetype pugixml)
  if(NOT EXISTS "${DRESSUP_WEB_PREFIX}/lib/lib${lib}.a")
    message(FATAL_ERROR "lib${lib}.a not found in ${DRESSUP_WEB_PREFIX}/lib (run scripts/web/build-libs)")
  endif()
  target_link_libraries(dressup_web_libs INTERFACE "${DRESSUP_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()

file(GLOB_RECURSE DRESSUP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(FILTER DRESSUP_SOURCES EXCLUDE REGEX "/src/app/main(_web)?\\.cpp$")
add_library(dressup_objs OBJECT ${DRESSUP_SOURCES})
# <coroutine> from web/compat (emscripten's libc++ has it only as std::experimental).
target_include_directories(dressup_objs BEFORE PUBLIC ${PROJECT_SOURCE_DIR}/web/compat)
target_include_directories(dressup_objs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(dressup_objs PUBLIC DRESSUP_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets" DRESSUP_VERSION="${PROJECT_VERSION}")
target_compile_options(dressup_objs PUBLIC -fexceptions -Wno-deprecated-experimental-coroutine)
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

set(_pack "--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets --exclude-file *.md")
foreach(font ${DRESSUP_WEB_FONTS})
  get_filename_component(_name "${font}" NAME)
  string(APPEND _pack " --preload-file ${font}@/assets/fonts/${_name}")
endforeach()
add_executable(dressup_web src/app/main_web.cpp)
target_link_libraries(dressup_web PRIVATE dressup_objs)
set_target_properties(dressup_web PROPERTIES OUTPUT_NAME dressup SUFFIX ".js")
target_link_options(dressup_web PRIVATE ${_web_link} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','HEAPU8']"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js" "SHELL:${_pack}")
set_property(TARGET dressup_web APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js")

add_executable(dressup_node src/app/main.cpp)
target_link_libraries(dressup_node PRIVATE dressup_objs)
set_target_properties(dressup_node PROPERTIES OUTPUT_NAME dressup-node SUFFIX ".js")
target_link_options(dressup_node PRIVATE ${_web_link} -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1)
