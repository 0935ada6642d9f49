#pragma once

#include <jni.h>

#include <string>

// One JVM per test process, started on first use with the stand-in jar (or the
// class path in VALTO_BRIDGE_CLASSPATH, which a child run uses), and handed to
// the bridge. A process cannot start a second JVM.
namespace bridgetest {

JNIEnv* Env();
std::string ClassPath();

// Text of com/morvane77/CallLog.drain(): the calls since the last drain.
std::string DrainCalls();
void FailNext(const std::string& method);
void SetSystemProperty(const std::string& key, const std::string& value);

// Runs this test binary again with the filter and extra environment; its exit code.
int RunSelf(const std::string& filter, const std::string& envAssignments);

}  // namespace bridgetest
