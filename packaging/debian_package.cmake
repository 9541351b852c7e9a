# The Debian package: cpack -G DEB in a Release build folder. Its
# dependencies are found from the programs (dpkg-shlibdeps), with the fonts
# the windows ask for (ui/fonts.cpp) and Qt's Russian texts for the folder
# dialog.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The rpg-content-tools developers")
set(CPACK_PACKAGE_CONTACT "rpg-content-tools developers <developers@rpg-content-tools.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "content tools for a 2D role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Small desktop programs with which the designers of a 2D role-playing game
author its content files: items, loot tables, monsters, quests, the terrain
and decorations of its 30 x 30 maps, monster spawn points, and a calculator
of combat statistics. Each program is one window with a Russian interface;
the programs meet only through plain Windows-1251 text files in the content
folder. A sample game's content is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
