# tolm_test(NAME <name> SOURCES <files...> LIBS <libs...>)
# Builds one GoogleTest executable and registers each of its tests with CTest.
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
    DISCOVERY_TIMEOUT 120)
endfunction()
