# Heat region fixtures shared by the heat tests and the fuzz targets: a
# region class that opens its state and a writer of heat region files.
include_guard(GLOBAL)
add_library(quorvane_solver_heat_fixtures STATIC ${CMAKE_CURRENT_LIST_DIR}/HeatTestSupport.cpp)
target_link_libraries(quorvane_solver_heat_fixtures PUBLIC quorvane_solver_heat_region quorvane_solver_heat_examples)
