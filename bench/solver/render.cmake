# The section renderer; its regions come from the region tests' file writer.
quorvane_bench(bench_solver_render ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp ${CMAKE_CURRENT_LIST_DIR}/DrawBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/solver/RegionTestSupport.cpp LIBS quorvane_solver_render)
target_include_directories(bench_solver_render PRIVATE ${PROJECT_SOURCE_DIR}/tests/solver)
