#pragma once
// The one start-up of a Java VM beside the client, shared by the desktop host and the
// bridge tests: it starts the VM with our stand-in classes and hands it to the client's
// load hook, as the system's library loader does on the device. A process can start
// only one VM, ever.

#include <jni.h>

#include <string>
#include <vector>

namespace platformjvm {

// The client's JNI_OnLoad, passed in so that this library needs nothing of the client.
typedef jint (*LoadHook)(JavaVM* vm, void* reserved);

// Starts the VM with the class path and the options beyond our fixed ones, then calls
// the hook (when given) on the calling thread. The VM, or null with a message in *error
// (the VM would not start, or the hook asked for a JNI version the VM lacks). A second
// call returns the first call's VM without calling the hook again.
JavaVM* StartJavaVm(const std::string& classPath, const std::vector<std::string>& extraOptions, LoadHook hook,
                    std::string* error);

// Sets a system property of the running VM (the stand-in classes read their settings
// from them); false when the call failed.
bool SetSystemProperty(JNIEnv* env, const std::string& key, const std::string& value);

// Calls a static "()V" method; false when the class or method is missing or it threw
// (the exception is cleared).
bool CallStaticVoid(JNIEnv* env, const char* classPath, const char* method);

} // namespace platformjvm
