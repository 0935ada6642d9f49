# libFuzzer targets: one program per reader of outside bytes, tests/fuzz/targets/<name>.cpp
# becomes fuzz_<name>. Seeds come from our fixture writers at build time (fuzz_seeds writes
# <build>/fuzz-seeds/<name>/), and each target runs for a few seconds on them in CTest
# (label fuzz), so a reader that fails on its own fixtures fails the build's tests.

set(VALTO_FUZZ_TEST_SECONDS 4 CACHE STRING "Seconds each fuzz target runs in CTest")
set(VALTO_FUZZ_SEED_DIR ${CMAKE_BINARY_DIR}/fuzz-seeds)

enable_testing()

file(GLOB _fuzz_support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/support/*.cpp)
add_library(valto_fuzz_support STATIC ${_fuzz_support})
target_include_directories(valto_fuzz_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/fuzz/support)
target_link_libraries(valto_fuzz_support PUBLIC valto valto_api valto_tools)

add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/SeedWriter.cpp)
# The system for the codecs whose streams are seeds (LZARI).
target_link_libraries(fuzz_seeds PRIVATE valto_tools valto valto_api)
target_include_directories(fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/support)
# The sequence targets' seeds: the dev server's plays as step sequences.
add_executable(fuzz_sequence_seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/SequenceSeeds.cpp)
target_link_libraries(fuzz_sequence_seeds PRIVATE valto_tools valto valto_api)
target_include_directories(fuzz_sequence_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/support)
add_custom_command(
  OUTPUT ${VALTO_FUZZ_SEED_DIR}/.written
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VALTO_FUZZ_SEED_DIR}
  COMMAND fuzz_seeds ${VALTO_FUZZ_SEED_DIR}
  COMMAND fuzz_sequence_seeds ${VALTO_FUZZ_SEED_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VALTO_FUZZ_SEED_DIR}/.written
  DEPENDS fuzz_seeds fuzz_sequence_seeds
  COMMENT "Writing the fuzz seed corpora")
add_custom_target(fuzz_seed_corpus DEPENDS ${VALTO_FUZZ_SEED_DIR}/.written)

add_custom_target(fuzz_all)
file(GLOB _fuzz_targets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/targets/*.cpp)
foreach(_src ${_fuzz_targets})
  get_filename_component(_name ${_src} NAME_WE)
  add_executable(fuzz_${_name} ${_src})
  target_link_libraries(fuzz_${_name} PRIVATE valto_fuzz_support)
  target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_${_name} fuzz_seed_corpus)
  add_dependencies(fuzz_all fuzz_${_name})
  # First every seed once, which must reach the reader's success path (fuzz::Reached); then a
  # fresh work corpus each run; the seeds stay as written.
  set(_work ${CMAKE_BINARY_DIR}/fuzz-ci/${_name})
  add_test(NAME fuzz.${_name}
    COMMAND sh -c "VALTO_FUZZ_MUST_REACH=1 \"$0\" -runs=0 -rss_limit_mb=2048 -timeout=20 '${VALTO_FUZZ_SEED_DIR}/${_name}' && rm -rf '${_work}' && mkdir -p '${_work}' && exec \"$0\" -max_total_time=${VALTO_FUZZ_TEST_SECONDS} -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 '${_work}' '${VALTO_FUZZ_SEED_DIR}/${_name}'" $<TARGET_FILE:fuzz_${_name}>)
  set_tests_properties(fuzz.${_name} PROPERTIES LABELS fuzz TIMEOUT 300)
endforeach()
