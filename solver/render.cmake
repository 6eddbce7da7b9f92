# The field section renderer: section extraction through the region facade,
# value ranges, the visualisation settings files, and the pictures: colour
# fill, isolines, arrows, cell-type map, legends and measuring overlays, drawn
# into QImage (QtGui).
add_library(quorvane_solver_render STATIC
  ${CMAKE_CURRENT_LIST_DIR}/GraphSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineWalk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModul.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModulSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModulDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModulIsolines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModulArrows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModulLegends.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicModulOverlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphMahager.cpp)
target_link_libraries(quorvane_solver_render PUBLIC quorvane_solver_region quorvane_common quorvane_platform_gui Qt6::Gui)
