# The main window's file, view, key and help commands, and the small
# dialogs they show.
target_sources(quorvane_solver_control PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ViewRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolverHelp.cpp)
target_sources(quorvane_solver_window PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Unit1Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit1View.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit1Keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldDialogs.cpp)
target_link_libraries(quorvane_solver_window PUBLIC quorvane_solver_dialogs)
