# Installing the ordinary way (cmake --install build --prefix PREFIX) and the Debian package
# (cpack -G DEB in the build directory). The installer goes to lib/korvane/ rather than
# bin/: a program called "install" on the path would stand in for the system's own.
include(GNUInstallDirs)

install(TARGETS korvav3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET korvane_installer)
  install(PROGRAMS $<TARGET_FILE:korvane_installer>
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/korvane RENAME install)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/manual/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/help)
install(FILES ${PROJECT_SOURCE_DIR}/examples/DEFAULT.KTP
              ${PROJECT_SOURCE_DIR}/examples/project-plan.kv3
              ${PROJECT_SOURCE_DIR}/examples/all-styles.kv3
              ${PROJECT_SOURCE_DIR}/examples/multi-page.kv3
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/examples)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/korva.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME korvane.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvane-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME korvane.xml)

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR Korvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schedule charts for the Linux desktop")
set(CPACK_PACKAGE_CONTACT "Korvane maintainers <maintainers@korvane.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6, libqt6gui6, libqt6widgets6, libqt6printsupport6, libqt6svg6, shared-mime-info, desktop-file-utils")
include(CPack)
