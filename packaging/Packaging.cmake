# A Debian package of the installed tree: `cpack -G DEB` in the build folder.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
  # The original tarball of the source package (tools/make_orig_tarball.sh)
  # comes with its Debian tarball, which holds the licence file as well.
  message(STATUS "No debian/ in the tree: no Debian package, no licence file installed")
  return()
endif()
include(packaging/DebianControl.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS debian/control)
set(CPACK_PACKAGE_NAME "tarvin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The fields that debhelper takes from debian/control, from there.
debian_control_field(description Package Description)
string(FIND "${description}" "\n" end_of_summary)
string(SUBSTRING "${description}" 0 ${end_of_summary} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR start_of_text "${end_of_summary} + 1")
string(SUBSTRING "${description}" ${start_of_text} -1 CPACK_PACKAGE_DESCRIPTION)
debian_control_field(CPACK_PACKAGE_CONTACT Source Maintainer)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision is the newest entry's of debian/changelog, which the
# source package builds from too: tarvin_1.0-2_amd64.deb.
file(STRINGS debian/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^tarvin \\(([^-]+)-([0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog starts with no version of tarvin: ${newest_entry}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's newest entry is of version ${CMAKE_MATCH_1}, the project's ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
debian_control_field(CPACK_DEBIAN_PACKAGE_HOMEPAGE Source Homepage)
debian_control_field(CPACK_DEBIAN_PACKAGE_SECTION Source Section)
debian_control_field(CPACK_DEBIAN_PACKAGE_PRIORITY Source Priority)
# The libraries the program links, as dpkg-shlibdeps finds them (debhelper's
# ${shlibs:Depends}), and the packages that debian/control names itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
debian_control_field(depends Package Depends)
string(REGEX REPLACE "\\$\\{[^}]*\\},?[ \n]*" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
debian_control_field(CPACK_DEBIAN_PACKAGE_RECOMMENDS Package Recommends)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The maintainer script of the source package, without the place where
# debhelper puts its own parts (it has none for this package).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS debian/changelog debian/tarvin.postrm)
file(READ debian/tarvin.postrm postrm)
string(REPLACE "#DEBHELPER#\n\n" "" postrm "${postrm}")
file(WRITE ${CMAKE_BINARY_DIR}/debian-control/postrm "${postrm}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian-control/postrm)

# The licence goes with every install; Debian's changelog only into the
# package (the component "debian", which a plain install leaves out).
set(TARVIN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tarvin)
install(FILES debian/copyright DESTINATION ${TARVIN_DOCDIR})
set(debian_changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/debian/changelog > ${debian_changelog}
  DEPENDS debian/changelog)
add_custom_target(tarvin_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${debian_changelog} DESTINATION ${TARVIN_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_TARVIN_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/StripLikeDebian.cmake")

# Only the program's own files: no tests, benchmarks or tools.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
                                 "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
include(CPack)
