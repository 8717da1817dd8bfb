# Brings each language's catalog up to the template, keeping its translations.
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap --sort-by-file
                          ${PO_DIR}/${language}.po ${POT}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
