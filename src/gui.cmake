# SPDX-License-Identifier: GPL-3.0-or-later
# The windows (enteros_gui) and the program (enteros).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

add_library(enteros_gui STATIC
  util/qt_platform.cpp
  workbench/prin.cpp)
target_include_directories(enteros_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(enteros_gui PUBLIC enteros_core Qt6::Widgets)
target_compile_definitions(enteros_gui PUBLIC QT_NO_CONTEXTLESS_CONNECT
  ENTEROS_AUTHOR="${ENTEROS_AUTHOR}" ENTEROS_EMAIL="${ENTEROS_EMAIL}")
target_compile_options(enteros_gui PRIVATE ${ENTEROS_WARNINGS})

add_executable(enteros workbench/main.cpp)
target_link_libraries(enteros PRIVATE enteros_gui)
install(TARGETS enteros RUNTIME DESTINATION bin)
