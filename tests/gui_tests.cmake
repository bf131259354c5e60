# SPDX-FileCopyrightText: 2026 Enteros developers
# SPDX-License-Identifier: GPL-3.0-or-later
# GUI tests drive the real windows under the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(enteros_gui_tests
  support/gui_main.cpp
  workbench/layout_test.cpp workbench/series_test.cpp workbench/panel_test.cpp
  workbench/oppanel_test.cpp workbench/report_test.cpp
  guikit/placement_test.cpp guikit/file_dialog_test.cpp guikit/opener_test.cpp guikit/notice_box_test.cpp
  guikit/saving_test.cpp
  tools/toolsgui_test.cpp tools/tools_soak_test.cpp about/sobre_test.cpp
  workbench/soak_test.cpp workbench/windows_test.cpp
  learn/windows/procedure_window_test.cpp learn/windows/practice_window_test.cpp learn/windows/paper_test.cpp
  learn/windows/small_screen_test.cpp workbench/language_test.cpp help/help_test.cpp
  workbench/recover_test.cpp workbench/paste_test.cpp)
target_include_directories(enteros_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(enteros_gui_tests PRIVATE enteros_workbench enteros_core Qt6::Test GTest::gtest)
target_compile_options(enteros_gui_tests PRIVATE ${ENTEROS_WARNINGS})
# A screen of 1280 × 800, as in many classrooms.
set(ENTEROS_TEST_PLATFORM "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/support/offscreen.json")
target_compile_definitions(enteros_gui_tests PRIVATE ENTEROS_TEST_PLATFORM="${ENTEROS_TEST_PLATFORM}")
gtest_discover_tests(enteros_gui_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ENTEROS_TEST_PLATFORM};LC_ALL=C.UTF-8")
# The same program on a classroom projector's screen of 1024 × 768, for the tests made for it.
set(ENTEROS_SMALL_PLATFORM "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/support/offscreen-1024.json")
add_test(NAME SmallScreen COMMAND enteros_gui_tests --gtest_filter=SmallScreen.*)
set_tests_properties(SmallScreen PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ENTEROS_SMALL_PLATFORM};LC_ALL=C.UTF-8")
