# Installs the build into a staging folder, as `make install DESTDIR=...`
# does, and checks what arrives: the three files, each as built, and an
# installed program that runs. Run with -D BUILD_DIR, SOURCE_DIR, STAGE and
# VERSION.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
set(PREFIX /usr/local)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${output}")
endif()

set(root ${STAGE}${PREFIX})
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
set(expected bin/fm-lukija share/fm-lukija/fm-lukija.com share/man/man1/fm-lukija.1)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed: ${installed}; expected: ${expected}")
endif()
foreach(pair "bin/fm-lukija=${BUILD_DIR}/fm-lukija" "share/fm-lukija/fm-lukija.com=${BUILD_DIR}/fm-lukija.com"
             "share/man/man1/fm-lukija.1=${SOURCE_DIR}/doc/fm-lukija.1")
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 file)
    list(GET pair 1 built)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${root}/${file} ${built} RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "${file} is not the one built, ${built}")
    endif()
endforeach()

execute_process(COMMAND ${root}/bin/fm-lukija --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version STREQUAL "fm-lukija ${VERSION}\n")
    message(FATAL_ERROR "the installed program says '${version}', status ${status}")
endif()
file(REMOVE_RECURSE ${STAGE})
