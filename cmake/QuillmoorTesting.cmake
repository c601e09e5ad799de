# quillmoor_add_gtest(NAME SOURCES ... LIBS ...): one GoogleTest executable, its cases
# registered one by one in CTest so the summary names the case that failed.
find_package(GTest REQUIRED)
include(GoogleTest)

function(quillmoor_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
