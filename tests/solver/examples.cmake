# The bundled example regions: files, loading and (with the time step) the
# flows their names promise.
quorvane_test(solver_examples_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExampleRegionsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ExampleFlowsTest.cpp
  LIBS quorvane_solver_examples quorvane_solver_region)
