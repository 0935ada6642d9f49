# One GoogleTest binary per directory under tests/, every test labelled with the area.
# tests/<area>/area.cmake, when present, adds what that area needs (environment, jar, ...).
include(GoogleTest)
# The test programs' own code is optimised less than the system they test (which keeps its
# build type's flags): it runs once, and at -O2 it took most of every build's time.
set(VALTO_TEST_OPT "-O1" CACHE STRING "Optimisation flag of the test programs' own sources")
# tests/support holds what every area shares (the temporary folder, the start-up hooks);
# it is on every area's include path and is no area itself. Compiled once, linked as objects
# so that its test environment registers itself in every binary.
file(GLOB _support_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(valto_test_support OBJECT ${_support_srcs})
target_link_libraries(valto_test_support PRIVATE valto_api GTest::gtest)
target_include_directories(valto_test_support PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
# The bridge area's JVM host, shared by the areas whose cases reach the Java stand-ins.
add_library(valto_test_jvmhost OBJECT ${CMAKE_SOURCE_DIR}/tests/bridge/JvmHost.cpp)
target_link_libraries(valto_test_jvmhost PRIVATE valto_api valto_jvm GTest::gtest)
target_compile_definitions(valto_test_jvmhost PRIVATE VALTO_JAR_PATH="${VALTO_JAR}")
if(VALTO_TEST_OPT AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_options(valto_test_support PRIVATE ${VALTO_TEST_OPT})
  target_compile_options(valto_test_jvmhost PRIVATE ${VALTO_TEST_OPT})
endif()

# Every test source starts from one precompiled header of what nearly all of them include, made
# once (valto_test_pch, with the test programs' flags) and used by every area: one of its own per
# area would cost a few hundred megabytes of disk each.
# Not under ThreadSanitizer: with the header precompiled GCC keeps Boost.Asio's fenced blocks as
# calls it refuses (-Wtsan), and that build compiles only the few threaded areas anyway.
if(VALTO_SANITIZE STREQUAL "tsan")
  set(_pch_default OFF)
else()
  set(_pch_default ON)
endif()
option(VALTO_PCH "Precompile the headers the test programs share" ${_pch_default})
# The engine area tests the stand-ins under their own names (engine::Event beside the system's
# Event) and goes without.
set(VALTO_TEST_NO_PCH_AREAS engine)
set(VALTO_TEST_PCH
  <algorithm> <chrono> <cstdint> <cstdio> <cstring> <functional> <map> <memory> <string> <thread>
  <utility> <vector> <gtest/gtest.h>
  ${CMAKE_SOURCE_DIR}/Classes/Message/MsgIds.h
  ${CMAKE_SOURCE_DIR}/Classes/Message/CPublicDispatcher.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/core/CDataBuff.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/core/CDataParse.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/core/Events.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CButton.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CIcon.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CScrollWidget.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CStaticImage.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CStaticText.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CWidgetForm.h
  ${CMAKE_SOURCE_DIR}/Classes/SDK/gui/CWidgetMgr.h
  ${CMAKE_SOURCE_DIR}/Classes/Utility/Utility.h
  ${CMAKE_SOURCE_DIR}/Classes/Utility/SendMsg.h
  ${CMAKE_SOURCE_DIR}/Classes/Eneity/Role/Role.h
  ${CMAKE_SOURCE_DIR}/Classes/Eneity/EntityManager/EntityManager.h
  ${CMAKE_SOURCE_DIR}/Classes/Eneity/TempletMgr.h
  ${CMAKE_SOURCE_DIR}/Classes/Config/CItem.h
  ${CMAKE_SOURCE_DIR}/Classes/Logic/Setting/CSystemSetting.h
  ${CMAKE_SOURCE_DIR}/Classes/Logic/Package/BackPackage.h
  ${CMAKE_SOURCE_DIR}/Classes/World/CGameWorld.h
  ${CMAKE_SOURCE_DIR}/Classes/World/CMainLogic.h
  ${CMAKE_SOURCE_DIR}/Platform/Engine/Director.h
  ${CMAKE_SOURCE_DIR}/Platform/Engine/Sprite.h
  ${CMAKE_SOURCE_DIR}/Platform/Engine/SpriteFrameCache.h
  ${CMAKE_SOURCE_DIR}/tools/fixtures/ResWriter.h
  ${CMAKE_SOURCE_DIR}/tools/fixtures/TableLayouts.h
  ${CMAKE_SOURCE_DIR}/tools/loopback/ProtocolServer.h)
if(VALTO_PCH)
  add_library(valto_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(valto_test_pch PRIVATE valto_api valto_tools GTest::gtest)
  target_include_directories(valto_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(valto_test_pch PRIVATE VALTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Compiled as the programs that use it are (-fPIE, not a library's -fPIC).
  set_target_properties(valto_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(valto_test_pch PRIVATE -fPIE)
  if(VALTO_TEST_OPT AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(valto_test_pch PRIVATE ${VALTO_TEST_OPT})
  endif()
  target_precompile_headers(valto_test_pch PRIVATE ${VALTO_TEST_PCH})
endif()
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
  list(FILTER _srcs EXCLUDE REGEX "/tests/bridge/JvmHost\\.cpp$")
  if(NOT _srcs)
    continue()
  endif()
  set(_target test_${_area})
  add_executable(${_target} ${_srcs} $<TARGET_OBJECTS:valto_test_support>)
  target_link_libraries(${_target} PRIVATE valto valto_api valto_tools GTest::gmock GTest::gtest_main)
  target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${_target} PRIVATE VALTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(VALTO_TEST_OPT AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${_target} PRIVATE ${VALTO_TEST_OPT})
  endif()
  if(VALTO_PCH AND NOT _area IN_LIST VALTO_TEST_NO_PCH_AREAS)
    target_precompile_headers(${_target} REUSE_FROM valto_test_pch)
  endif()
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

include(${CMAKE_SOURCE_DIR}/cmake/HeaderCheck.cmake)
