# Debian's hardening flags, as dpkg-buildflags gives them for a package
# (fortified functions, the stack protector, read-only relocations bound at
# start): every program built here has them, so that the package built from
# this tree does. The build type keeps its own optimisation and debug flags;
# the sanitizers bring checks of their own, and fortified functions need the
# optimiser, so neither a sanitizer build nor a Debug one takes them.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT TARVIN_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    set(TARVIN_${kind} "${flags}")
  endforeach()
  set(TARVIN_HARDENED ON)
  message(STATUS "Hardening flags of dpkg-buildflags: ${TARVIN_CPPFLAGS} ${TARVIN_CXXFLAGS} ${TARVIN_LDFLAGS}")
endif()
