# Every test carries one CTest label, so a subset runs on its own:
#   unit       GoogleTest binaries and the Python unit tests (`ctest -L unit`, the quick loop);
#   generated  committed generated code and data against what their generators give today;
#   gate       the quality gates over real inputs: accuracy, calibration, the fuzzer's smoke run.

# tolm_test(NAME <name> SOURCES <files...> LIBS <libs...>)
# Builds one GoogleTest executable and registers each of its tests with CTest, labelled unit.
function(tolm_test)
  if(NOT TOLM_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    TOLM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOLM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS unit)
endfunction()

# tolm_label(<label> <test>...): the label of tests registered with add_test.
function(tolm_label label)
  set_tests_properties(${ARGN} PROPERTIES LABELS ${label})
endfunction()
