#pragma once

#include <jni.h>

#include <string>
#include <vector>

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

// Text handed in by the Java side: a null string or one that is no valid UTF-16
// (a lone surrogate) gives empty text instead of replacement characters.
std::string JavaArgumentToUtf8(JNIEnv* env, jstring text);

// Clears an exception the called Java method left pending; true if there was one.
bool ClearJavaException(JNIEnv* env);

// One outgoing static call: lookup, Java strings made for it, the call, and the
// release of every local reference. Does nothing when the lookup failed.
class JniStaticCall {
public:
    JniStaticCall(const char* classPath, const char* method, const char* signature)
        : m_ok(GetStaticMethodInfo(m_info, classPath, method, signature)) {}

    ~JniStaticCall() {
        if (!m_ok) return;
        for (jobject ref : m_refs) m_info.env->DeleteLocalRef(ref);
        m_info.env->DeleteLocalRef(m_info.classID);
    }

    JniStaticCall(const JniStaticCall&) = delete;
    JniStaticCall& operator=(const JniStaticCall&) = delete;

    bool ok() const { return m_ok; }

    jstring str(const std::string& text) {
        if (!m_ok) return nullptr;
        jstring s = NewJavaStringFromUtf8(m_info.env, text);
        if (s == nullptr) {  // out of Java memory: the call is skipped
            ClearJavaException(m_info.env);
            m_failedArgs = true;
        } else {
            m_refs.push_back(s);
        }
        return s;
    }

    template <typename... A>
    void callVoid(A... args) {
        if (!ready()) return;
        m_info.env->CallStaticVoidMethod(m_info.classID, m_info.methodID, args...);
        ClearJavaException(m_info.env);
    }

    template <typename... A>
    int callInt(int def, A... args) {
        if (!ready()) return def;
        jint r = m_info.env->CallStaticIntMethod(m_info.classID, m_info.methodID, args...);
        if (ClearJavaException(m_info.env)) return def;
        return r;
    }

    // A thrown exception or a null result also gives the default.
    template <typename... A>
    std::string callString(const std::string& def, A... args) {
        if (!ready()) return def;
        auto r = static_cast<jstring>(
            m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...));
        if (ClearJavaException(m_info.env) || r == nullptr) return def;
        std::string out = JavaStringToUtf8(m_info.env, r);
        m_info.env->DeleteLocalRef(r);
        return out;
    }

private:
    bool ready() const { return m_ok && !m_failedArgs; }

    JniMethodInfo m_info;
    bool m_ok;
    bool m_failedArgs = false;
    std::vector<jobject> m_refs;
};
