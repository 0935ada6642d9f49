/*
 * Runs the Java side of the bridge tests: starts the process's Java VM, reads and steers the Java
 * call log, and runs the test binary again as a child. The functions that talk to Java go through
 * Env(), which starts the VM on first use and then asks for the calling thread's JNIEnv, so
 * callers need no set-up order. RunSelf() uses no VM itself; it gives a test a new process, and so
 * a VM that can start with other settings.
 */
#include "JvmHost.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "Jvm/JavaVm.h"
#include "VerUpdate/JniSupport.h"

extern char** environ;

namespace bridgetest {
namespace {

JavaVM* g_vm = nullptr;

void Start() {
    static std::once_flag once;
    // A failed start also counts as done: the error is reported once, and later calls of Env()
    // return nullptr without another attempt.
    std::call_once(once, [] {
        // The client's own load hook takes the VM, as on the device.
        std::string error;
        g_vm = platformjvm::StartJavaVm(ClassPath(), {"-Xcheck:jni"}, &JNI_OnLoad, &error);
        if (g_vm == nullptr) ADD_FAILURE() << error;
    });
}

// Consumes the local reference, so the caller must not use s afterwards. Null gives an empty
// string, which makes a drain() that threw look like an empty log.
std::string Take(JNIEnv* env, jstring s) {
    if (s == nullptr) return std::string();
    std::string out = JavaStringToUtf8(env, s);
    env->DeleteLocalRef(s);
    return out;
}

}  // namespace

std::string ClassPath() {
    const char* cp = std::getenv("VALTO_BRIDGE_CLASSPATH");
    return cp != nullptr ? cp : VALTO_JAR_PATH;
}

JNIEnv* Env() {
    Start();
    if (g_vm == nullptr) return nullptr;
    // Tests call from the thread that created the VM; the bridge attaches others itself.
    void* env = nullptr;
    // GetEnv() does not attach: a thread the VM does not know gets nullptr here.
    if (g_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

std::string DrainCalls() {
    JNIEnv* env = Env();
    if (env == nullptr) return "<no jvm>";
    jclass cls = env->FindClass("com/morvane77/CallLog");
    if (cls == nullptr) {
        env->ExceptionClear();
        return "<no CallLog>";
    }
    jmethodID m = env->GetStaticMethodID(cls, "drain", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(cls, m));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        s = nullptr;
    }
    env->DeleteLocalRef(cls);
    return Take(env, s);
}

void FailNext(const std::string& method) {
    JNIEnv* env = Env();
    ASSERT_NE(env, nullptr);
    jclass cls = env->FindClass("com/morvane77/CallLog");
    ASSERT_NE(cls, nullptr);
    jmethodID m = env->GetStaticMethodID(cls, "failNext", "(Ljava/lang/String;)V");
    jstring s = env->NewStringUTF(method.c_str());
    env->CallStaticVoidMethod(cls, m, s);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(cls);
}

void SetSystemProperty(const std::string& key, const std::string& value) {
    JNIEnv* env = Env();
    ASSERT_NE(env, nullptr);
    EXPECT_TRUE(platformjvm::SetSystemProperty(env, key, value)) << key;
}

int RunSelf(const std::string& filter, const std::string& envAssignments) {
    char exe[4096];
    // readlink() writes no terminator, so one byte of the buffer is kept for it.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return -1;
    exe[n] = '\0';
    std::string filterArg = "--gtest_filter=" + filter;
    char* argv[] = {exe, const_cast<char*>(filterArg.c_str()), nullptr};

    std::vector<std::string> envs;
    for (char** e = environ; *e != nullptr; ++e) envs.emplace_back(*e);
    size_t start = 0;
    // Splits at single spaces, so a value cannot contain one. For "A=1  B=2" the first pass takes
    // 0 to 3, the second finds end == start == 4 and adds nothing, the third takes 5 to 8.
    while (start < envAssignments.size()) {
        size_t end = envAssignments.find(' ', start);
        if (end == std::string::npos) end = envAssignments.size();
        if (end > start) envs.push_back(envAssignments.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> envp;
    // Pointers are taken only once envs is complete; a later push_back could move the strings and
    // leave them dangling.
    for (auto& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child killed by a signal gives 128 plus its number, so SIGABRT (6) gives 134; -1 means it
    // could not be started or waited for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace bridgetest
