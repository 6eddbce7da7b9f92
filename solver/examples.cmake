# The example regions of the start screen, described in code, and the tool
# that writes them into examples/ (scripts/make-example-regions).
add_library(quorvane_solver_examples STATIC ${CMAKE_CURRENT_LIST_DIR}/ExampleRegions.cpp)
target_link_libraries(quorvane_solver_examples PUBLIC quorvane_platform)

add_executable(make-example-regions ${CMAKE_CURRENT_LIST_DIR}/tools/MakeExampleRegions.cpp)
target_link_libraries(make-example-regions PRIVATE quorvane_solver_examples)
set_target_properties(make-example-regions PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
