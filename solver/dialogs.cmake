# The small generic dialogs (information, value, yes/no, about, text viewer).
add_library(quorvane_solver_dialogs STATIC ${CMAKE_CURRENT_LIST_DIR}/SmallDialogs.cpp)
target_link_libraries(quorvane_solver_dialogs PUBLIC quorvane_platform_qt)
