/*
 * Calls static methods of one Java class by name and signature, and unpacks the binary messages
 * found on a queue. The Call functions get the environment from Env(), look the method up with
 * Method(), make the call, let CheckThrown() turn a Java exception into a test failure, and
 * release their local references. DrainPosted() stands apart: it needs no VM and works only on the
 * queue it is given.
 */
#include "NativeCalls.h"

#include <gtest/gtest.h>

#include "JvmHost.h"
#include "VerUpdate/JniSupport.h"

namespace bridgetest {
namespace {

const char* const kCaller = "com/morvane77/NativeCaller";

// The caller's static method, or a test failure.
bool Method(JNIEnv* env, const char* name, const char* signature, jclass& cls, jmethodID& method) {
    // On true the caller owns cls and has to delete it; on false nothing is left to release.
    cls = env->FindClass(kCaller);
    if (cls == nullptr) {
        env->ExceptionClear();
        ADD_FAILURE() << "no " << kCaller;
        return false;
    }
    method = env->GetStaticMethodID(cls, name, signature);
    if (method == nullptr) {
        // The failed lookup leaves an exception pending, and most JNI functions must not be called
        // until it is cleared.
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        ADD_FAILURE() << "no " << name << signature;
        return false;
    }
    return true;
}

// Belongs directly after the Java call. It leaves no exception pending, so the caller can carry on
// with JNI and one failing call does not disturb the next.
void CheckThrown(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();  // prints and clears
    env->ExceptionClear();
    ADD_FAILURE() << what << " threw";
}

// Nullopt becomes a Java null, while an empty string is still converted, so a test can pass
// either.
jstring Text(JNIEnv* env, const std::optional<std::string>& text) {
    return text ? NewJavaStringFromUtf8(env, *text) : nullptr;
}

void Release(JNIEnv* env, jobject ref) {
    if (ref != nullptr) env->DeleteLocalRef(ref);
}

// Borrows token and name; the callers release them. The answer -100 means the method was not found
// and no call was made.
int StartGame(JNIEnv* env, jstring token, jstring name, jlong userId, jlong extra) {
    jclass cls;
    jmethodID m;
    if (!Method(env, "startGame", "(Ljava/lang/String;Ljava/lang/String;JJ)I", cls, m)) return -100;
    const jint r = env->CallStaticIntMethod(cls, m, token, name, userId, extra);
    CheckThrown(env, "startGame");
    env->DeleteLocalRef(cls);
    return r;
}

}  // namespace

int CallStartGame(const std::optional<std::string>& token, const std::optional<std::string>& name, jlong userId,
                  jlong extra) {
    JNIEnv* env = Env();
    jstring t = Text(env, token);
    jstring n = Text(env, name);
    const int r = StartGame(env, t, n, userId, extra);
    // This code is not running inside a Java call whose return would free local references, so
    // they would pile up on the thread if not released here.
    Release(env, t);
    Release(env, n);
    return r;
}

int CallStartGameUtf16(const std::string& token, const std::u16string& name, jlong userId, jlong extra) {
    JNIEnv* env = Env();
    jstring t = NewJavaStringFromUtf8(env, token);
    // The length counts UTF-16 units and nothing is converted, so a lone surrogate or an embedded
    // zero reaches Java as it is.
    jstring n = env->NewString(reinterpret_cast<const jchar*>(name.data()), static_cast<jsize>(name.size()));
    const int r = StartGame(env, t, n, userId, extra);
    Release(env, t);
    Release(env, n);
    return r;
}

// The getter's name travels as an argument to the one Java method intGetter, so a new getter needs
// no new signature here.
int CallIntGetter(const char* which) {
    JNIEnv* env = Env();
    jclass cls;
    jmethodID m;
    if (!Method(env, "intGetter", "(Ljava/lang/String;)I", cls, m)) return -100;
    jstring w = env->NewStringUTF(which);
    const jint r = env->CallStaticIntMethod(cls, m, w);
    CheckThrown(env, which);
    Release(env, w);
    env->DeleteLocalRef(cls);
    return r;
}

// Keeps three results apart: "<fail>" when textGetter is not found, nullopt for a Java null, and
// otherwise the text, which may be empty.
std::optional<std::string> CallTextGetter(const char* which) {
    JNIEnv* env = Env();
    jclass cls;
    jmethodID m;
    if (!Method(env, "textGetter", "(Ljava/lang/String;)Ljava/lang/String;", cls, m)) return std::string("<fail>");
    jstring w = env->NewStringUTF(which);
    auto r = static_cast<jstring>(env->CallStaticObjectMethod(cls, m, w));
    CheckThrown(env, which);
    std::optional<std::string> out;
    if (r != nullptr) out = JavaStringToUtf8(env, r);
    Release(env, r);
    Release(env, w);
    env->DeleteLocalRef(cls);
    return out;
}

void CallNotify(const char* which) {
    JNIEnv* env = Env();
    jclass cls;
    jmethodID m;
    if (!Method(env, "notify", "(Ljava/lang/String;)V", cls, m)) return;
    jstring w = env->NewStringUTF(which);
    env->CallStaticVoidMethod(cls, m, w);
    CheckThrown(env, which);
    Release(env, w);
    env->DeleteLocalRef(cls);
}

void CallReport(const char* which, int value) {
    JNIEnv* env = Env();
    jclass cls;
    jmethodID m;
    if (!Method(env, "report", "(Ljava/lang/String;I)V", cls, m)) return;
    jstring w = env->NewStringUTF(which);
    env->CallStaticVoidMethod(cls, m, w, static_cast<jint>(value));
    CheckThrown(env, which);
    Release(env, w);
    env->DeleteLocalRef(cls);
}

void CallSetMemoryInfo(int sysFree, int selfUsed) {
    JNIEnv* env = Env();
    jclass cls;
    jmethodID m;
    if (!Method(env, "setMemoryInfo", "(II)V", cls, m)) return;
    env->CallStaticVoidMethod(cls, m, static_cast<jint>(sysFree), static_cast<jint>(selfUsed));
    CheckThrown(env, "setMemoryInfo");
    env->DeleteLocalRef(cls);
}

std::vector<PostedMessage> DrainPosted(CProducerAndConsumer& queue) {
    std::vector<PostedMessage> out;
    void* data = nullptr;
    unsigned int size = 0;
    // Each block that Consumer() hands out goes back through GarbageHandle(), and only after its
    // bytes were copied into the message.
    while (queue.Consumer(data, size)) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        // A block too short for the four-byte id is dropped, yet still handed back. Exactly four
        // bytes give a message with an empty payload.
        if (size >= 4) {
            PostedMessage m;
            // The id is big-endian: bytes 00 00 01 02 give 258. The casts to unsigned keep a first
            // byte of 0x80 or more from being shifted into the sign bit of an int.
            m.id = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
            m.payload.assign(p + 4, p + size);
            out.push_back(m);
        }
        queue.GarbageHandle(data, size);
    }
    return out;
}

}  // namespace bridgetest
