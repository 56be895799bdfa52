# The built-in character sets and the board display fonts, made at build time
# from the board bitmap files in resources/charsets.

# Debian's own interpreter carries python3-fonttools; a python3 found earlier
# on PATH (pyenv, a virtual environment) may not.
find_program(HALVICK_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT HALVICK_PYTHON)
    find_program(HALVICK_PYTHON NAMES python3 REQUIRED)
endif()

set(HALVICK_CHARSET_SOURCES
    ${CMAKE_SOURCE_DIR}/resources/charsets/board-1.4.txt
    ${CMAKE_SOURCE_DIR}/resources/charsets/board-1.4-mn-kana.txt
    ${CMAKE_SOURCE_DIR}/resources/charsets/board-1.4-vi-kana.txt)
set(HALVICK_SET_DIR ${CMAKE_BINARY_DIR}/charsets)
set(HALVICK_CHARSET_CPP ${CMAKE_BINARY_DIR}/generated/builtincharsetsdata.cpp)
set(HALVICK_SET_NAMES ij14 ij12 ijmn12 ijvi12 ijpk ijpkmn latte quest)
list(TRANSFORM HALVICK_SET_NAMES PREPEND ${HALVICK_SET_DIR}/ OUTPUT_VARIABLE HALVICK_SET_FILES)
list(TRANSFORM HALVICK_SET_FILES APPEND .txt)

add_custom_command(
    OUTPUT ${HALVICK_CHARSET_CPP} ${HALVICK_SET_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${HALVICK_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make_charsets.py
            --source ${CMAKE_SOURCE_DIR}/resources/charsets
            --out ${HALVICK_SET_DIR} --cpp ${HALVICK_CHARSET_CPP}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_charsets.py ${HALVICK_CHARSET_SOURCES}
    COMMENT "Building the built-in character sets"
    VERBATIM)
target_sources(halvick_core PRIVATE ${HALVICK_CHARSET_CPP})

# The fonts go to a "Font" folder beside the program, where start-up looks.
set(HALVICK_FONT_DIR ${CMAKE_BINARY_DIR}/Font)
set(HALVICK_FONT_STAMP ${CMAKE_BINARY_DIR}/generated/fonts.stamp)
add_custom_command(
    OUTPUT ${HALVICK_FONT_STAMP}
    COMMAND ${HALVICK_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make_board_fonts.py
            --sets ${HALVICK_SET_DIR} --out ${HALVICK_FONT_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/charsets/LICENSE
            ${HALVICK_FONT_DIR}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E touch ${HALVICK_FONT_STAMP}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_board_fonts.py ${HALVICK_SET_FILES}
            ${CMAKE_SOURCE_DIR}/resources/charsets/LICENSE
    COMMENT "Building the board display fonts"
    VERBATIM)
add_custom_target(board_fonts ALL DEPENDS ${HALVICK_FONT_STAMP})

install(DIRECTORY ${HALVICK_FONT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/halvick/Font
        FILES_MATCHING PATTERN "*.ttf" PATTERN "LICENSE.txt")
install(FILES ${CMAKE_SOURCE_DIR}/resources/charsets/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/halvick RENAME LICENSE.charsets)
