# The solver's main window. The rules that need no widget (settings files,
# limits, auto-save names, zoom) are a Qt-free library of their own.
add_library(quorvane_solver_control STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SolverParameterFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowRules.cpp)
target_link_libraries(quorvane_solver_control PUBLIC quorvane_platform)

add_library(quorvane_solver_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SolverMainWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolverWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolverIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit1Run.cpp)
target_link_libraries(quorvane_solver_window PUBLIC
  quorvane_solver_control quorvane_solver_render quorvane_solver_region quorvane_platform_qt)

quorvane_program(corvista-gas ${CMAKE_CURRENT_LIST_DIR}/main.cpp LIBS quorvane_solver_window)
