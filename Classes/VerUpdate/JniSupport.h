#pragma once

#include <jni.h>

#include <string>

// The JavaVM every outgoing call uses; JNI_OnLoad (or a test host) hands it over.
void SetBridgeJavaVM(JavaVM* vm);
JavaVM* GetBridgeJavaVM();

// The calling thread's JNI environment, attaching the thread when needed
// (a thread attached here is detached again when it ends). Null without a VM.
JNIEnv* GetBridgeJniEnv();

// Result of a static-method lookup: env of the calling thread, the class
// (a local reference the caller releases) and the method id.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// Looks up a static method by class path, name and JNI signature. On failure
// clears the pending exception, releases what it got and returns false.
bool GetStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                         const char* signature);

// Java strings from and to standard UTF-8 (supplementary characters become
// surrogate pairs; JNI's own "modified UTF-8" would reject or mangle them).
jstring NewJavaStringFromUtf8(JNIEnv* env, const std::string& text);
std::string JavaStringToUtf8(JNIEnv* env, jstring text);

// Clears an exception the called Java method left pending; true if there was one.
bool ClearJavaException(JNIEnv* env);
