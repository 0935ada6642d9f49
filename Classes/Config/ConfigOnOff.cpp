/*
 * Fetches a list of key=value switches and answers whether features are open. Init takes the
 * address from a local XML file and sends a GET request; ReadServerListBack passes the reply, or
 * the default list on failure, to SetConfigString. That fills m_switches and reports nine display
 * flags to the sink, so the sink has to be set before the reply arrives. If Init stops early, no
 * list is applied, not even the default one, and isOpenFunType then answers true for every type.
 */
#include "Config/ConfigOnOff.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Config/TableFile.h"
#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kConfigPath = "Config/database/loginConfig.xml";
const char* const kLogTag = "ConfigOnOff";

// As atoi reads it, with a number beyond the int range taken as the nearest int.
int ReadValue(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Opens and reads a byte: an empty file counts as readable and fails later as a dictionary.
bool CanRead(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // On POSIX systems fopen can succeed on a directory, and only the read sets the error flag.
    // Reaching the end of an empty file does not set it.
    std::fgetc(f);
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// A newer switch list takes over without a report.
CConfigOnOff::CConfigOnOff() : CSingleton(SSingletonTakeOver()) {}
CConfigOnOff::HiddenFeaturesSink CConfigOnOff::s_hiddenSink = nullptr;

void CConfigOnOff::SetHiddenFeaturesSink(HiddenFeaturesSink sink) { s_hiddenSink = sink; }

CConfigOnOff::~CConfigOnOff() {}

// With this list alone the four named features are shown and the other five display flags stay
// hidden, since their keys are missing.
const char* CConfigOnOff::DefaultList() {
    return "ios_config=1,ios_open_beauty=1,ios_open_multi_recharge=1,ios_open_update=1";
}

void CConfigOnOff::Init() {
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(kConfigPath);
    if (!CanRead(full)) {
        engine::Log::print(kLogTag, "找不到配置服务器列表地址文件");
        ConfigLog("ConfigOnOff.log", "loginConfig.xml文件打开失败");
        return;
    }
    CXmlParser xml;
    if (!xml.LoadXmlResource(full)) {
        ConfigLog("configOnOff.log", "读取服务器列表的配置不存在");
        engine::Log::print(kLogTag, "没有配置服务器列表文件%s", kConfigPath);
        return;
    }
    std::vector<std::string> sections;
    if (!xml.GetApps(sections)) {
        engine::Log::print(kLogTag, "没有配置服务器列表地址文件");
        return;
    }
    if (sections.empty()) {
        ConfigLog("configOnOff.log", "读取服务器列表的配置数据没有了");
        engine::Log::print(kLogTag, "没有配置服务器列表地址");
        return;
    }
    std::string url;
    if (!xml.GetString(url, "serverconfig", "configlist")) {
        engine::Log::print(kLogTag, "没有配置服务器列表地址");
        return;
    }

    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag("12345");
    request->setResponseCallback(this, &CConfigOnOff::ReadServerListBack);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // The timeout is taken here, so SetReadTimeoutMs affects this fetch only when called before
    // Init.
    client->setTimeoutForReadMs(m_readTimeoutMs);
    client->send(request);
    request->release();
}

void CConfigOnOff::ReadServerListBack(engine::Object*, engine::HttpResponse* reply) {
    std::string text;
    if (reply && reply->isSucceed())
        text = reply->getResponseText();
    else
        text = DefaultList();
    // The list goes to the instance current at reply time, which may be a newer one than the
    // sender, or none at all.
    if (GetInstance()) GetInstance()->SetConfigString(text);
}

void CConfigOnOff::SetConfigString(std::string list) {
    if (list.empty()) return;
    // Example: "IOS_Config=1,fun_7=0,fun_7=1,abc" stores ios_config as 1, fun_7 as 0 because
    // emplace keeps the first value, and abc as 1 because an entry without a value counts as
    // switched on.
    for (const std::string& entry : StrSplit(list, ",")) {
        std::vector<std::string> pieces = StrSplit(entry, "=");
        if (pieces.empty()) continue;
        std::string value = pieces.size() >= 2 ? pieces[1] : std::string("1");
        m_switches.emplace(AsciiLower(pieces[0]), value);
    }

    if (!s_hiddenSink) return;
    static const char* const kKeys[] = {"ios_config",    "ios_open_multi_recharge", "ios_open_beauty",
                                        "ios_open_update", "ios_opentw_facebook",   "ios_open_scbz",
                                        "ios_open_sw",   "ios_open_qxsh",           "ios_open_wjdc"};
    // A missing key reads as 0 (hidden).
    auto hidden = [this](const char* key) {
        auto it = m_switches.find(key);
        // Only the exact value 1 shows a display feature; 2 hides it just as 0 does.
        return it == m_switches.end() || ReadValue(it->second) != 1;
    };
    SHiddenFeatures features;
    // Flags are matched to kKeys by index, so a key inserted in the middle of the array moves
    // every flag after it.
    features.bVip = hidden(kKeys[0]);
    features.bMultiRecharge = hidden(kKeys[1]);
    features.bBeauty = hidden(kKeys[2]);
    features.bUpdate = hidden(kKeys[3]);
    features.bFaceBook = hidden(kKeys[4]);
    features.bSCBZ = hidden(kKeys[5]);
    features.bSW = hidden(kKeys[6]);
    features.bQXSH = hidden(kKeys[7]);
    features.bWJDC = hidden(kKeys[8]);
    // Only settings that took the flags pin the missing keys (empty), so a later list
    // cannot change them.
    if (!s_hiddenSink(features)) return;
    // Keys already present keep their values. An empty text reads as 0, so a pinned feature
    // remains hidden.
    for (const char* key : kKeys) m_switches.emplace(key, std::string());
}

// Keys were stored in lower case and this lookup does not convert, so pass a lower-case key. A
// missing key and a pinned one both give an empty text.
std::string CConfigOnOff::GetConfigValue(std::string& key) const {
    if (key.empty() || m_switches.empty()) return std::string();
    auto it = m_switches.find(key);
    return it == m_switches.end() ? std::string() : it->second;
}

bool CConfigOnOff::isOpenFunType(int type) const {
    auto it = m_switches.find("fun_" + IntToString(type));
    if (it == m_switches.end()) return true;
    // Unlike the display flags, functions are open by default: fun_7=0 closes type 7, while
    // fun_7=2 or no entry leaves it open.
    return ReadValue(it->second) != 0;
}

}  // namespace Dax
