# The small generic dialogs.
quorvane_test(solver_dialogs_test QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SmallDialogsTest.cpp
  LIBS quorvane_solver_dialogs)
