# Tests: every tests/**/*_test.cpp goes into one GoogleTest executable, vx_tests, and CTest lists
# each TEST() on its own. Code shared between tests stays header-only under tests/ (include root).
#
# Tests that spawn real processes get absolute paths as string macros:
#   VX_MCP_EXE            the built server
#   VX_DATED_DEMO         the program that lays the demo dated to the present (examples/)
#   VX_HELPER_<NAME>      tests/helpers/<name>_main.cpp, built as its own executable <name>
#                         (linked with the server's loop and library)
#   VX_SOURCE_DIR         the repository root, for fixtures checked in next to the tests
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE vx_test_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/*_test.cpp")
list(FILTER vx_test_sources EXCLUDE REGEX "/node_modules/")

add_executable(vx_tests ${vx_test_sources})
target_include_directories(vx_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(vx_tests PRIVATE vx_team GTest::gtest_main GTest::gmock)
target_compile_definitions(vx_tests PRIVATE
  "VX_MCP_EXE=\"$<TARGET_FILE:vx-mcp>\""
  "VX_DATED_DEMO=\"$<TARGET_FILE:dated-demo>\""
  "VX_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
add_dependencies(vx_tests vx-mcp dated-demo)
vx_warnings(vx_tests)
# The tests' own code (fixtures, tables, expectations) is compiled for its compile time: the code
# under test is the library, built with the build's own flags, and every test's time goes to it or
# to the server it starts. At -O3 the test files took two fifths of the normal build's processor
# time and taught it nothing; under the sanitizers -O0 halves their compile and instruments them
# all the same. A debug build keeps its own flags.
if(VX_SANITIZE)
  target_compile_options(vx_tests PRIVATE -O0)
else()
  target_compile_options(vx_tests PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
endif()
# A test file's own helpers live in a namespace named after its path (tests/core/dates_test.cpp:
# core_dates_test), not an anonymous one, so that files batched together keep them apart.
vx_unity(vx_tests)
vx_precompile(vx_tests tests.h)

file(GLOB vx_helper_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/helpers/*_main.cpp")
foreach(source IN LISTS vx_helper_sources)
  get_filename_component(stem "${source}" NAME_WE)
  string(REGEX REPLACE "_main$" "" name "${stem}")
  string(TOUPPER "${name}" name_upper)
  # The target is prefixed so a helper called e.g. "test" cannot clash with CMake's own targets;
  # the file on disk is plain <name>.
  add_executable(helper_${name} "${source}")
  set_target_properties(helper_${name} PROPERTIES
    OUTPUT_NAME "${name}"
    RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/helpers")
  target_include_directories(helper_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(helper_${name} PRIVATE vx_server)
  vx_warnings(helper_${name})
  vx_precompiled_from(helper_${name} vx_team)
  target_compile_definitions(vx_tests PRIVATE "VX_HELPER_${name_upper}=\"$<TARGET_FILE:helper_${name}>\"")
  add_dependencies(vx_tests helper_${name})
endforeach()

# CTest runs the tests in shards, each a process of its own that takes every N-th test: starting the
# executable is most of a small test's cost (over a second under the sanitizers, with a thousand
# tests), and CI's time is bounded. A failing shard prints the test that failed; VX_TEST_SHARDS=0
# lists every test on its own instead, for `ctest -R`.
#
# A few tests take as long as a whole shard of the others, most of it waiting for real time to pass
# (a fetch nobody answers, a file left unchanged for its 2 seconds) or driving the server through
# hundreds of texts. Dealt out with the rest they would pile into whichever shards they fell in and
# set the test stage's length, so each runs as an entry of its own, started first (its cost), beside
# the shards, which leave it out. The patterns are --gtest_filter patterns, one entry each.
set(VX_TEST_SHARDS 24 CACHE STRING "processes CTest splits vx_tests into (0: one per test)")
set(vx_tests_alone
  "FetchWait.NobodyTakesTheRequest"
  "FetchWait.*-FetchWait.NobodyTakesTheRequest"
  "AnswerCap.*"
  "KeptDerived.AnswersAsAFreshProcessAfterEachChange"
  "KeptDerived.*-KeptDerived.AnswersAsAFreshProcessAfterEachChange"
  "KeptCache.*"
  "SelfUpdate.HandsOverTheClientNameInForce"
  "SelfUpdate.*-SelfUpdate.HandsOverTheClientNameInForce"
  "GuardCorpus.AtLevelNoPeople"
  "GuardCorpus.AtLevelMetadata"
  "GuardCorpus.*Blind*"
  "GuardCorpusForms.Corpus*"
  "GuardCorpusForms.BlindRows*")
if(VX_TEST_SHARDS GREATER 0)
  set(vx_tests_left_out "")
  foreach(pattern IN LISTS vx_tests_alone)
    # "A.*" is named A, "A.*-A.b" A_rest, "A.b" A.b, "A.*x*" Ax.
    string(REGEX REPLACE "-.*$" "_rest" name "${pattern}")
    string(REPLACE ".*" "" name "${name}")
    string(REPLACE "*" "" name "${name}")
    add_test(NAME vx_tests.alone.${name} COMMAND vx_tests --gtest_brief=1 "--gtest_filter=${pattern}")
    set_tests_properties(vx_tests.alone.${name} PROPERTIES COST 1000)
    # A pattern's own exclusions ("A.*-A.b") leave the rest to another entry; only its positive
    # part is taken out of the shards.
    string(REGEX REPLACE "-.*$" "" positive "${pattern}")
    list(APPEND vx_tests_left_out "${positive}")
  endforeach()
  list(JOIN vx_tests_left_out ":" left_out)
  math(EXPR last_shard "${VX_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME vx_tests.shard_${shard} COMMAND vx_tests --gtest_brief=1 "--gtest_filter=-${left_out}")
    set_tests_properties(vx_tests.shard_${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${VX_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
else()
  # PRE_TEST lists the tests when CTest runs rather than at build time, so a slow sanitizer build
  # does not time out the link step; the timeout is generous for the same reason.
  gtest_discover_tests(vx_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endif()

# The include graph of src/team/ has no loop: a header never reaches, through the includes of
# headers and of their sources, a header whose source includes it back.
add_test(NAME layout.include_loops COMMAND sh "${PROJECT_SOURCE_DIR}/tests/layout/include_loops.sh" "${PROJECT_SOURCE_DIR}/src")

# setup.sh asks for the pattern engine's package that the machine has or can have, tried against a
# fake dpkg (nothing is installed).
add_test(NAME setup.engine_package COMMAND sh "${PROJECT_SOURCE_DIR}/tests/setup/engine_package.sh" "${PROJECT_SOURCE_DIR}")
