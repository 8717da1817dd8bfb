# Run by CPack on the staged tree, before it is packed: the programs lose the
# compiler's notes of its own version (.comment, .note), as Debian's dh_strip
# takes them out; CPack's own strip keeps them.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*"
                   "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/libexec/tarvin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_TARVIN_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
