# The login tests build on the toolkit's fixtures (asset root, fonts, widgets)
# and play the servers on loopback.
target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui ${CMAKE_SOURCE_DIR}/tests/entity ${CMAKE_SOURCE_DIR}/tests/kernel)
