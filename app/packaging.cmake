# `cpack -G DEB` in the build folder: a Debian package of the program that apt-get can install
# with everything it needs. The shared-library dependencies are worked out by dpkg-shlibdeps;
# the font and Qt's platform plugins are loaded at run time, so they are named here.
if(NOT VELMORAN_WINDOWS)
    return()
endif()

set(CPACK_PACKAGE_NAME velmoran)
set(CPACK_PACKAGE_VERSION 1.00)
set(CPACK_PACKAGE_VENDOR "VELMORAN developers")
set(CPACK_PACKAGE_CONTACT "VELMORAN developers <velmoran@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Throws the attacker's and the defender's dice 300000 times, ranks and pairs them, and shows the losses of both sides and their ratios.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmoran)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")

include(CPack)
