#include <jni.h>

#include <string>

#include "Kernel/AppDelegate.h"
#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/JniSupport.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CPlatformSnapshot.h"

namespace {

// A returned text is made where the application class's copy method is found, as
// every outgoing call is; without that class the natives answer null.
jstring ReturnText(const std::string& text)
{
    JniMethodInfo info;
    if (!GetStaticMethodInfo(info, kValtoJavaClass, "copy", "(Ljava/lang/String;Ljava/lang/String;)I"))
        return nullptr;
    jstring result = NewJavaStringFromUtf8(info.env, text);
    if (!result)
        ClearJavaException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return result;
}

// A VM that did not load this library itself (a host that started one beside it)
// finds our natives only through registration; on the device it is harmless.
void RegisterClassNatives(JNIEnv* env, const char* classPath, const JNINativeMethod* natives, jint count)
{
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        env->ExceptionClear();
        return;
    }
    if (env->RegisterNatives(cls, natives, count) != JNI_OK)
        env->ExceptionClear();
    env->DeleteLocalRef(cls);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_morvane77_valto_nativeInit(JNIEnv* env, jobject thiz, jint width, jint height,
                                                           jstring storagePath)
{
    (void)thiz;
    std::string path;
    if (env && storagePath) {
        const char* chars = env->GetStringUTFChars(storagePath, nullptr);
        if (chars) {
            path = chars;
            env->ReleaseStringUTFChars(storagePath, chars);
        }
    }
    valto_nativeInit(static_cast<int>(width), static_cast<int>(height), path.c_str());
}

// ---- com/morvane77/ThirdPartSdk: the SDK's callbacks ----

// The SDK's login finished: it goes to the login module as client message 531.
JNIEXPORT jint JNICALL Java_com_morvane77_ThirdPartSdk_startGame(JNIEnv* env, jclass cls, jstring token, jstring name,
                                                                 jlong userId, jlong extra)
{
    (void)cls;
    const std::string tokenText = JavaArgumentToUtf8(env, token);
    const std::string nameText = JavaArgumentToUtf8(env, name);
    return CMoneyManager::GetInstance()->LoginSuccess(tokenText, static_cast<int64_t>(userId),
                                                      static_cast<int64_t>(extra), nameText);
}

JNIEXPORT jint JNICALL Java_com_morvane77_ThirdPartSdk_getGsId(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
    return now.hasLogin ? now.zoneId : -1;
}

JNIEXPORT jint JNICALL Java_com_morvane77_ThirdPartSdk_GetLevel(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
    return now.hasHero ? now.level : 0;
}

JNIEXPORT jstring JNICALL Java_com_morvane77_ThirdPartSdk_GetRoleID(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
    return now.hasHero ? ReturnText(std::to_string(now.roleId)) : nullptr;
}

JNIEXPORT jstring JNICALL Java_com_morvane77_ThirdPartSdk_GetRoleName(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
    return now.hasHero ? ReturnText(now.roleName) : nullptr;
}

JNIEXPORT jstring JNICALL Java_com_morvane77_ThirdPartSdk_GetZoneName(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
    return now.hasHero && now.hasLogin ? ReturnText(now.zoneName) : nullptr;
}

JNIEXPORT jstring JNICALL Java_com_morvane77_ThirdPartSdk_GetAccount(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
    return now.hasLogin ? ReturnText(now.account) : nullptr;
}

// The SDK logged out: back to the login world, whose login window opens again.
JNIEXPORT void JNICALL Java_com_morvane77_ThirdPartSdk_GameLogout(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    SendMsg(MsgId::kLeaveGame, nullptr, 0);
    SendMsg(MsgId::kReopenLogin, nullptr, 0);
}

JNIEXPORT void JNICALL Java_com_morvane77_ThirdPartSdk_LoginCancelBack(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
    SendMsg(MsgId::kCancelLogin, nullptr, 0);
}

// ---- com/morvane77/valto: the installer and the device ----

JNIEXPORT void JNICALL Java_com_morvane77_valto_exit(JNIEnv* env, jclass cls)
{
    (void)env;
    (void)cls;
}

// The platform side's copy of the packaged resources reports its percentage, 100 when done.
JNIEXPORT void JNICALL Java_com_morvane77_valto_setPercent(JNIEnv* env, jclass cls, jint percent)
{
    (void)env;
    (void)cls;
    CupdateProcess::reportInstallPercentage(static_cast<int32_t>(percent));
}

// The copy failed; the tag (1 to 4) says how.
JNIEXPORT void JNICALL Java_com_morvane77_valto_setFailTag(JNIEnv* env, jclass cls, jint tag)
{
    (void)env;
    (void)cls;
    CupdateProcess::reportFailTag(static_cast<int32_t>(tag)); // also result 5
}

// Both in kilobytes: free system memory and what the client uses.
JNIEXPORT void JNICALL Java_com_morvane77_valto_setMemoryInfo(JNIEnv* env, jclass cls, jint sysFree, jint selfUsed)
{
    (void)env;
    (void)cls;
    updateGlobal::getInstance()->setMemInfo(static_cast<int>(sysFree), static_cast<int>(selfUsed));
}

JNIEXPORT void JNICALL Java_com_morvane77_valto_setRepair(JNIEnv* env, jclass cls, jint value)
{
    (void)env;
    (void)cls;
    updateGlobal::getInstance()->setRepair(value == 1);
}

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* reserved)
{
    (void)reserved;
    SetBridgeJavaVM(vm);
    // A VM that did not load this library itself (a host that started one beside it)
    // finds our natives only through registration; on the device it is harmless.
    JNIEnv* env = nullptr;
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env) {
        const JNINativeMethod appNatives[] = {
            {const_cast<char*>("exit"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_morvane77_valto_exit)},
            {const_cast<char*>("setPercent"), const_cast<char*>("(I)V"),
             reinterpret_cast<void*>(&Java_com_morvane77_valto_setPercent)},
            {const_cast<char*>("setFailTag"), const_cast<char*>("(I)V"),
             reinterpret_cast<void*>(&Java_com_morvane77_valto_setFailTag)},
            {const_cast<char*>("setMemoryInfo"), const_cast<char*>("(II)V"),
             reinterpret_cast<void*>(&Java_com_morvane77_valto_setMemoryInfo)},
            {const_cast<char*>("setRepair"), const_cast<char*>("(I)V"),
             reinterpret_cast<void*>(&Java_com_morvane77_valto_setRepair)},
        };
        const JNINativeMethod sdkNatives[] = {
            {const_cast<char*>("startGame"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;JJ)I"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_startGame)},
            {const_cast<char*>("getGsId"), const_cast<char*>("()I"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_getGsId)},
            {const_cast<char*>("GetLevel"), const_cast<char*>("()I"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_GetLevel)},
            {const_cast<char*>("GetRoleID"), const_cast<char*>("()Ljava/lang/String;"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_GetRoleID)},
            {const_cast<char*>("GetRoleName"), const_cast<char*>("()Ljava/lang/String;"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_GetRoleName)},
            {const_cast<char*>("GetZoneName"), const_cast<char*>("()Ljava/lang/String;"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_GetZoneName)},
            {const_cast<char*>("GetAccount"), const_cast<char*>("()Ljava/lang/String;"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_GetAccount)},
            {const_cast<char*>("GameLogout"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_GameLogout)},
            {const_cast<char*>("LoginCancelBack"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_morvane77_ThirdPartSdk_LoginCancelBack)},
        };
        // A class that is missing (a build without the SDK) leaves its calls failing softly.
        RegisterClassNatives(env, kValtoJavaClass, appNatives, sizeof appNatives / sizeof appNatives[0]);
        RegisterClassNatives(env, kThirdPartSdkClass, sdkNatives, sizeof sdkNatives / sizeof sdkNatives[0]);
    }
    return 0x00010004;
}

} // extern "C"
