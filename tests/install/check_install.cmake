# Installs the build into a staging folder, as `make install DESTDIR=...`
# does, and checks what arrives: the five files, the program stripped, the
# DOS program as built, the manual naming it under the prefix given, and an
# installed program that runs; then that `make uninstall`'s script removes
# every file the manifest names, a file added to the install later among
# them, and nothing beside them. Run with -D BUILD_DIR, SOURCE_DIR, STAGE
# and VERSION.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
set(PREFIX /opt/lukija)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${output}")
endif()

set(root ${STAGE}${PREFIX})
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
set(expected bin/fm-lukija etc/speech-dispatcher/modules/fm-lukija.conf lib/speech-dispatcher-modules/sd_fm-lukija
             share/fm-lukija/fm-lukija.exe share/man/man1/fm-lukija.1)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed: ${installed}; expected: ${expected}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${root}/share/fm-lukija/fm-lukija.exe
                        ${BUILD_DIR}/fm-lukija.exe RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "fm-lukija.exe is not the one built")
endif()

execute_process(COMMAND readelf -S ${root}/bin/fm-lukija OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(sections MATCHES "\\.(debug|symtab)")
    message(FATAL_ERROR "bin/fm-lukija is not stripped: ${sections}")
endif()

file(READ ${SOURCE_DIR}/doc/fm-lukija.1 page)
file(READ ${root}/share/man/man1/fm-lukija.1 installed_page)
string(REPLACE "/usr/local/share/fm-lukija/" "${PREFIX}/share/fm-lukija/" expected_page "${page}")
if(NOT installed_page STREQUAL expected_page OR installed_page STREQUAL page)
    message(FATAL_ERROR "the installed manual does not name ${PREFIX}/share/fm-lukija/fm-lukija.exe")
endif()

execute_process(COMMAND ${root}/bin/fm-lukija --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version STREQUAL "fm-lukija ${VERSION}\n")
    message(FATAL_ERROR "the installed program says '${version}', status ${status}")
endif()

# A file that another part of the build may install, and a user's own
# beside them.
file(READ ${BUILD_DIR}/install_manifest.txt manifest)
file(MAKE_DIRECTORY ${root}/lib/speech-dispatcher-modules)
file(WRITE ${root}/lib/speech-dispatcher-modules/sd_fm_lukija "")
file(WRITE ${STAGE}/manifest.txt "${manifest}\n${PREFIX}/lib/speech-dispatcher-modules/sd_fm_lukija\n")
file(WRITE ${root}/bin/own-script "")
execute_process(COMMAND ${CMAKE_COMMAND} -D MANIFEST=${STAGE}/manifest.txt -P ${SOURCE_DIR}/tools/uninstall.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(SORT left)
# The folders that others share stay, as share/man/man1 does.
set(expected bin bin/own-script etc etc/speech-dispatcher etc/speech-dispatcher/modules lib
             lib/speech-dispatcher-modules share share/man share/man/man1)
if(NOT status EQUAL 0 OR NOT left STREQUAL expected)
    message(FATAL_ERROR "uninstalled (status ${status}): ${output}; left: ${left}; expected: ${expected}")
endif()
file(REMOVE_RECURSE ${STAGE})
