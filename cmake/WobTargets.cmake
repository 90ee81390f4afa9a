# Small helpers so every module declares its targets the same way.

# wob_library(<name> SOURCES ... [DEPS ...])
# A static library of ours, warnings on, headers found from the repository root.
function(wob_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC wob_options ${A_DEPS})
endfunction()

# wob_test(<name> SOURCES ... [DEPS ...])
# A GoogleTest executable whose tests CTest runs one by one.
function(wob_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE wob_options ${A_DEPS} GTest::gtest GTest::gtest_main)
  # Tests run quiet, with SDL's dummy video and audio drivers, and keep their
  # temporary files in a folder of this build tree: builds of other checkouts
  # on the same machine run the same tests at the same moment, and names
  # shared in /tmp would let one run delete or overwrite another's files.
  # The variables are set by running each test under `cmake -E env`:
  # gtest_discover_tests flattens a list-valued ENVIRONMENT property to its
  # first entry.
  set(tmp "${PROJECT_BINARY_DIR}/test-tmp")
  file(MAKE_DIRECTORY "${tmp}")
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;WOB_LOG_QUIET=1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TMPDIR=${tmp};TEST_TMPDIR=${tmp}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
