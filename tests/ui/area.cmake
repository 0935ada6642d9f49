# The options panel's SDK buttons are checked against the stand-in Java classes in a
# real JVM, through the bridge area's host. Only a child run of those tests starts the
# JVM (with the JVM's own SIGSEGV handling); every other toolkit test keeps the plain
# sanitizer options.
add_dependencies(${_target} valto_java)
target_sources(${_target} PRIVATE $<TARGET_OBJECTS:valto_test_jvmhost>)
target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/bridge)
target_link_libraries(${_target} PRIVATE valto_jvm)
target_compile_definitions(${_target} PRIVATE VALTO_JAR_PATH="${VALTO_JAR}")
