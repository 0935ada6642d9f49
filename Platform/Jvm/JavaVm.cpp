#include "Jvm/JavaVm.h"

#include <mutex>

// The JVM and its own native libraries keep what they allocate until the process
// ends; only those are suppressed, our code's leaks are still reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\n"
           "leak:/lib/libzip.so\n"
           "leak:/lib/libjava.so\n";
}

// The JVM synchronises in ways ThreadSanitizer cannot see (its own atomics, safepoints);
// races inside it are its own. Ours are still reported.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libjvm.so\n"
           "race:libjvm.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// The JVM handles SIGSEGV itself (implicit null checks, safepoints).
extern "C" const char* __asan_default_options()
{
    return "allow_user_segv_handler=1:handle_segv=0:detect_leaks=1";
}

namespace platformjvm {

namespace {
std::mutex g_lock;
JavaVM* g_vm = nullptr;
bool g_tried = false;
std::string g_error;
} // namespace

JavaVM* StartJavaVm(const std::string& classPath, const std::vector<std::string>& extraOptions, LoadHook hook,
                    std::string* error)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_tried) {
        if (!g_vm && error)
            *error = g_error;
        return g_vm;
    }
    g_tried = true;
    // -Xrs leaves SIGINT and SIGTERM to the host; a small serial heap and no attach
    // listener keep the VM light.
    std::vector<std::string> texts = {"-Djava.class.path=" + classPath, "-Xrs", "-Xmx64m", "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1", "-XX:+DisableAttachMechanism"};
    texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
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
    JavaVM* vm = nullptr;
    void* env = nullptr;
    jint rc = JNI_CreateJavaVM(&vm, &env, &args);
    if (rc != JNI_OK) {
        g_error = "the Java VM did not start (" + std::to_string(rc) + ")";
        if (error)
            *error = g_error;
        return nullptr;
    }
    if (hook) {
        jint wanted = hook(vm, nullptr);
        if (wanted != JNI_VERSION_1_1 && wanted != JNI_VERSION_1_2 && wanted != JNI_VERSION_1_4 &&
            wanted != JNI_VERSION_1_6 && wanted != JNI_VERSION_1_8) {
            // The VM cannot be destroyed and started again; it stays, unused.
            g_error = "the client's load hook asked for JNI version " + std::to_string(wanted);
            if (error)
                *error = g_error;
            return nullptr;
        }
    }
    g_vm = vm;
    return g_vm;
}

bool SetSystemProperty(JNIEnv* env, const std::string& key, const std::string& value)
{
    if (!env)
        return false;
    jclass cls = env->FindClass("java/lang/System");
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    jmethodID m =
        env->GetStaticMethodID(cls, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jstring k = env->NewStringUTF(key.c_str());
    jstring v = env->NewStringUTF(value.c_str());
    jobject old = (m && k && v) ? env->CallStaticObjectMethod(cls, m, k, v) : nullptr;
    bool ok = m && k && v && !env->ExceptionCheck();
    env->ExceptionClear();
    if (old)
        env->DeleteLocalRef(old);
    if (k)
        env->DeleteLocalRef(k);
    if (v)
        env->DeleteLocalRef(v);
    env->DeleteLocalRef(cls);
    return ok;
}

bool CallStaticVoid(JNIEnv* env, const char* classPath, const char* method)
{
    if (!env)
        return false;
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    jmethodID m = env->GetStaticMethodID(cls, method, "()V");
    bool ok = false;
    if (m) {
        env->CallStaticVoidMethod(cls, m);
        ok = !env->ExceptionCheck();
    }
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return ok;
}

} // namespace platformjvm
