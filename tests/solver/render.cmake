# The section renderer's tests; regions come from the region tests' file writer.
quorvane_test(solver_render_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GraphSettingsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicModulTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueRangeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SectionExtractionTest.cpp
  LIBS quorvane_solver_render quorvane_solver_fixtures)
include(${CMAKE_CURRENT_LIST_DIR}/drawing.cmake)
