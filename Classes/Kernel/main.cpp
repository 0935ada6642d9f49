#include <jni.h>

#include <string>

#include "Kernel/AppDelegate.h"
#include "VerUpdate/JniSupport.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* reserved)
{
    (void)reserved;
    SetBridgeJavaVM(vm);
    return 0x00010004;
}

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

} // extern "C"
