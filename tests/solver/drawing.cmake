# The section pictures: pixels of tiny fixtures, and screenshots of a region.
quorvane_test(solver_drawing_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorFillTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IsolineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArrowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LegendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OverlayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenshotTest.cpp
  LIBS quorvane_solver_render quorvane_solver_fixtures)
