# Fixtures shared by the editor's file tests and fuzz targets.
include_guard(GLOBAL)
add_library(quorvane_editor_files_fixtures STATIC ${CMAKE_CURRENT_LIST_DIR}/EditorFilesFixtures.cpp)
target_link_libraries(quorvane_editor_files_fixtures PUBLIC quorvane_editor_files)
