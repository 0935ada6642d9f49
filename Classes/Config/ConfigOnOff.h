#pragma once
// Server-driven feature switches: the switch list named in "Config/database/loginConfig.xml"
// is fetched over HTTP at start; the "fun_<type>" switches close functions for the unlock gate.

#include <map>
#include <string>

#include "Engine/Object.h"
#include "SDK/core/Singleton.h"

namespace engine {
class HttpResponse;
}

namespace Dax {

class CConfigOnOff : public engine::Object, public CSingleton<CConfigOnOff> {
public:
    // Seconds the fetch waits for the reply before the default list applies.
    static constexpr int kReadTimeoutSeconds = 30;

    // The display switches the list decides; true hides the feature.
    struct SHiddenFeatures {
        bool bVip = false;
        bool bMultiRecharge = false;
        bool bBeauty = false;
        bool bUpdate = false;
        bool bFaceBook = false;
        bool bSCBZ = false;
        bool bSW = false;
        bool bQXSH = false;
        bool bWJDC = false;
    };
    // Where they go (the screen settings), set by the kernel at start-up; false when there
    // are no settings to take them.
    typedef bool (*HiddenFeaturesSink)(const SHiddenFeatures& hidden);
    static void SetHiddenFeaturesSink(HiddenFeaturesSink sink);

    CConfigOnOff();
    ~CConfigOnOff() override;

    static CConfigOnOff* Getinstance() { return GetInstance(); }
    static void ReleaseInstance(CConfigOnOff* instance) { instance->release(); }

    // Reads the list's address and starts the fetch; the reply arrives during a later frame.
    void Init();
    void ReadServerListBack(engine::Object* sender, engine::HttpResponse* reply);

    // Adds the list's key=value entries; the first value of a key wins.
    void SetConfigString(std::string list);
    std::string GetConfigValue(std::string& key) const;
    // type: a System_Type value of the function-unlock gate.
    bool isOpenFunType(int type) const;

    // The list applied when the fetch fails.
    static const char* DefaultList();

    // Tests wait a shorter time than kReadTimeoutSeconds.
    void SetReadTimeoutMs(long ms) { m_readTimeoutMs = ms; }

private:
    std::map<std::string, std::string> m_switches;
    long m_readTimeoutMs = kReadTimeoutSeconds * 1000L;
    static HiddenFeaturesSink s_hiddenSink;
};

}  // namespace Dax
