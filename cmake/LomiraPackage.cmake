# The Debian package: the programs go to /usr/bin, the desktop entry and the
# icon to /usr/share. Help pages, database schema and document templates are
# compiled into the programs. The program folder is read-only once installed,
# so the programs keep their writable data under the user's XDG data home.
include(GNUInstallDirs)

# The desktop entry starts the program through its launcher, which makes the user's
# default database on the first start.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/lomira-cs DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lomira-cs.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lomira-cs.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lomira-cs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lomira-cs)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lomira developers <lomira@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Calibration curves and control cards for analytical laboratories")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop program (Polish interface) for calibration curves, control cards and\
 their reports, with lomira-cli for the same computations on the command line\
 and lomira-makedb to make a new database file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries (Qt 6, the Firebird client, OpenSSL) are found by
# dpkg-shlibdeps; what is loaded at run time is named here: the embedded
# Firebird engine and Qt's Firebird driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, firebird3.0-common, libqt6sql6-ibase")
# Help pages open in the desktop's web browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, firebird3.0-utils")
set(CPACK_STRIP_FILES ON)

include(CPack)
