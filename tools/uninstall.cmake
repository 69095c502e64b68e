# Removes what `cmake --install` put, as its manifest lists it, whatever
# the install holds; the manifest's paths are without DESTDIR, which is put
# before each as it was at the install. The program's own folder goes too,
# once empty. Run with -D MANIFEST.
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "${MANIFEST} is missing: nothing was installed from this tree")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
    set(path "$ENV{DESTDIR}${file}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing: ${path}")
        file(REMOVE "${path}")
        if(EXISTS "${path}" OR IS_SYMLINK "${path}")
            message(FATAL_ERROR "cannot remove ${path}")
        endif()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    get_filename_component(folder_name "${folder}" NAME)
    file(GLOB left "${folder}/*")
    if(folder_name STREQUAL "fm-lukija" AND IS_DIRECTORY "${folder}" AND NOT left)
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()
