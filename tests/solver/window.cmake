# The main window's rules (no widget) and the main window itself.
quorvane_test(solver_control_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SolverParameterFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowRulesTest.cpp
  LIBS quorvane_solver_control)

quorvane_test(solver_window_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WindowFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowStartUpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowLoadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowRunTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowSettingsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowStatisticsTest.cpp
  LIBS quorvane_solver_window quorvane_solver_fixtures)
