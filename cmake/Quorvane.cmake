# quorvane_test(<name> SOURCES <files...> LIBS <targets...> [QT] [SCREENS <WxH...>])
# A GoogleTest executable whose cases ctest runs one by one. QT gives it the
# offscreen QApplication main; otherwise GTest's own main is used.
function(quorvane_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE quorvane_test_support_qt ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE quorvane_test_support GTest::gtest_main ${T_LIBS})
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QUORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT T_SCREENS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  # Tests of where windows open run once on each screen size of the list
  # (WIDTHxHEIGHT, read by testsupport::TOffscreenScreen), named after it.
  # The discovered tests take one value of a property: the screen is the
  # one they need (the offscreen platform is what their main and the
  # screen choose anyway).
  foreach(screen IN LISTS T_SCREENS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_SUFFIX "@${screen}"
      PROPERTIES ENVIRONMENT "QUORVANE_TEST_SCREEN=${screen}")
  endforeach()
endfunction()

# quorvane_bench(<name> <sources...> LIBS <targets...>)
# It runs in a temporary working folder of its own, never in the source tree.
function(quorvane_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE quorvane_bench_folder benchmark::benchmark_main ${B_LIBS})
endfunction()

# quorvane_program(<deliverable name> <sources...> LIBS <targets...>)
# One of the suite's programs; scripts/run finds it by this name.
function(quorvane_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_executable(${name} ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY QUORVANE_PROGRAMS ${name})
endfunction()
