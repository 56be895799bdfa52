# What a Linux desktop needs to list Halvick among its applications: the
# entry and the program's icon, installed with the program, its fonts,
# pictures and licences.
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/halvick.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HALVICK_RESOURCE_DIR}/brolmicon128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME halvick.png)
install(FILES ${HALVICK_RESOURCE_DIR}/brolmicon16.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps RENAME halvick.png)
