# The Debian package of the game (`./honey package`, or `cpack -G DEB` in a build folder): what
# `cmake --install` lays out, under /usr, with the runtime libraries from Debian as dependencies.
include(cmake/BuildVersion.cmake)
honey_describe_version(HONEY_PACKAGE_VERSION "${PROJECT_SOURCE_DIR}" "${PROJECT_VERSION}")
# The configure-time version above stands until cpack reads the one the executable was built with.
set(HONEY_VERSION_SOURCE "${PROJECT_BINARY_DIR}/apps/honeyvac/core/BuildVersion.cpp")
configure_file(cmake/CPackVersion.cmake.in "${PROJECT_BINARY_DIR}/CPackVersion.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackVersion.cmake")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME honeyvac)
set(CPACK_PACKAGE_VERSION "${HONEY_PACKAGE_VERSION}")
set(CPACK_PACKAGE_VENDOR "HoneyVac developers")
set(CPACK_PACKAGE_CONTACT "HoneyVac developers <honeyvac@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D game: vacuum the honey, sell it, outrun the bees")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a character with a vacuum on its back over a pool of flowing honey, carry the load to the sell pad, buy capacity, speed and size upgrades, and keep away from the bees.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the executable links (SDL2, Bullet, Recast/Detour, stb, GL) are found by
# dpkg-shlibdeps; the font is read from Debian's font package at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
include(CPack)
