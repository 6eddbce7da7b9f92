# The main window's file, view, key and help commands, driven offscreen.
quorvane_test(solver_window_commands_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WindowFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowCommandsFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExampleWindowTest.cpp
  LIBS quorvane_solver_window quorvane_solver_fixtures)

quorvane_test(solver_view_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ViewRulesTest.cpp
  LIBS quorvane_solver_control)
