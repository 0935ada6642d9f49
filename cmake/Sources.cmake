# Every .cpp under a directory belongs to its target; new files need no edit here.
function(valto_glob out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  if(NOT _srcs)
    set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
