/*
 * Keeps the paths, flags and memory figures the client shares, forwards requests to static Java
 * methods, and writes the updater log. Each outgoing call names a class, a method and a JNI
 * descriptor, and its arguments must match that descriptor in number, type and order. The stored
 * paths reach the engine's file layer only through set_is_read_from_app, so the path and
 * sub-folder setters have to run before it. The log functions stand outside the class and share
 * only the folder buffer.
 */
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

}  // namespace

// Made on the first call and never deleted. C++ runs the initialiser of a local static once even
// when several threads arrive together, so a Java thread may be the first caller.
updateGlobal* updateGlobal::getInstance() {
    static updateGlobal* instance = new updateGlobal();
    return instance;
}

void updateGlobal::set_sdCardPath_android(const std::string& path) { m_sdCardPath = path; }
std::string updateGlobal::get_sdCardPath_android() const { return m_sdCardPath; }
bool updateGlobal::isScardExist_android() const { return !m_sdCardPath.empty(); }

// Each figure is stored atomically, but the pair is not: a reader between the two stores sees the
// new system figure beside the old own one.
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

// Copies the current paths into the engine's file layer, so a path or sub-folder set afterwards
// has no effect there until this runs again. The product folder depends on the channel: for
// "flurry" it is "valto/flurry".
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
    JniStaticCall c(kValtoJavaClass, "setupAPK", "(Ljava/lang/String;)V");
    c.callVoid(c.str(path));
}

void updateGlobal::showLogo() {
    JniStaticCall c(kValtoJavaClass, "showLogo", "()V");
    c.callVoid();
}

int updateGlobal::copyfileByJava(const std::string& from, const std::string& to) {
    JniStaticCall c(kValtoJavaClass, "copy", "(Ljava/lang/String;Ljava/lang/String;)I");
    jstring a = c.str(from);
    jstring b = c.str(to);
    // The -1 is not passed to Java, whose method takes two strings; it is the result used when the
    // call cannot deliver one.
    return c.callInt(-1, a, b);
}

void updateGlobal::exitGameByAndroid() {
    JniStaticCall c(kValtoJavaClass, "exitGame", "()V");
    c.callVoid();
}

std::string updateGlobal::getClipboard() {
    JniStaticCall c(kValtoJavaClass, "getClipboard", "()Ljava/lang/String;");
    return c.callString("");
}

void updateGlobal::setClipboard(const std::string& text) {
    JniStaticCall c(kValtoJavaClass, "setClipboard", "(Ljava/lang/String;)V");
    c.callVoid(c.str(text));
}

void updateGlobal::OpenUrlByBrowser(const std::string& url) {
    JniStaticCall c(kValtoJavaClass, "openUrl", "(Ljava/lang/String;)V");
    c.callVoid(c.str(url));
}

void updateGlobal::openWebView(int left, int top, int width, int height, const std::string& url) {
    JniStaticCall c(kValtoJavaClass, "openWebView", "(Ljava/lang/String;IIII)V");
    // The descriptor puts the string before the four ints, so the url goes first here although it
    // is the last C++ parameter.
    c.callVoid(c.str(url), static_cast<jint>(left), static_cast<jint>(top), static_cast<jint>(width),
               static_cast<jint>(height));
}

void updateGlobal::closeWebView() {
    JniStaticCall c(kValtoJavaClass, "closeWebView", "()V");
    c.callVoid();
}

std::string updateGlobal::getAndroidMobileInfo(tag_AndroidMobileInfo kind) {
    JniStaticCall c(kValtoJavaClass, "getMachineInfoByType", "(I)Ljava/lang/String;");
    return c.callString("", static_cast<jint>(kind));
}

bool updateGlobal::isEnableWifi() {
    JniStaticCall c(kValtoJavaClass, "getConnectedType", "()I");
    // Only type 1 counts as Wi-Fi; the fallback 0 therefore reads as not connected by Wi-Fi.
    return c.callInt(0) == 1;
}

void updateGlobal::sendMessage(const std::string& text) {
    JniStaticCall c(kValtoJavaClass, "osSendMessage", "(Ljava/lang/String;)V");
    c.callVoid(c.str(text));
}

void updateGlobal::FlurryTotalUI(const std::string& name) {
    // Compares the text, not the pointer, and returns before the Java method is looked up on other
    // channels.
    if (getPlatName() != kAnalyticsChannel) return;
    JniStaticCall c(kValtoJavaClass, "FlurryTotal", "(Ljava/lang/String;)V");
    c.callVoid(c.str(name));
}

std::string updateGlobal::getPlatName() {
    JniStaticCall c(kThirdPartSdkClass, "getPlatformName", "()Ljava/lang/String;");
    return c.callString("default");
}

void updateGlobal::openXanduBBS() {
    JniStaticCall c(kThirdPartSdkClass, "openBBS", "()V");
    c.callVoid();
}

void updateGlobal::openXanduFeedback() {
    JniStaticCall c(kThirdPartSdkClass, "openFeedBack", "()V");
    c.callVoid();
}

void updateGlobal::chaibaoTotal(int level) {
    const std::string plat = getPlatName();
    bool gated = false;
    // The channel name is fetched once before the loop, because each getPlatName call goes through
    // Java.
    for (const char* name : kLevelMarkChannels) gated = gated || plat == name;
    if (!gated) return;
    JniStaticCall c(kThirdPartSdkClass, "chaibaoTotal", "(I)V");
    c.callVoid(static_cast<jint>(level));
}

void updateGlobal::setLoginServerLog(const std::string& text) {
    JniStaticCall c(kThirdPartSdkClass, "setLoginServerLog", "(Ljava/lang/String;)V");
    c.callVoid(c.str(text));
}

void updateGlobal::createRole(int zoneId) {
    JniStaticCall c(kThirdPartSdkClass, "createRole", "(I)V");
    c.callVoid(static_cast<jint>(zoneId));
}

void updateGlobal::enterGame(int zoneId) {
    JniStaticCall c(kThirdPartSdkClass, "enterGame", "(I)V");
    c.callVoid(static_cast<jint>(zoneId));
}

// ---- updater log ----

namespace {
char g_logFolder[1024] = {0};
}

void setLogPath(const char* folder) {
    // A null folder becomes an empty one, and the log then lands in the working directory. Longer
    // paths are cut to 1023 characters by the buffer size.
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
    // Without a usable clock or local time the length stays 0 and the line simply starts with the
    // message.
    if (nowMs > 0 && localtime_r(&now, &local) != nullptr)
        len = std::strftime(line, sizeof line, "%Y-%m-%d %H:%M:%S ", &local);
    // Ends the text at the stamp, so the buffer is a valid string even when nothing is appended to
    // it.
    line[len] = '\0';

    if (format != nullptr) {
        va_list ap;
        va_start(ap, format);
        // Room for the line feed keeps the whole line within 2048 bytes.
        std::vsnprintf(line + len, sizeof line - 1 - len, format, ap);
        va_end(ap);
        // Measured anew because vsnprintf returns the length the full text would have had, which
        // is too large after a cut. With a 20-byte stamp it may write 2027 characters, giving a
        // length of 2047; the line feed then takes index 2047 and the final zero index 2048.
        len = std::strlen(line);
    }
    line[len++] = '\n';
    line[len] = '\0';

    // Opened and closed for every line, so a line is handed to the system before the call returns.
    // If the file cannot be opened the line goes to stderr instead.
    FILE* f = std::fopen(path.c_str(), "a+");
    if (f == nullptr) {
        std::fputs(line, stderr);
        return;
    }
    std::fwrite(line, 1, len, f);
    std::fclose(f);
}
