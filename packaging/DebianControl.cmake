# The fields of debian/control, for CPack to make the same package as
# debhelper does from them.
#
#   debian_control_field(VARIABLE STANZA FIELD)
#
# sets VARIABLE to FIELD's value in the source stanza (STANZA "Source") or the
# binary package's ("Package"): its continuation lines joined by newlines,
# each without its first space; " ." is an empty line.
function(debian_control_field variable stanza field)
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control lines)
  set(in_stanza FALSE)
  set(in_field FALSE)
  set(value "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z-]+):[ \t]*(.*)$")
      set(name ${CMAKE_MATCH_1})
      set(rest "${CMAKE_MATCH_2}")
      if(name STREQUAL "Source" OR name STREQUAL "Package")
        set(in_stanza FALSE)
        if(name STREQUAL stanza)
          set(in_stanza TRUE)
        endif()
      endif()
      set(in_field FALSE)
      if(in_stanza AND name STREQUAL field)
        set(in_field TRUE)
        set(value "${rest}")
      endif()
    elseif(in_field AND line MATCHES "^[ \t](.*)$")
      set(continued "${CMAKE_MATCH_1}")
      if(continued STREQUAL ".")
        set(continued "")
      endif()
      string(APPEND value "\n${continued}")
    endif()
  endforeach()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()
