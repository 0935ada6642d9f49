# Code built against the system says `using namespace Dax;`: a declaration at the wrong scope (a
# global `class CDataParse;` beside the system's own) then makes a core name ambiguous and that
# code stops. One translation unit holds every header of Classes/ and the directive and names the
# core types and every singleton unqualified. It is written at configure time (a new header is in
# it without an edit here), built with everything else, and built once more by its test.
set(_hc_root ${CMAKE_SOURCE_DIR}/Classes)
file(GLOB_RECURSE _hc_headers CONFIGURE_DEPENDS RELATIVE ${_hc_root} ${_hc_root}/*.h)
list(SORT _hc_headers)
set(_hc_includes "")
set(_hc_names CDataParse CDataBuff)
foreach(_h IN LISTS _hc_headers)
  string(APPEND _hc_includes "#include \"${_h}\"\n")
  file(READ ${_hc_root}/${_h} _hc_text)
  # A singleton's head at the start of a line: "class CName : public CSingleton<CName>", the
  # base list possibly over several lines.
  string(REGEX MATCHALL "\n(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[^;{(<:]*:[^;{(]*Singleton<" _hc_heads
         "${_hc_text}")
  foreach(_head IN LISTS _hc_heads)
    string(REGEX REPLACE "^\n(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\2" _name "${_head}")
    # Only the system's own and global ones: the last namespace opened before the head must be Dax.
    string(FIND "${_hc_text}" "${_head}" _at)
    string(SUBSTRING "${_hc_text}" 0 ${_at} _before)
    string(REGEX MATCHALL "\nnamespace[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[{]" _opened "${_before}")
    set(_inside Dax)
    if(_opened)
      list(GET _opened -1 _last)
      string(REGEX REPLACE "^\nnamespace[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" _inside "${_last}")
    endif()
    if(_inside STREQUAL "Dax")
      list(APPEND _hc_names ${_name})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _hc_names)
set(_hc_uses "")
foreach(_name IN LISTS _hc_names)
  string(APPEND _hc_uses "    sizeof(${_name}*),\n")
endforeach()

set(_hc_source ${CMAKE_BINARY_DIR}/header_check/all_headers.cpp)
file(WRITE ${_hc_source}.new
  "// Written by cmake/HeaderCheck.cmake: every header of Classes/ beside `using namespace Dax;`.\n"
  "${_hc_includes}\n"
  "#include <cstddef>\n\n"
  "using namespace Dax;\n\n"
  "// Each name must find exactly one type.\n"
  "[[maybe_unused]] static const std::size_t kCoreNames[] = {\n"
  "${_hc_uses}"
  "};\n")
# Copied only when changed, so a configure run alone does not rebuild the unit.
configure_file(${_hc_source}.new ${_hc_source} COPYONLY)

add_library(valto_header_check OBJECT ${_hc_source})
target_link_libraries(valto_header_check PRIVATE valto_api)
add_test(NAME headers.using_dax COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target valto_header_check)
set_tests_properties(headers.using_dax PROPERTIES LABELS headers TIMEOUT 300)
