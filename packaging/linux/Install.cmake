# Installation in the freedesktop layout, and the Debian package of the game:
#   cmake --install BUILD [--prefix P]     P/bin/tobrisen, P/share/tobrisen/assets/, the menu entry,
#                                          the icons, the AppStream metadata, the manual page and
#                                          the copyright file
#   cpack --config BUILD/CPackConfig.cmake      (a tobrisen_VERSION-1_ARCH.deb, see DebianLayout.cmake)
# The installed game finds its assets relative to itself, in ../share/tobrisen/assets
# (tools/AssetFolder.h), so an installed prefix can be moved.
include(GNUInstallDirs)
install(TARGETS tobrisen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tobrisen/assets)
install(FILES packaging/linux/tobrisen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/tobrisen.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME example.tobrisen.tobrisen.metainfo.xml)
install(DIRECTORY packaging/linux/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/linux/tobrisen.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/linux/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tobrisen)
set(CPACK_PACKAGE_VENDOR "Tobrisen developers")
set(CPACK_PACKAGE_CONTACT "Tobrisen developers <games@tobrisen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in a village of drum makers")
# The lines of the long description, as they stand in the package (at most 80 characters).
set(CPACK_PACKAGE_DESCRIPTION "Walk between the drawn places of the village of Tobrisen, tap objects to
collect them, drag them onto things, look at them closely, solve dial, swap
and sequence puzzles, and open the great gate. The faster you escape, the
higher your score.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOBRISEN_DEVELOPER_URL}")
# The library packages it needs, read from the binary by dpkg-shlibdeps (dpkg-dev), and the
# font, which the package takes from Debian's font package instead of shipping its own copy.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
# Debian's layout, made in the staging tree before the package is built.
set(CPACK_TOBRISEN_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/DebianLayout.cmake)
include(CPack)

# The test package.deb builds the package and checks what it holds (packaging/linux/check-deb.sh);
# it runs lintian on it where lintian is installed. install.moved-prefix installs into a scratch
# prefix, moves it and plays from there (packaging/linux/check-install.sh).
find_program(TOB_DPKG_DEB dpkg-deb)
find_program(TOB_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TOBRISEN_TESTS AND NOT TOBRISEN_SANITIZE AND TOB_DPKG_DEB AND TOB_DPKG_SHLIBDEPS)
  add_test(NAME package.deb COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/check-deb.sh ${CMAKE_BINARY_DIR})
endif()
if(TOBRISEN_TESTS AND NOT TOBRISEN_SANITIZE)
  add_test(NAME install.moved-prefix COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/check-install.sh ${CMAKE_BINARY_DIR})
endif()
