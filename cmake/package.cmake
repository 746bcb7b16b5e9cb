# `make package`: a Debian package of what `make install` installs, under /usr, named
# dressup_<version>_<arch>.deb in the build folder. Its library dependencies are worked out
# by dpkg-shlibdeps from the binary (dpkg-dev); the fonts come inside it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dressup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dress-up Show authors")
set(CPACK_PACKAGE_CONTACT "The Dress-up Show authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fashion dress-up competition game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY dressup)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Dress-up Show authors")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dressupshow.github.io/")
# The package's long description follows the summary line.
set(CPACK_PACKAGE_DESCRIPTION "Dress a model for each show's theme from its wardrobe and walk the runway
against a rival; the judges score both looks and the winner's coins buy new
shows. Plays with a mouse or a touch screen.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# gzip (the default, said here on purpose): the large raster cache packs in seconds.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
