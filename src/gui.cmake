# SPDX-FileCopyrightText: 2026 Enteros developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The GUI kit, the windows and the program.
find_package(Qt6 REQUIRED COMPONENTS Widgets LinguistTools)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

set(ENTEROS_APP_ID "io.github.enteros.Enteros" CACHE STRING "Reverse-DNS id of the desktop entry")

enteros_layer(enteros_guikit QT FOLDERS util guikit LINKS enteros_util Qt6::Widgets SOURCES
  guikit/fitting.cpp guikit/fitting.h guikit/form.cpp guikit/form.h guikit/guard.h guikit/language.cpp guikit/language.h
  guikit/paste.cpp guikit/paste.h guikit/placement.cpp guikit/placement.h guikit/platform.cpp
  guikit/platform.h guikit/saving.cpp guikit/saving.h guikit/speech.cpp guikit/speech.h guikit/strings.h
  guikit/widgets.cpp guikit/widgets.h)
target_compile_definitions(enteros_guikit PUBLIC QT_NO_CONTEXTLESS_CONNECT)

# The texts in Catalan and English: Qt Linguist catalogues kept in translations/, built into the
# program. Every text is written in Spanish in the code; lupdate finds the core's by util::Tr.
# scripts/translations updates the catalogues from the code and checks that none is left behind.
file(GLOB_RECURSE ENTEROS_TRANSLATED_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
qt_add_translations(enteros_guikit TS_FILES translations/enteros_ca.ts translations/enteros_en.ts
  SOURCES ${ENTEROS_TRANSLATED_SOURCES} LUPDATE_OPTIONS -tr-function-alias translate+=Tr -locations none)

enteros_layer(enteros_about_window QT FOLDERS util about guikit LINKS enteros_guikit enteros_texts SOURCES
  about/sobre.cpp about/sobre.h about/sobre_form.cpp about/sobre_form.h)
target_compile_definitions(enteros_about_window PRIVATE ENTEROS_AUTHOR="${ENTEROS_AUTHOR}"
                           ENTEROS_EMAIL="${ENTEROS_EMAIL}")

enteros_layer(enteros_tools_windows QT FOLDERS util about tools guikit LINKS enteros_guikit enteros_toollist
  enteros_texts
  SOURCES tools/edtools.cpp tools/edtools.h tools/edtools_form.cpp tools/edtools_form.h
  tools/toolsmenu.cpp tools/toolsmenu.h)

enteros_layer(enteros_learn_windows QT FOLDERS util learn guikit LINKS enteros_guikit enteros_learn SOURCES
  ${ENTEROS_LEARN_WINDOWS_SOURCES})

# The manual and its window: the pages, in help/<language>/*.md, are built in as resources.
enteros_layer(enteros_help_window QT FOLDERS util guikit help LINKS enteros_guikit SOURCES
  help/context_help.cpp help/context_help.h help/help_form.cpp help/help_form.h help/help_window.cpp
  help/help_window.h help/manual.cpp help/manual.h)
file(GLOB ENTEROS_MANUAL_PAGES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS help/*/*.md)
qt_add_resources(enteros_help_window help_manual PREFIX /help BASE help FILES ${ENTEROS_MANUAL_PAGES})

enteros_layer(enteros_workbench QT FOLDERS util numbers calc learn about tools guikit help workbench
  LINKS enteros_calc enteros_series enteros_toollist enteros_texts enteros_learn enteros_guikit enteros_about_window
  enteros_tools_windows enteros_learn_windows enteros_help_window SOURCES
  workbench/app.cpp workbench/app.h workbench/evaluation.cpp workbench/evaluation.h
  workbench/faults.cpp workbench/faults.h workbench/lesson_keeper.cpp workbench/lesson_keeper.h workbench/panel_host.h
  workbench/prin.cpp workbench/prin.h workbench/prin_form.cpp workbench/prin_form.h
  workbench/prin_lesson.cpp workbench/prin_numpanel.cpp workbench/prin_numpanel.h workbench/prin_oppanel.cpp workbench/prin_report.cpp
  workbench/prin_series.cpp workbench/prin_series.h workbench/windows.cpp workbench/windows.h
  resources/resources.qrc)

enteros_layer(enteros QT PROGRAM FOLDERS util numbers calc learn tools guikit workbench LINKS enteros_workbench SOURCES
  workbench/main.cpp)
target_compile_definitions(enteros PRIVATE ENTEROS_APP_ID="${ENTEROS_APP_ID}" ENTEROS_VERSION="${PROJECT_VERSION}")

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

# The manual page and the package's documents: the copyright in Debian's machine-readable form
# and the changelog (a Debian changelog, named changelog.gz as for a native package). The man
# page and the changelog are compressed as Debian wants them, with gzip -9n: no name, no time
# stamp, the same bytes on every build.
find_program(ENTEROS_GZIP gzip REQUIRED)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/resources/changelog.in newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^enteros \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "src/resources/changelog.in: the newest entry is not version ${PROJECT_VERSION}")
endif()
configure_file(resources/enteros.1.in ${PROJECT_BINARY_DIR}/enteros.1 @ONLY)
configure_file(resources/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
configure_file(resources/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
set(compressed)
foreach(doc enteros.1 changelog)
  # gzip -k gives the copy the time of its source; the touch makes it newer for the build tool.
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${doc}.gz
                     COMMAND ${ENTEROS_GZIP} -9nkf ${doc}
                     COMMAND ${CMAKE_COMMAND} -E touch ${doc}.gz
                     DEPENDS ${PROJECT_BINARY_DIR}/${doc} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} VERBATIM)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/${doc}.gz)
endforeach()
add_custom_target(enteros_docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/enteros.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
