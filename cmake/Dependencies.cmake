# Every dependency comes from Debian; a missing one names its package.
find_package(PkgConfig QUIET)
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)

macro(valto_need found pkg)
  if(NOT ${found})
    message(FATAL_ERROR "Missing dependency: install the Debian package '${pkg}' (scripts/deps does it)")
  endif()
endmacro()

find_package(ZLIB)
valto_need(ZLIB_FOUND zlib1g-dev)
find_package(CURL)
valto_need(CURL_FOUND libcurl4-openssl-dev)
# Pictures of frames (the engine stand-in's FramePicture): PNG files, text through FreeType.
find_package(PNG)
valto_need(PNG_FOUND libpng-dev)
find_package(Freetype)
valto_need(FREETYPE_FOUND libfreetype-dev)
# The dev server's MD5s of its update packages (tools only; the client has its own digest).
find_package(OpenSSL COMPONENTS Crypto)
valto_need(OPENSSL_FOUND libssl-dev)
find_package(Boost 1.74 COMPONENTS thread date_time system chrono)
valto_need(Boost_FOUND "libboost-dev libboost-thread-dev libboost-date-time-dev libboost-system-dev libboost-chrono-dev")

find_package(tinyxml2 CONFIG QUIET)
if(NOT tinyxml2_FOUND AND PkgConfig_FOUND)
  pkg_check_modules(TINYXML2 QUIET IMPORTED_TARGET tinyxml2)
  if(TINYXML2_FOUND)
    add_library(tinyxml2::tinyxml2 ALIAS PkgConfig::TINYXML2)
    set(tinyxml2_FOUND TRUE)
  endif()
endif()
valto_need(tinyxml2_FOUND libtinyxml2-dev)

if(PkgConfig_FOUND)
  pkg_check_modules(JSONCPP QUIET IMPORTED_TARGET jsoncpp)
endif()
valto_need(JSONCPP_FOUND libjsoncpp-dev)
add_library(JsonCpp::JsonCpp ALIAS PkgConfig::JSONCPP)

if(PkgConfig_FOUND)
  pkg_check_modules(LUA51 QUIET IMPORTED_TARGET lua5.1)
endif()
valto_need(LUA51_FOUND liblua5.1-0-dev)
add_library(Lua51::Lua51 ALIAS PkgConfig::LUA51)

find_package(GTest)
valto_need(GTest_FOUND "libgtest-dev libgmock-dev")
find_package(benchmark QUIET)

# jni.h for the bridge; libjvm only for tests that start a JVM.
# Debian's JDK, whatever else the machine has.
if(EXISTS /usr/lib/jvm/java-17-openjdk-amd64 AND NOT DEFINED ENV{VALTO_JAVA_HOME})
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
  set(ENV{JAVA_HOME} ${JAVA_HOME})
endif()
find_package(JNI COMPONENTS JVM)
if(NOT JNI_FOUND)
  message(FATAL_ERROR "Missing dependency: install the Debian package 'openjdk-17-jdk-headless' (scripts/deps does it)")
endif()
