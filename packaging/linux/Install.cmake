# Installation in the freedesktop layout, and the Debian package of the game:
#   cmake --install BUILD [--prefix P]     P/bin/tobrisen, P/share/tobrisen/assets/, the menu entry
#                                          and the icon
#   cpack --config BUILD/CPackConfig.cmake -G DEB      (a tobrisen_VERSION_ARCH.deb)
# The installed game finds its assets beside itself, in ../share/tobrisen/assets (tools/main.cpp).
include(GNUInstallDirs)
install(TARGETS tobrisen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tobrisen/assets)
install(FILES packaging/linux/tobrisen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/tobrisen.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tobrisen)
set(CPACK_PACKAGE_VENDOR "Tobrisen Games")
set(CPACK_PACKAGE_CONTACT "Tobrisen Games <games@tobrisen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in a village of drum makers")
set(CPACK_PACKAGE_DESCRIPTION "Walk between the drawn places of the village of Tobrisen, tap objects to collect them, \
drag them onto things, look at them closely, solve dial, swap and sequence puzzles, and open the great gate. \
The faster you escape, the higher your score.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The library packages it needs, read from the binary by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The test package.deb builds the package and checks what it holds (packaging/linux/check-deb.sh).
find_program(TOB_DPKG_DEB dpkg-deb)
find_program(TOB_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TOBRISEN_TESTS AND NOT TOBRISEN_SANITIZE AND TOB_DPKG_DEB AND TOB_DPKG_SHLIBDEPS)
  add_test(NAME package.deb COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/check-deb.sh ${CMAKE_BINARY_DIR})
endif()
