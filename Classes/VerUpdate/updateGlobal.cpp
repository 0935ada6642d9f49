#include "VerUpdate/updateGlobal.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "Engine/Files.h"
#include "OS/Clock.h"

const char* const kValtoJavaClass = "com/morvane77/valto";
const char* const kThirdPartSdkClass = "com/morvane77/ThirdPartSdk";

namespace {

// Channels whose SDK takes level marks, and the one that takes analytics marks.
const char* const kLevelMarkChannels[] = {"chaibao", "chaibao_yx", "chaibao_hd"};
const char* const kAnalyticsChannel = "flurry";

// One outgoing static call: lookup, Java strings made for it, the call, and the
// release of every local reference. Does nothing when the lookup failed.
class StaticCall {
public:
    StaticCall(const char* classPath, const char* method, const char* signature)
        : m_ok(GetStaticMethodInfo(m_info, classPath, method, signature)) {}

    ~StaticCall() {
        if (!m_ok) return;
        for (jobject ref : m_refs) m_info.env->DeleteLocalRef(ref);
        m_info.env->DeleteLocalRef(m_info.classID);
    }

    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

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

}  // namespace

updateGlobal* updateGlobal::getInstance() {
    static updateGlobal* instance = new updateGlobal();
    return instance;
}

void updateGlobal::set_sdCardPath_android(const std::string& path) { m_sdCardPath = path; }
std::string updateGlobal::get_sdCardPath_android() const { return m_sdCardPath; }
bool updateGlobal::isScardExist_android() const { return !m_sdCardPath.empty(); }

void updateGlobal::setMemInfo(int sysFreeMem, int selfUseMem) {
    m_sysFreeMem.store(sysFreeMem);
    m_selfUseMem.store(selfUseMem);
}
int updateGlobal::getSysFreeMemAndroid() const { return m_sysFreeMem.load(); }
int updateGlobal::getSelfUseMemAndroid() const { return m_selfUseMem.load(); }

void updateGlobal::set_resource_subfolder(const std::string& folder) { m_resourceSubFolder = folder; }
std::string updateGlobal::get_resource_subfolder() const { return m_resourceSubFolder; }
void updateGlobal::setRepair(bool repair) { m_repair.store(repair); }
bool updateGlobal::isRepair() const { return m_repair.load(); }

void updateGlobal::set_is_read_from_app(bool b) {
    m_readFromApp = b;
    engine::Files* files = engine::Files::getInstance();
    files->setStoragePath(m_sdCardPath);
    files->setProductFolder("valto/" + getPlatName());
    files->setResSubFolder(m_resourceSubFolder);
    files->setReadFromApp(b);
}
bool updateGlobal::get_is_read_from_app() const { return m_readFromApp; }

void updateGlobal::callSetupAPK(const std::string& path) {
    StaticCall c(kValtoJavaClass, "setupAPK", "(Ljava/lang/String;)V");
    c.callVoid(c.str(path));
}

void updateGlobal::showLogo() {
    StaticCall c(kValtoJavaClass, "showLogo", "()V");
    c.callVoid();
}

int updateGlobal::copyfileByJava(const std::string& from, const std::string& to) {
    StaticCall c(kValtoJavaClass, "copy", "(Ljava/lang/String;Ljava/lang/String;)I");
    jstring a = c.str(from);
    jstring b = c.str(to);
    return c.callInt(-1, a, b);
}

void updateGlobal::exitGameByAndroid() {
    StaticCall c(kValtoJavaClass, "exitGame", "()V");
    c.callVoid();
}

std::string updateGlobal::getClipboard() {
    StaticCall c(kValtoJavaClass, "getClipboard", "()Ljava/lang/String;");
    return c.callString("");
}

void updateGlobal::setClipboard(const std::string& text) {
    StaticCall c(kValtoJavaClass, "setClipboard", "(Ljava/lang/String;)V");
    c.callVoid(c.str(text));
}

void updateGlobal::OpenUrlByBrowser(const std::string& url) {
    StaticCall c(kValtoJavaClass, "openUrl", "(Ljava/lang/String;)V");
    c.callVoid(c.str(url));
}

void updateGlobal::openWebView(int left, int top, int width, int height, const std::string& url) {
    StaticCall c(kValtoJavaClass, "openWebView", "(Ljava/lang/String;IIII)V");
    c.callVoid(c.str(url), static_cast<jint>(left), static_cast<jint>(top), static_cast<jint>(width),
               static_cast<jint>(height));
}

void updateGlobal::closeWebView() {
    StaticCall c(kValtoJavaClass, "closeWebView", "()V");
    c.callVoid();
}

std::string updateGlobal::getAndroidMobileInfo(tag_AndroidMobileInfo kind) {
    StaticCall c(kValtoJavaClass, "getMachineInfoByType", "(I)Ljava/lang/String;");
    return c.callString("", static_cast<jint>(kind));
}

bool updateGlobal::isEnableWifi() {
    StaticCall c(kValtoJavaClass, "getConnectedType", "()I");
    return c.callInt(0) == 1;
}

void updateGlobal::sendMessage(const std::string& text) {
    StaticCall c(kValtoJavaClass, "osSendMessage", "(Ljava/lang/String;)V");
    c.callVoid(c.str(text));
}

void updateGlobal::FlurryTotalUI(const std::string& name) {
    if (getPlatName() != kAnalyticsChannel) return;
    StaticCall c(kValtoJavaClass, "FlurryTotal", "(Ljava/lang/String;)V");
    c.callVoid(c.str(name));
}

std::string updateGlobal::getPlatName() {
    StaticCall c(kThirdPartSdkClass, "getPlatformName", "()Ljava/lang/String;");
    return c.callString("default");
}

void updateGlobal::openXanduBBS() {
    StaticCall c(kThirdPartSdkClass, "openBBS", "()V");
    c.callVoid();
}

void updateGlobal::openXanduFeedback() {
    StaticCall c(kThirdPartSdkClass, "openFeedBack", "()V");
    c.callVoid();
}

void updateGlobal::chaibaoTotal(int level) {
    const std::string plat = getPlatName();
    bool gated = false;
    for (const char* name : kLevelMarkChannels) gated = gated || plat == name;
    if (!gated) return;
    StaticCall c(kThirdPartSdkClass, "chaibaoTotal", "(I)V");
    c.callVoid(static_cast<jint>(level));
}

void updateGlobal::setLoginServerLog(const std::string& text) {
    StaticCall c(kThirdPartSdkClass, "setLoginServerLog", "(Ljava/lang/String;)V");
    c.callVoid(c.str(text));
}

void updateGlobal::createRole(int zoneId) {
    StaticCall c(kThirdPartSdkClass, "createRole", "(I)V");
    c.callVoid(static_cast<jint>(zoneId));
}

void updateGlobal::enterGame(int zoneId) {
    StaticCall c(kThirdPartSdkClass, "enterGame", "(I)V");
    c.callVoid(static_cast<jint>(zoneId));
}

// ---- updater log ----

namespace {
char g_logFolder[1024] = {0};
}

void setLogPath(const char* folder) {
    if (folder == nullptr) folder = "";
    std::snprintf(g_logFolder, sizeof g_logFolder, "%s", folder);
}

void logUtil(const char* format, ...) {
    std::string path = std::string(g_logFolder) + "updateReslog.txt";

    char line[2049];
    size_t len = 0;
    const int64_t nowMs = os::WallMillis();
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    if (nowMs > 0 && localtime_r(&now, &local) != nullptr)
        len = std::strftime(line, sizeof line, "%Y-%m-%d %H:%M:%S ", &local);
    line[len] = '\0';

    if (format != nullptr) {
        va_list ap;
        va_start(ap, format);
        // Room for the line feed keeps the whole line within 2048 bytes.
        std::vsnprintf(line + len, sizeof line - 1 - len, format, ap);
        va_end(ap);
        len = std::strlen(line);
    }
    line[len++] = '\n';
    line[len] = '\0';

    FILE* f = std::fopen(path.c_str(), "a+");
    if (f == nullptr) {
        std::fputs(line, stderr);
        return;
    }
    std::fwrite(line, 1, len, f);
    std::fclose(f);
}
