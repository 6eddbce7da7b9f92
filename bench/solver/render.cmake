# The section renderer; its regions come from the region fixtures' file writer.
include(${PROJECT_SOURCE_DIR}/tests/solver/fixtures.cmake)
quorvane_bench(bench_solver_render ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp ${CMAKE_CURRENT_LIST_DIR}/DrawBench.cpp
  LIBS quorvane_solver_render quorvane_solver_fixtures)
