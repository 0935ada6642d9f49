# The desktop host's own logic (command line, scripted input, game time) is tested here, without the host.
target_sources(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/Platform/Desktop/HostOptions.cpp
                                  ${CMAKE_SOURCE_DIR}/Platform/Desktop/InputPlayer.cpp
                                  ${CMAKE_SOURCE_DIR}/Platform/Desktop/FrameClock.cpp)
# The frame pictures' tests read the PNG files back.
target_link_libraries(${_target} PRIVATE PNG::PNG)
