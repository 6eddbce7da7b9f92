# quorvane_test(<name> SOURCES <files...> LIBS <targets...> [QT])
# A GoogleTest executable whose cases ctest runs one by one. QT gives it the
# offscreen QApplication main; otherwise GTest's own main is used.
function(quorvane_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE quorvane_test_support_qt ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE quorvane_test_support GTest::gtest_main ${T_LIBS})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QUORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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
