# The bridge tests start a real JVM with our stand-in Java classes.
target_sources(${_target} PRIVATE $<TARGET_OBJECTS:valto_test_jvmhost>)
add_dependencies(${_target} valto_java)
# Only the application class (no SDK class), for the run that proves the defaults.
file(GLOB _valto_nosdk_sources ${CMAKE_SOURCE_DIR}/Platform/Android/java/com/morvane77/valto.java
     ${CMAKE_SOURCE_DIR}/Platform/Android/java/com/morvane77/CallLog.java)
add_jar(valto_java_nosdk SOURCES ${_valto_nosdk_sources} OUTPUT_NAME valto-java-nosdk)
get_target_property(_valto_nosdk_jar valto_java_nosdk JAR_FILE)
add_dependencies(${_target} valto_java_nosdk)
target_link_libraries(${_target} PRIVATE valto_jvm)
target_compile_definitions(${_target} PRIVATE
  VALTO_JAR_PATH="${VALTO_JAR}" VALTO_JAR_NOSDK_PATH="${_valto_nosdk_jar}")
# The JVM handles its own SIGSEGV (the leak suppressions for the JVM's own
# allocations are built into the binary, see Platform/Jvm/JavaVm.cpp). One entry only: a
# list here would be split into separate properties.
set(VALTO_TEST_ENV "ASAN_OPTIONS=allow_user_segv_handler=1:handle_segv=0:detect_leaks=1:strict_string_checks=1")
# The product library exports every native under its Java name (the device finds them by name).
add_dependencies(${_target} valto)
add_test(NAME bridge.exported_natives
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIB=$<TARGET_FILE:valto>
          -P ${CMAKE_SOURCE_DIR}/tests/bridge/ExportedNatives.cmake)
set_tests_properties(bridge.exported_natives PROPERTIES LABELS bridge TIMEOUT 60)
