# cmake -DNM=<nm> -DLIB=<libvalto.so> -P ExportedNatives.cmake: fails unless the dynamic
# symbol table defines every native the Java side declares, as a function.
set(_natives
  Java_com_morvane77_valto_nativeInit
  Java_com_morvane77_ThirdPartSdk_startGame
  Java_com_morvane77_ThirdPartSdk_getGsId
  Java_com_morvane77_ThirdPartSdk_GetLevel
  Java_com_morvane77_ThirdPartSdk_GetRoleID
  Java_com_morvane77_ThirdPartSdk_GetRoleName
  Java_com_morvane77_ThirdPartSdk_GetZoneName
  Java_com_morvane77_ThirdPartSdk_GetAccount
  Java_com_morvane77_ThirdPartSdk_GameLogout
  Java_com_morvane77_ThirdPartSdk_LoginCancelBack
  Java_com_morvane77_valto_exit
  Java_com_morvane77_valto_setPercent
  Java_com_morvane77_valto_setFailTag
  Java_com_morvane77_valto_setMemoryInfo
  Java_com_morvane77_valto_setRepair
  JNI_OnLoad)
execute_process(COMMAND ${NM} -D --defined-only ${LIB} OUTPUT_VARIABLE _symbols RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${NM} -D failed on ${LIB}")
endif()
set(_missing "")
foreach(_n ${_natives})
  if(NOT _symbols MATCHES " T ${_n}\n")
    list(APPEND _missing ${_n})
  endif()
endforeach()
if(_missing)
  message(FATAL_ERROR "not exported from ${LIB}: ${_missing}")
endif()
message(STATUS "all natives exported")
