/*
 * Bridges the host to the Java VM and to the client library's C functions. startPlatformSide fills
 * g_vm, which the other platform calls reach through mainEnv; without a VM they do nothing or
 * return an empty string. It runs before startClient, and at the end stopPlatformSide comes before
 * stopClient.
 */
#include "Startup.h"

#include <unistd.h>

#include "DevServerProcess.h"
#include "Jvm/JavaVm.h"

// Exported by the client library; the host cannot see the client's headers.
extern "C" {
// These declarations are kept in step with the client library by hand: C linkage carries no
// parameter types, so the linker would not notice a mismatch.
void valto_nativeInit(int width, int height, const char* storagePath);
int valto_gameStatus();
int valto_widgetCentre(const char* name, float* x, float* y);
void valto_shutdown();
}

namespace host {

namespace {
JavaVM* g_vm = nullptr;

// GetEnv succeeds only on a thread attached to the VM; on any other thread this returns null, just
// as it does before the VM starts.
JNIEnv* mainEnv()
{
    void* env = nullptr;
    if (!g_vm || g_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}
} // namespace

bool startPlatformSide(const Options& options, std::string* error)
{
    std::string jar = options.jar.empty() ? besideHost("valto-java.jar") : options.jar;
    if (::access(jar.c_str(), R_OK) != 0) {
        *error = "no stand-in classes at " + jar;
        return false;
    }
    g_vm = platformjvm::StartJavaVm(jar, {}, &JNI_OnLoad, error);
    if (!g_vm)
        return false;
    JNIEnv* env = mainEnv();
    if (!platformjvm::SetSystemProperty(env, "valto.assets", options.assets) ||
        !platformjvm::SetSystemProperty(env, "valto.storage", options.storage)) {
        *error = "the stand-in classes took no settings";
        return false;
    }
    // What the stand-in SDK's login answers with; unset properties keep its defaults.
    const struct {
        // The values are references into options, so the table copies no strings and must not
        // outlive it.
        const char* key;
        const std::string& value;
    } handed[] = {{"valto.platform", options.platformName},
                  {"valto.platformId", options.platformId},
                  {"valto.account", options.account},
                  {"valto.userId", options.userId},
                  {"valto.token", options.token}};
    for (const auto& h : handed) {
        if (!h.value.empty() && !platformjvm::SetSystemProperty(env, h.key, h.value)) {
            *error = std::string("the stand-in classes took no ") + h.key;
            return false;
        }
    }
    return true;
}

std::string drainPlatformCalls()
{
    JNIEnv* env = mainEnv();
    if (!env)
        return std::string();
    jclass log = env->FindClass("com/morvane77/CallLog");
    if (!log) {
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared.
        env->ExceptionClear();
        return std::string();
    }
    jmethodID drain = env->GetStaticMethodID(log, "drain", "()Ljava/lang/String;");
    jstring all = drain ? static_cast<jstring>(env->CallStaticObjectMethod(log, drain)) : nullptr;
    // Covers both a missing drain method and an exception thrown inside it; either way the result
    // is an empty string.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        all = nullptr;
    }
    std::string text;
    if (all) {
        const char* chars = env->GetStringUTFChars(all, nullptr);
        if (chars) {
            text = chars;
            env->ReleaseStringUTFChars(all, chars);
        }
        // Native code that does not return to Java keeps its local references, so they would pile
        // up over repeated calls if not deleted here.
        env->DeleteLocalRef(all);
    }
    env->DeleteLocalRef(log);
    return text;
}

void stopPlatformSide()
{
    if (JNIEnv* env = mainEnv())
        platformjvm::CallStaticVoid(env, "com/morvane77/valto", "stopCopyFiles");
}

void startClient(const Options& options)
{
    valto_nativeInit(options.width, options.height, options.storage.c_str());
}

int clientStatus()
{
    return valto_gameStatus();
}

bool widgetCentre(const std::string& name, float* x, float* y)
{
    // Only a result of exactly 1 counts as a reachable widget.
    return valto_widgetCentre(name.c_str(), x, y) == 1;
}

void stopClient()
{
    valto_shutdown();
}

} // namespace host
