# SPDX-FileCopyrightText: 2026 Enteros developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows (enteros_gui) and the program (enteros).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

set(ENTEROS_APP_ID "io.github.enteros.Enteros" CACHE STRING "Reverse-DNS id of the desktop entry")

add_library(enteros_gui STATIC
  util/qt_platform.cpp util/qt_platform.h
  workbench/widgets.cpp workbench/widgets.h
  workbench/prin_form.cpp workbench/prin_form.h
  workbench/serie.cpp workbench/serie.h
  workbench/prin.cpp workbench/prin.h
  workbench/panel.cpp workbench/oppanel.cpp workbench/report.cpp
  workbench/app.cpp workbench/app.h
  tools/toolsmenu.cpp tools/toolsmenu.h
  tools/edtools.cpp tools/edtools.h
  about/sobre.cpp about/sobre.h
  resources/resources.qrc)
target_include_directories(enteros_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(enteros_gui PUBLIC enteros_core Qt6::Widgets)
target_compile_definitions(enteros_gui PUBLIC QT_NO_CONTEXTLESS_CONNECT
  ENTEROS_AUTHOR="${ENTEROS_AUTHOR}" ENTEROS_EMAIL="${ENTEROS_EMAIL}"
  ENTEROS_APP_ID="${ENTEROS_APP_ID}" ENTEROS_VERSION="${PROJECT_VERSION}")
target_compile_options(enteros_gui PRIVATE ${ENTEROS_WARNINGS})

add_executable(enteros workbench/main.cpp)
target_link_libraries(enteros PRIVATE enteros_gui)
target_compile_options(enteros PRIVATE ${ENTEROS_WARNINGS})

# Desktop integration: the entry, the AppStream metainfo and the icons, named by the app id.
include(GNUInstallDirs)
configure_file(resources/enteros.desktop.in ${PROJECT_BINARY_DIR}/${ENTEROS_APP_ID}.desktop @ONLY)
configure_file(resources/enteros.metainfo.xml.in ${PROJECT_BINARY_DIR}/${ENTEROS_APP_ID}.metainfo.xml @ONLY)
install(TARGETS enteros RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/${ENTEROS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${ENTEROS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES resources/icons/enteros-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ENTEROS_APP_ID}.png)
endforeach()
install(FILES resources/icons/enteros.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ENTEROS_APP_ID}.svg)
