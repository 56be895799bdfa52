# Installs the built program into a new folder and checks that everything a
# desktop needs is there, with a desktop entry that desktop-file-validate
# accepts. Run with -DBUILD_DIR=<build folder> -DPREFIX=<empty folder>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

foreach(expected
        bin/halvick
        share/applications/halvick.desktop
        share/icons/hicolor/128x128/apps/halvick.png
        share/icons/hicolor/16x16/apps/halvick.png
        share/halvick/Resources/brolmicon128.png
        share/halvick/Font/LICENSE.txt
        share/doc/halvick/LICENSE.charsets)
    if(NOT EXISTS ${PREFIX}/${expected})
        message(FATAL_ERROR "not installed: ${expected}")
    endif()
endforeach()
file(GLOB fonts ${PREFIX}/share/halvick/Font/*.ttf)
if(NOT fonts)
    message(FATAL_ERROR "no board font installed")
endif()

find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
    message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/halvick.desktop
                RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "the desktop entry is not valid: ${said}")
endif()
file(REMOVE_RECURSE ${PREFIX})
