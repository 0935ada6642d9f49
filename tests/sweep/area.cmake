# The sweep drives the whole client on the dev server's package as the sequence targets do,
# with their client (no server: messages enter where the connection hands them over, the
# clocks are fixed), built here without the fuzzer.
target_sources(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/support/SequenceClient.cpp
                                  ${CMAKE_SOURCE_DIR}/tests/fuzz/support/FuzzSupport.cpp)
target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/support)
