#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "Config/ConfigOnOff.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Logic/Setting/CSystemSetting.h"
#include "config_fixture.h"
#include "fixtures/PlistWriter.h"
#include "loopback/RawHttpResponder.h"

using Dax::CConfigOnOff;
using Dax::CSystemSetting;
using loopback::RawHttpResponse;
using namespace std::chrono_literals;

namespace {

std::string Value(const CConfigOnOff& switches, std::string key) { return switches.GetConfigValue(key); }

// The nine hide flags in the order the switch list applies them.
struct HideFlag {
    const char* key;
    bool (CSystemSetting::*get)() const;
};
const HideFlag kHideFlags[] = {
    {"ios_config", &CSystemSetting::getHideVip},
    {"ios_open_multi_recharge", &CSystemSetting::getHideMultiRecharge},
    {"ios_open_beauty", &CSystemSetting::GetHideBeauty},
    {"ios_open_update", &CSystemSetting::GetHideUpdate},
    {"ios_opentw_facebook", &CSystemSetting::GetHideFaceBook},
    {"ios_open_scbz", &CSystemSetting::GetHideSCBZ},
    {"ios_open_sw", &CSystemSetting::GetHideSW},
    {"ios_open_qxsh", &CSystemSetting::GetHideQXSH},
    {"ios_open_wjdc", &CSystemSetting::GetHideWJDC},
};

// The keys whose features stay visible; every other flag must be set.
void ExpectHidden(const CSystemSetting& setting, std::set<std::string> shown) {
    for (const HideFlag& flag : kHideFlags) {
        SCOPED_TRACE(flag.key);
        EXPECT_EQ((setting.*flag.get)(), shown.count(flag.key) == 0);
    }
}

}  // namespace

class ConfigOnOffTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        engine::Log::clearEntries();
        m_setting.reset(new CSystemSetting());
        m_switches = new CConfigOnOff();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        m_switches->release();
        m_setting.reset();
        ConfigFixture::TearDown();
    }

    void WriteLoginConfig(const std::string& url) {
        fixtures::PlistWriter plist;
        plist.Section("font").SetString("format", "Arial");
        plist.Section("serverconfig").SetString("serverlist", "http://127.0.0.1:1/list");
        plist.SetString("configlist", url);
        WriteAsset("Config/database/loginConfig.xml", plist.Xml());
    }

    // Starts the fetch against the responder and runs frames until the answer was
    // written and a few frames have passed to deliver it.
    void FetchWith(const RawHttpResponse& response, std::chrono::milliseconds limit = 10s) {
        m_server.enqueue(response);
        WriteLoginConfig(m_server.url("/switches"));
        m_switches->Init();
        auto end = std::chrono::steady_clock::now() + limit;
        while (m_server.answeredCount() == 0 && std::chrono::steady_clock::now() < end) Frame();
        for (int i = 0; i < 40; ++i) Frame();
    }
    static void Frame() {
        engine::Director::getInstance()->frame(1.f / 60);
        std::this_thread::sleep_for(5ms);
    }
    bool EngineLogged(const std::string& text) const {
        for (const auto& e : engine::Log::entries())
            if (e.text == text) return true;
        return false;
    }
    void ExpectDefaultList() const {
        EXPECT_EQ(Value(*m_switches, "ios_config"), "1");
        EXPECT_EQ(Value(*m_switches, "ios_open_beauty"), "1");
        EXPECT_EQ(Value(*m_switches, "ios_open_multi_recharge"), "1");
        EXPECT_EQ(Value(*m_switches, "ios_open_update"), "1");
        EXPECT_EQ(Value(*m_switches, "ios_open_sw"), "");
        EXPECT_TRUE(m_switches->isOpenFunType(105));
        ExpectHidden(*m_setting, {"ios_config", "ios_open_beauty", "ios_open_multi_recharge", "ios_open_update"});
    }

    std::unique_ptr<CSystemSetting> m_setting;
    loopback::RawHttpResponder m_server;
    CConfigOnOff* m_switches = nullptr;
};

TEST_F(ConfigOnOffTest, SuccessfulReplyIsParsedIntoTheTable) {
    FetchWith(RawHttpResponse::Ok("ios_config=1,IOS_OPEN_SW=1,fun_105=0"));
    std::vector<loopback::RawHttpRequest> seen = m_server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/switches");
    EXPECT_EQ(Value(*m_switches, "ios_config"), "1");
    EXPECT_EQ(Value(*m_switches, "ios_open_sw"), "1");
    EXPECT_EQ(Value(*m_switches, "IOS_OPEN_SW"), "");
    EXPECT_FALSE(m_switches->isOpenFunType(105));
    EXPECT_TRUE(m_switches->isOpenFunType(106));
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 30);
    ExpectHidden(*m_setting, {"ios_config", "ios_open_sw"});
}

TEST_F(ConfigOnOffTest, HideFlagsShowOnlyValuesReadingAsOne) {
    struct Case {
        const char* list;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {"ios_config=2,ios_open_beauty=0,ios_open_update=abc", {}},
        {"ios_config=01,ios_open_beauty=1x,ios_open_wjdc= 1", {"ios_config", "ios_open_beauty", "ios_open_wjdc"}},
        {" ios_config=1,ios_open_scbz", {"ios_open_scbz"}},
        {"IOS_OPEN_QXSH=1,ios_opentw_facebook=1,ios_open_multi_recharge=1",
         {"ios_open_qxsh", "ios_opentw_facebook", "ios_open_multi_recharge"}},
        // Beyond the int range a value reads as the nearest int, never as 1 by wrapping.
        {"ios_config=4294967297,ios_open_sw=-4294967295,ios_open_update=1", {"ios_open_update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // A fresh settings object shows all nine features, so a missed setter shows.
        m_setting.reset();
        m_setting.reset(new CSystemSetting());
        CConfigOnOff* switches = new CConfigOnOff();
        switches->SetConfigString(c.list);
        ExpectHidden(*m_setting, c.shown);
        switches->release();
    }
}

TEST_F(ConfigOnOffTest, LaterListReappliesTheHeldValues) {
    m_switches->SetConfigString("ios_config=1");
    ExpectHidden(*m_setting, {"ios_config"});
    // The first pass entered the eight missing flag keys with empty values, so a
    // later list can change none of the nine; only new keys are added.
    EXPECT_EQ(Value(*m_switches, "ios_open_sw"), "");
    m_switches->SetConfigString("ios_config=0,ios_open_sw=1,fun_9=0");
    ExpectHidden(*m_setting, {"ios_config"});
    EXPECT_FALSE(m_switches->isOpenFunType(9));
    // An empty list applies nothing, not even the held values.
    m_setting->setHideVip(true);
    m_switches->SetConfigString("");
    EXPECT_TRUE(m_setting->getHideVip());
}

TEST_F(ConfigOnOffTest, WithoutSettingsOnlyTheTableIsFilled) {
    m_setting.reset();
    m_switches->SetConfigString("ios_config=1,fun_3=0");
    EXPECT_EQ(Value(*m_switches, "ios_config"), "1");
    EXPECT_FALSE(m_switches->isOpenFunType(3));
    // The flag keys are entered only while the settings exist, so a later list still sets them.
    m_switches->SetConfigString("ios_open_sw=1");
    EXPECT_EQ(Value(*m_switches, "ios_open_sw"), "1");
    m_setting.reset(new CSystemSetting());
    m_switches->SetConfigString("ios_open_qxsh=1");
    ExpectHidden(*m_setting, {"ios_config", "ios_open_sw", "ios_open_qxsh"});
}

TEST_F(ConfigOnOffTest, FailedFetchAppliesTheDefaultList) {
    struct Case {
        const char* name;
        RawHttpResponse response;
    };
    const Case cases[] = {
        {"server error", RawHttpResponse::Status(500, "Internal Server Error", "ios_open_sw=1")},
        {"closed without answer", RawHttpResponse::Hangup()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_switches->release();
        m_switches = new CConfigOnOff();
        FetchWith(c.response);
        ExpectDefaultList();
    }
}

TEST_F(ConfigOnOffTest, EmptySuccessfulBodyChangesNothing) {
    FetchWith(RawHttpResponse::Ok(""));
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(Value(*m_switches, "ios_config"), "");
    EXPECT_TRUE(m_switches->isOpenFunType(105));
}

TEST_F(ConfigOnOffTest, ListRules) {
    struct Case {
        const char* list;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"fun_7", "fun_7", "1"},
        {"fun_7=0,fun_7=1", "fun_7", "0"},
        {"IOS_Config=2", "ios_config", "2"},
        {" ios_config=1", " ios_config", "1"},
        {" ios_config=1", "ios_config", ""},
        {"a==b=c", "a", "b"},
        {",,,x=1,,", "x", "1"},
        {"v= 1 ", "v", " 1 "},
        {"=5", "5", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CConfigOnOff* switches = new CConfigOnOff();
        switches->SetConfigString(c.list);
        EXPECT_EQ(Value(*switches, c.key), c.value);
        switches->release();
    }
    m_switches->SetConfigString("fun_1=0,fun_2=abc,fun_3=01,fun_4=1x,FUN_5=0,fun_6");
    EXPECT_FALSE(m_switches->isOpenFunType(1));
    EXPECT_FALSE(m_switches->isOpenFunType(2));
    EXPECT_TRUE(m_switches->isOpenFunType(3));
    EXPECT_TRUE(m_switches->isOpenFunType(4));
    EXPECT_FALSE(m_switches->isOpenFunType(5));
    EXPECT_TRUE(m_switches->isOpenFunType(6));
    EXPECT_TRUE(m_switches->isOpenFunType(8));
    // Out of the int range a value reads as the nearest int, so it is not 0.
    m_switches->SetConfigString("fun_11=4294967296,fun_12=-4294967296");
    EXPECT_TRUE(m_switches->isOpenFunType(11));
    EXPECT_TRUE(m_switches->isOpenFunType(12));
    m_switches->SetConfigString("fun_1=1");  // later lists only add new keys
    EXPECT_FALSE(m_switches->isOpenFunType(1));
    std::string empty;
    EXPECT_EQ(m_switches->GetConfigValue(empty), "");
}

TEST_F(ConfigOnOffTest, InstanceFollowsTheObject) {
    EXPECT_EQ(CConfigOnOff::Getinstance(), m_switches);
    CConfigOnOff* other = new CConfigOnOff();
    EXPECT_EQ(CConfigOnOff::Getinstance(), other);
    EXPECT_TRUE(AssertTexts().empty());  // no single-instance check here
    other->release();
    EXPECT_EQ(CConfigOnOff::Getinstance(), nullptr);
}

TEST_F(ConfigOnOffTest, BrokenConfigurationMakesNoRequest) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        const char* engineLine;
        const char* classLog;
        const char* classLine;
    };
    const Case cases[] = {
        {"missing file", nullptr, "找不到配置服务器列表地址文件", "ConfigOnOff.log", "loginConfig.xml文件打开失败"},
        // An empty file can be read; it fails as a dictionary.
        {"empty file", "", "没有配置服务器列表文件Config/database/loginConfig.xml", "configOnOff.log",
         "读取服务器列表的配置不存在"},
        {"not a dictionary", "<html>nope</html>", "没有配置服务器列表文件Config/database/loginConfig.xml",
         "configOnOff.log", "读取服务器列表的配置不存在"},
        {"no address",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>serverconfig</key>"
         "<dict><key>serverlist</key><string>x</string></dict></dict></plist>",
         "没有配置服务器列表地址", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clearEntries();
        m_log.clear();
        std::remove(AssetPath("Config/database/loginConfig.xml").c_str());
        if (c.file) WriteAsset("Config/database/loginConfig.xml", std::string(c.file));
        m_switches->Init();
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_TRUE(EngineLogged(c.engineLine));
        if (c.classLog) {
            std::vector<std::string> lines = LogLines(c.classLog);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.classLine);
        }
        EXPECT_EQ(Value(*m_switches, "ios_config"), "");
    }
    EXPECT_EQ(m_server.requestCount(), 0u);
}

// The product waits 30 s (checked on the client by SuccessfulReplyIsParsedIntoTheTable);
// here the wait is shortened so that the fallback shows in a fraction of a second.
TEST_F(ConfigOnOffTest, ReadTimeOutAppliesTheDefaultList) {
    EXPECT_EQ(CConfigOnOff::kReadTimeoutSeconds, 30);
    RawHttpResponse stall = RawHttpResponse::Stall(20s, "ios_open_sw=1");
    m_server.enqueue(stall);
    WriteLoginConfig(m_server.url("/slow"));
    m_switches->SetReadTimeoutMs(300);
    auto start = std::chrono::steady_clock::now();
    m_switches->Init();
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForReadMs(), 300);
    while (Value(*m_switches, "ios_config").empty() && std::chrono::steady_clock::now() - start < 5s) Frame();
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, 250ms) << "the answer came before the time-out";
    EXPECT_LT(elapsed, 5s);
    ExpectDefaultList();
}
