# The page, a project of its own (src/platform/web/CMakeLists.txt), since it
# needs emscripten's compiler: configured through emcmake into build/web-build
# and built with every build, its files in build/web, so that a change to the
# page is in the next `cmake --build` and the browser tests see it.
# emscripten's optimizer loads acorn from NODE_PATH, where Debian puts it.
# Without emscripten (tools/install-deps web installs it) the host build goes
# on without the page and its tests.
find_program(EMCMAKE emcmake)
if(NOT EMCMAKE)
    message(STATUS "emscripten not found: the page and its browser tests are left out (tools/install-deps web)")
    return()
endif()
include(ExternalProject)
set(WEB_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# Under make, a recursive make that shares the build's job slots.
if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(WEB_BUILD $(MAKE))
else()
    set(WEB_BUILD ${CMAKE_COMMAND} --build <BINARY_DIR>)
endif()
ExternalProject_Add(web_page
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/web-build
    CONFIGURE_COMMAND ${WEB_ENV} ${EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                      -DCMAKE_BUILD_TYPE=Release -DWEB_OUTPUT=${CMAKE_BINARY_DIR}/web
                      -DFM_LUKIJA_WERROR=${FM_LUKIJA_WERROR} -DFM_LUKIJA_VERSION=${PROJECT_VERSION}
    BUILD_COMMAND ${WEB_ENV} ${WEB_BUILD}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
