# What `cmake --install` puts beside the program, and the Debian package that CPack builds from it.
include(GNUInstallDirs)

# The desktop entry, the AppStream metainfo and the launchable in it share this reverse-DNS id; the
# icon keeps the program's own name.
set(TAMRIX_APP_ID org.tamrix.Tamrix)
set(TAMRIX_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(TAMRIX_ICON_SIZES 16 32 48 64 128 256)

# AppStream accepts only a web address for a screenshot, so the metainfo names the place where the
# docs/ folder (with main-window.png) is published.
set(TAMRIX_DOCS_URL "https://tamrix.example/docs"
    CACHE STRING "Web address of the published docs/ folder, for the metainfo's screenshot")
set(TAMRIX_METAINFO ${PROJECT_BINARY_DIR}/data/${TAMRIX_APP_ID}.metainfo.xml)
configure_file(${TAMRIX_DATA_DIR}/${TAMRIX_APP_ID}.metainfo.xml.in ${TAMRIX_METAINFO} @ONLY)

install(FILES ${TAMRIX_DATA_DIR}/${TAMRIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAMRIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TAMRIX_ICON_SIZES)
  install(FILES ${TAMRIX_DATA_DIR}/icons/tamrix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tamrix.png)
endforeach()
install(FILES ${TAMRIX_DATA_DIR}/icons/tamrix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamrix)
set(CPACK_PACKAGE_VENDOR "The Tamrix developers")
set(CPACK_PACKAGE_CONTACT "The Tamrix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve and check secondary-school algebra equations")
set(CPACK_PACKAGE_DESCRIPTION
    "Tamrix solves linear, quadratic and incomplete cubic equations and systems of two or three \
linear equations in one window, and checks the roots by putting them back into the equation. The \
interface is in Simplified Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binary itself (dpkg-shlibdeps). No library dependency brings in the
# fonts that the window's font fallbacks name for 宋体 (Noto Serif CJK SC with Liberation Serif for
# Latin, AR PL UMing) and 隶书 (AR PL UKai), nor Qt's Chinese translation of its own texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, fonts-liberation2, fonts-arphic-uming, fonts-arphic-ukai, qt6-translations-l10n")
include(CPack)
