#include "JvmHost.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "VerUpdate/JniSupport.h"

extern char** environ;

// The JVM and its own native libraries keep what they allocate until the process
// ends; only those are suppressed, our code's leaks are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:/lib/libzip.so\n"
           "leak:/lib/libjava.so\n";
}

// The JVM handles SIGSEGV itself (implicit null checks, safepoints).
extern "C" const char* __asan_default_options() {
    return "allow_user_segv_handler=1:handle_segv=0:detect_leaks=1";
}

namespace bridgetest {
namespace {

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

void Start() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::string cp = "-Djava.class.path=" + ClassPath();
        std::vector<std::string> texts = {cp, "-Xcheck:jni", "-Xrs", "-Xmx64m", "-XX:+UseSerialGC",
                                          "-XX:TieredStopAtLevel=1"};
        std::vector<JavaVMOption> options(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            options[i].optionString = const_cast<char*>(texts[i].c_str());
            options[i].extraInfo = nullptr;
        }
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&g_vm, &env, &args) != JNI_OK) {
            g_vm = nullptr;
            return;
        }
        g_env = static_cast<JNIEnv*>(env);
        SetBridgeJavaVM(g_vm);
    });
}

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
    jclass cls = env->FindClass("java/lang/System");
    jmethodID m =
        env->GetStaticMethodID(cls, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jstring k = env->NewStringUTF(key.c_str());
    jstring v = env->NewStringUTF(value.c_str());
    jobject old = env->CallStaticObjectMethod(cls, m, k, v);
    EXPECT_FALSE(env->ExceptionCheck());
    if (old != nullptr) env->DeleteLocalRef(old);
    env->DeleteLocalRef(k);
    env->DeleteLocalRef(v);
    env->DeleteLocalRef(cls);
}

int RunSelf(const std::string& filter, const std::string& envAssignments) {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return -1;
    exe[n] = '\0';
    std::string filterArg = "--gtest_filter=" + filter;
    char* argv[] = {exe, const_cast<char*>(filterArg.c_str()), nullptr};

    std::vector<std::string> envs;
    for (char** e = environ; *e != nullptr; ++e) envs.emplace_back(*e);
    size_t start = 0;
    while (start < envAssignments.size()) {
        size_t end = envAssignments.find(' ', start);
        if (end == std::string::npos) end = envAssignments.size();
        if (end > start) envs.push_back(envAssignments.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> envp;
    for (auto& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace bridgetest
