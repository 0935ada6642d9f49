#include <jni.h>

#include <string>

#include "Kernel/AppDelegate.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/JniSupport.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"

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

// The platform side's copy of the packaged resources reports its percentage, 100 when done.
JNIEXPORT void JNICALL Java_com_morvane77_valto_setPercent(JNIEnv* env, jclass cls, jint percent)
{
    (void)env;
    (void)cls;
    if (CupdateProcess* updater = CMainLogic::m_pupdateProcess)
        updater->setInsatllPercentage(static_cast<int>(percent));
}

// The copy failed; the tag (1 to 4) says how.
JNIEXPORT void JNICALL Java_com_morvane77_valto_setFailTag(JNIEnv* env, jclass cls, jint tag)
{
    (void)env;
    (void)cls;
    if (CupdateProcess* updater = CMainLogic::m_pupdateProcess)
        updater->setFailTag(static_cast<int32_t>(tag)); // also result 5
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
        jclass cls = env->FindClass(kValtoJavaClass);
        if (cls) {
            const JNINativeMethod natives[] = {
                {const_cast<char*>("setPercent"), const_cast<char*>("(I)V"),
                 reinterpret_cast<void*>(&Java_com_morvane77_valto_setPercent)},
                {const_cast<char*>("setFailTag"), const_cast<char*>("(I)V"),
                 reinterpret_cast<void*>(&Java_com_morvane77_valto_setFailTag)},
                {const_cast<char*>("setRepair"), const_cast<char*>("(I)V"),
                 reinterpret_cast<void*>(&Java_com_morvane77_valto_setRepair)},
            };
            if (env->RegisterNatives(cls, natives, sizeof natives / sizeof natives[0]) != JNI_OK)
                env->ExceptionClear();
            env->DeleteLocalRef(cls);
        } else {
            env->ExceptionClear(); // no application class: the outgoing calls fail softly
        }
    }
    return 0x00010004;
}

} // extern "C"
