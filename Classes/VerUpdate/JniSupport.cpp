#include "VerUpdate/JniSupport.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that GetBridgeJniEnv attached, when that thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void SetBridgeJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* GetBridgeJavaVM() { return g_vm.load(); }

JNIEnv* GetBridgeJniEnv() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    t_attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool ClearJavaException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool GetStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                         const char* signature) {
    info = JniMethodInfo{};
    if (classPath == nullptr || methodName == nullptr || signature == nullptr) return false;
    JNIEnv* env = GetBridgeJniEnv();
    if (env == nullptr) return false;
    jclass cls = env->FindClass(classPath);
    if (cls == nullptr) {
        ClearJavaException(env);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (method == nullptr) {
        ClearJavaException(env);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

jstring NewJavaStringFromUtf8(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    units.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned c = s[i];
        unsigned cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c <= 0xF4) {
            size_t need = c < 0xE0 ? 2 : (c < 0xF0 ? 3 : 4);
            unsigned v = c & (need == 2 ? 0x1F : (need == 3 ? 0x0F : 0x07));
            size_t k = 1;
            for (; k < need && i + k < n && (s[i + k] & 0xC0) == 0x80; ++k) v = (v << 6) | (s[i + k] & 0x3F);
            const unsigned minimum = need == 2 ? 0x80 : (need == 3 ? 0x800 : 0x10000);
            if (k == need && v >= minimum && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) cp = v;
            len = k;  // a broken sequence becomes one replacement character
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
        i += len;
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string JavaStringToUtf8(JNIEnv* env, jstring text) {
    std::string out;
    if (env == nullptr || text == nullptr) return out;
    const jsize n = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(n));
    if (n > 0) env->GetStringRegion(text, 0, n, units.data());
    for (jsize i = 0; i < n; ++i) {
        unsigned u = units[static_cast<size_t>(i)];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
            unsigned low = units[static_cast<size_t>(i) + 1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;  // lone surrogate
        AppendUtf8(out, u);
    }
    return out;
}

std::string JavaArgumentToUtf8(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return std::string();
    const jsize n = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(n));
    if (n > 0) env->GetStringRegion(text, 0, n, units.data());
    if (ClearJavaException(env)) return std::string();
    for (jsize i = 0; i < n; ++i) {
        const unsigned u = units[static_cast<size_t>(i)];
        if (u >= 0xDC00 && u <= 0xDFFF) return std::string();  // low half without its high half
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= n) return std::string();
            const unsigned low = units[static_cast<size_t>(i) + 1];
            if (low < 0xDC00 || low > 0xDFFF) return std::string();
            ++i;
        }
    }
    return JavaStringToUtf8(env, text);
}
