# Region fixtures shared by the solver tests and benchmarks: a region class
# that opens its state for checking and a calculation-file writer.
include_guard(GLOBAL)
add_library(quorvane_solver_fixtures STATIC ${CMAKE_CURRENT_LIST_DIR}/RegionTestSupport.cpp)
target_link_libraries(quorvane_solver_fixtures PUBLIC quorvane_solver_region)
