# quillmoor_add_gtest(NAME SOURCES ... LIBS ... [TIMEOUT seconds]): one GoogleTest executable,
# its cases registered one by one in CTest so the summary names the case that failed, each
# labelled with the executable's name (the sanitizer runs of scripts/test.sh pick cases by
# label). TIMEOUT sets each case's own limit in place of the run's default.
find_package(GTest REQUIRED)
include(GoogleTest)

# Qt insists on a private runtime folder; tests get their own so a warning about it
# never trips the tests that make QML warnings fatal.
set(QUILLMOOR_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${QUILLMOOR_TEST_RUNTIME_DIR}")
file(CHMOD "${QUILLMOOR_TEST_RUNTIME_DIR}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(quillmoor_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  set(limit "")
  if(ARG_TIMEOUT)
    set(limit TIMEOUT ${ARG_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ${limit} LABELS ${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${QUILLMOOR_TEST_RUNTIME_DIR}")
endfunction()
