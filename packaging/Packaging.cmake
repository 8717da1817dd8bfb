# A Debian package of the installed tree: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME "tarvin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "date calculator: days between two dates, a date plus or minus days")
set(CPACK_PACKAGE_DESCRIPTION "Tarvin shows two month calendars side by side. Pick a day in each and read the
number of days between them, or start from one calendar, add or subtract a
number of days and see the resulting date in the other.")
set(CPACK_PACKAGE_CONTACT "Tarvin developers <maintainers@tarvin.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first Debian revision of the release: tarvin_1.0-1_amd64.deb.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvin.org/")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries the program links, as dpkg-shlibdeps finds them, and the
# metric-compatible faces that the dialog's fonts are asked for by.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libical is loaded only when a calendar is read, so the shared-library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libical3")
# Qt's Wayland platform, for sessions with Wayland and no X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The licence goes with every install; Debian's changelog only into the
# package (the component "debian", which a plain install leaves out).
set(TARVIN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tarvin)
install(FILES packaging/debian/copyright DESTINATION ${TARVIN_DOCDIR})
set(debian_changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${debian_changelog}
  DEPENDS packaging/debian/changelog)
add_custom_target(tarvin_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${debian_changelog} DESTINATION ${TARVIN_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tarvin COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_TARVIN_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/StripLikeDebian.cmake")

# Only the program's own files: no tests, benchmarks or tools.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
                                 "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
include(CPack)
