# The desktop host's own logic (command line, scripted input, game time) is tested here, without the host.
target_sources(${_target} PRIVATE $<TARGET_OBJECTS:valto_host_logic>)
# The frame pictures' tests read the PNG files back.
target_link_libraries(${_target} PRIVATE PNG::PNG)
