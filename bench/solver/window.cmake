# The main window's run loop; the benchmark starts its own offscreen
# application, so it has a main of its own.
include(${PROJECT_SOURCE_DIR}/tests/solver/fixtures.cmake)
add_executable(bench_solver_window ${CMAKE_CURRENT_LIST_DIR}/WindowBench.cpp)
target_link_libraries(bench_solver_window PRIVATE benchmark::benchmark quorvane_solver_window quorvane_solver_fixtures)
