# The action tests stand entities up with the entity area's kits and fixtures.
target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/entity)
