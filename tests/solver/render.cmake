quorvane_test(solver_render_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GraphSettingsTest.cpp
  LIBS quorvane_solver_render)
