# One GoogleTest binary per directory under tests/, every test labelled with the area.
# tests/<area>/area.cmake, when present, adds what that area needs (environment, jar, ...).
include(GoogleTest)
# tests/support holds what every area shares (the temporary folder, the start-up hooks);
# it is on every area's include path and is no area itself.
file(GLOB _support_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
file(GLOB _areas LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(_dir ${_areas})
  if(NOT IS_DIRECTORY ${_dir})
    continue()
  endif()
  get_filename_component(_area ${_dir} NAME)
  if(_area STREQUAL "support")
    continue()
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${_dir}/*.cpp)
  if(NOT _srcs)
    continue()
  endif()
  set(_target test_${_area})
  add_executable(${_target} ${_srcs} ${_support_srcs})
  target_link_libraries(${_target} PRIVATE valto valto_api valto_tools GTest::gmock GTest::gtest_main)
  target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${_target} PRIVATE VALTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(VALTO_TEST_ENV "")
  if(EXISTS ${_dir}/area.cmake)
    include(${_dir}/area.cmake)
  endif()
  gtest_discover_tests(${_target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${_area} ENVIRONMENT "${VALTO_TEST_ENV}" TIMEOUT 300)
endforeach()

# Benchmarks: plain programs that time our code against a baseline in the same run.
# Each also runs once in CTest with --quick (label bench) so CI keeps it working.
file(GLOB _benches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(_b ${_benches})
  get_filename_component(_name ${_b} NAME_WE)
  add_executable(bench_${_name} ${_b})
  # Linked in, as they were timed when their targets were set.
  target_link_libraries(bench_${_name} PRIVATE valto_system valto_tools)
  add_test(NAME bench.${_name} COMMAND bench_${_name} --quick)
  set_tests_properties(bench.${_name} PROPERTIES LABELS bench TIMEOUT 300)
endforeach()

# The long run of the game world: five minutes of game time in fixed frame steps, with no
# allocation allowed in a steady frame (some 20 s).
add_test(NAME bench.world_frame_long COMMAND bench_world_frame --long)
set_tests_properties(bench.world_frame_long PROPERTIES LABELS bench TIMEOUT 300)

# The connection against a misbehaving server for 20 s (scripts/test runs it under ASan).
add_test(NAME soak COMMAND bench_soak --seconds 20)
set_tests_properties(soak PROPERTIES LABELS soak TIMEOUT 300)
