# Gathers the texts marked for translation (_, N_ and the layer's gettext) in
# the sources, the desktop entry and the metainfo into the template OUTPUT.
#   cmake -DSOURCE_DIR=<tree> -DOUTPUT=<file.pot> -DVERSION=<x.y> -P ExtractTexts.cmake
set(folders core cli launcher model calendar dialog app resources platform system access help search)
set(sources)
foreach(folder IN LISTS folders)
  file(GLOB found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
set(common --from-code=UTF-8 --package-name=Tarvin --package-version=${VERSION} --msgid-bugs-address=
           --sort-by-file --no-wrap -o ${OUTPUT})
# appendCount (core/SpanText.cpp) takes a count's singular and plural forms.
execute_process(COMMAND xgettext ${common} --language=C++ --qt --add-comments=Translators: -k_ -kN_ -kgettext -kappendCount:3,4
                        ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND xgettext ${common} --join-existing --language=Desktop resources/desktop/tarvin.desktop.in
                WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND xgettext ${common} --join-existing --its=/usr/share/gettext/its/metainfo.its
                        resources/desktop/tarvin.metainfo.xml.in
                WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
