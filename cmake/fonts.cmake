# The Noto fonts for Arabic and Devanagari (fonts-noto-core), cut down at build time to the
# characters the catalogs and the name field use (scripts/subset-fonts, hb-subset), in
# ${PROJECT_BINARY_DIR}/fonts. DRESSUP_NOTO_FONTS are the system's originals (for the
# notices), DRESSUP_SUBSET_FONTS the files shipped.
set(DRESSUP_NOTO_DIR /usr/share/fonts/truetype/noto)
set(_noto NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf NotoSansDevanagari-Regular.ttf NotoSansDevanagari-Bold.ttf)
set(DRESSUP_NOTO_FONTS "")
set(DRESSUP_SUBSET_FONTS "")
foreach(font ${_noto})
  list(APPEND DRESSUP_NOTO_FONTS ${DRESSUP_NOTO_DIR}/${font})
  list(APPEND DRESSUP_SUBSET_FONTS ${PROJECT_BINARY_DIR}/fonts/${font})
endforeach()
file(GLOB _catalogs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/locale/*.po)
add_custom_command(OUTPUT ${DRESSUP_SUBSET_FONTS}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/subset-fonts ${PROJECT_BINARY_DIR}/fonts ${PROJECT_SOURCE_DIR}/assets/locale ${DRESSUP_NOTO_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/subset-fonts ${_catalogs} ${DRESSUP_NOTO_FONTS} VERBATIM)
add_custom_target(dressup_fonts ALL DEPENDS ${DRESSUP_SUBSET_FONTS})
