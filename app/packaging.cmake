# `cpack -G DEB` in the build folder: a Debian package of the program that apt-get can install
# with everything it needs. The shared-library dependencies are worked out by dpkg-shlibdeps;
# the font, Qt's platform plugins and Qt's own translations are loaded at run time, so they are
# named here. The copyright file, the changelog and the manual page come from app/CMakeLists.txt.
if(NOT VELMORAN_WINDOWS)
    return()
endif()

set(CPACK_PACKAGE_NAME velmoran)
set(CPACK_PACKAGE_VERSION 1.00)
set(CPACK_PACKAGE_VENDOR "The VELMORAN developers")
set(CPACK_PACKAGE_CONTACT "The VELMORAN developers <velmoran-dev@velmoran.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://velmoran.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice battle simulator estimating both sides' losses")
# Lines stay under 80 columns; an empty line starts a new paragraph.
set(CPACK_PACKAGE_DESCRIPTION [[
In a dice battle the attacker and the defender each throw their dice. Both
sides' dice are ranked highest first and paired, and in each pair the lower
die costs its side a loss; a tie costs the attacker when the defender has
the advantage.

VELMORAN throws the dice of such a battle, from 1 to 32767 a side, 300000
times in a window and shows the losses of both sides and their ratios, with
95 % intervals and the exact values they tend to. On the command line it
runs one battle or a sweep over ranges of dice, repeatable by seed, and
prints an aligned table, CSV or JSON Lines.]])
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmoran)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not a game to play but a tool that works out chances by simulation: Debian's "math" section
# (numerical and mathematical software) fits it, as do the desktop entry's Science;Math menus.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, qt6-qpa-plugins, qt6-translations-l10n")

include(CPack)
