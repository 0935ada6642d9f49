#pragma once

#include "VerUpdate/JniSupport.h"

#include <atomic>
#include <string>

// Android device information kinds as numbered by the Java side.
enum tag_AndroidMobileInfo {
    AndroidMobileInfo_DeviceId = 1,
    AndroidMobileInfo_2 = 2,
    AndroidMobileInfo_3 = 3,
    AndroidMobileInfo_4 = 4,
    AndroidMobileInfo_5 = 5,
    AndroidMobileInfo_6 = 6,
    AndroidMobileInfo_7 = 7,
    AndroidMobileInfo_Version = 8,
    AndroidMobileInfo_9 = 9,
    AndroidMobileInfo_10 = 10,
};

// Java class paths of the application side.
extern const char* const kValtoJavaClass;     // "com/morvane77/valto"
extern const char* const kThirdPartSdkClass;  // "com/morvane77/ThirdPartSdk"

class updateGlobal {
public:
    static updateGlobal* getInstance();

    // Storage path and memory figures.
    void set_sdCardPath_android(const std::string& path);
    std::string get_sdCardPath_android() const;
    bool isScardExist_android() const;
    void setMemInfo(int sysFreeMem, int selfUseMem);
    int getSysFreeMemAndroid() const;
    int getSelfUseMemAndroid() const;

    // Update outcome: the resource sub-folder, repair flag and where assets come from.
    void set_resource_subfolder(const std::string& folder);
    std::string get_resource_subfolder() const;
    void setRepair(bool repair);
    bool isRepair() const;
    void set_is_read_from_app(bool b);
    bool get_is_read_from_app() const;

    // Outgoing calls to "com/morvane77/valto".
    void callSetupAPK(const std::string& path);
    void showLogo();
    int copyfileByJava(const std::string& from, const std::string& to);
    void exitGameByAndroid();
    std::string getClipboard();
    void setClipboard(const std::string& text);
    void OpenUrlByBrowser(const std::string& url);
    void openWebView(int left, int top, int width, int height, const std::string& url);
    void closeWebView();
    std::string getAndroidMobileInfo(tag_AndroidMobileInfo kind);
    bool isEnableWifi();
    void sendMessage(const std::string& text);
    void FlurryTotalUI(const std::string& name);

    // Outgoing calls to "com/morvane77/ThirdPartSdk".
    std::string getPlatName();
    void openXanduBBS();
    void openXanduFeedback();
    void chaibaoTotal(int level);
    void setLoginServerLog(const std::string& text);
    void createRole(int zoneId);
    void enterGame(int zoneId);

private:
    updateGlobal() = default;

    std::string m_resourceSubFolder;
    std::atomic<bool> m_repair{false};
    std::string m_sdCardPath;
    bool m_readFromApp = true;
    // Written by Java threads, read by the main thread.
    std::atomic<int> m_sysFreeMem{0};
    std::atomic<int> m_selfUseMem{0};
};

// Updater log: folder (ending in "/") + "updateReslog.txt".
void setLogPath(const char* folder);
void logUtil(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
