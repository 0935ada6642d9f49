// The script host: loading the script, its entry calls and how their failures are
// reported, and the value conversions every native uses.

#include "ScriptKit.h"

#include "Engine/Alert.h"

namespace scripttest {
namespace {

// Each value is a Lua expression pasted into the script's return. Fractions are cut toward zero,
// so 2.9 gives 2 and -0.5 gives 0, and a numeric string such as '7' converts. What has no int form
// gives 0 and one report: 2^31 is 2147483648, one above the largest int, while -2^31 still fits.
TEST_F(ScriptTest, MessageProcResultsBecomeIntegers) {
    struct Case {
        const char* value;
        int expected;
        bool reported;
    } cases[] = {
        {"-1", -1, false},    {"2.9", 2, false},         {"-0.5", 0, false},       {"'7'", 7, false},
        {"'abc'", 0, true},   {"nil", 0, true},          {"1e300", 0, true},       {"0/0", 0, true},
        {"2^31", 0, true},    {"-2^31", -2147483647 - 1, false}, {"2^31 - 1", 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Load(std::string("function MessageProc() return ") + c.value + " end");
        // Clears what earlier cases reported, so the count below belongs to this value alone.
        ForgetReports();
        std::string xml = "<p id='a'/>", buttons = "0", texts = "0", items = "0";
        EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), c.expected);
        EXPECT_EQ(Reported(kToNumberFailed), c.reported ? 1u : 0u);
        EXPECT_EQ(lua_gettop(L()), 0);
    }
}

TEST_F(ScriptTest, EntryCallsPassTheirArgumentsInOrder) {
    // The recorder's result comes back through MessageProc as the 3 expected below.
    LoadRecorder("result = 3");
    std::string xml = "<p id='a'/>", buttons = "1,b,7,m,0,0", texts = "0", items = "2,x,1";
    EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 3);
    m_lua->SendChangeInfo("panel", 2, "1,e,4,go,1,0");
    m_lua->IconClickOnce("root", "icon");
    // A button press reaches the script through SingleClickEvent, the same function an icon's
    // single click calls.
    m_lua->BtnSetEventListener("root", "btn");
    m_lua->IconClickTwice("root", "box");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"MessageProc(<p id='a'/>|1,b,7,m,0,0|0|2,x,1)",
                                                 "DoMessage(panel|2|1,e,4,go,1,0)", "SingleClickEvent(root|icon)",
                                                 "SingleClickEvent(root|btn)", "DoubleClickEvent(root|box)"}));
    EXPECT_EQ(ReportText(), "");
}

TEST_F(ScriptTest, AMissingFunctionIsReportedEveryTimeAndLeavesTheStackEmpty) {
    Load("function MessageProc() return 0 end");
    // Repetition exposes a leak: one value left behind per failed call would make the stack 200
    // deep by the check below.
    for (int i = 0; i < 200; ++i)
        m_lua->IconClickTwice("root", "box");
    EXPECT_EQ(lua_gettop(L()), 0);
    EXPECT_EQ(Reported(kDoubleClickFailed), 200u);
    std::string xml = "<p id='a'/>", buttons = "0", texts = "0", items = "0";
    // The 0 is the script's own return value, so the host still runs calls after the failures; a
    // failed call would give 1.
    EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 0);
}

TEST_F(ScriptTest, AFailingCallIsReportedWithTheScriptAndLine) {
    Load("\n\nfunction MessageProc() error('broken') end");
    std::string xml, buttons, texts, items;
    EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 1);
    EXPECT_EQ(Reported(std::string(kMessageProcFailed) + "data/MessageProc.bin:3: broken"), 1u);
    EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(ScriptTest, ValtoAppPathIsTheResourceFolder) {
    // The global is read while the script loads, so it has to be set before the chunk runs.
    Load("root = ValtoAppPath");
    lua_getglobal(L(), "root");
    EXPECT_EQ(std::string(lua_tostring(L(), -1)), m_root + "/");
    lua_settop(L(), 0);
}

TEST_F(ScriptTest, ScriptsThatCannotRunLeaveAHostThatReports) {
    struct Case {
        const char* what;
        std::string source;
        const char* error;
    } cases[] = {
        {"syntax", "function MessageProc(", "data/MessageProc.bin:1:"},
        {"error while running", "x = nil + 1", "data/MessageProc.bin:1:"},
        // Precompiled chunks are refused before they are loaded.
        {"precompiled", std::string("\x1bLua\x51\x00\x01\x04\x08\x04\x08\x00", 12) + "garbage", "data/MessageProc.bin: precompiled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetReports();
        Load(c.source);
        EXPECT_EQ(Reported(std::string(kLoadFailed) + c.error), 1u);
        std::string xml, buttons, texts, items;
        // No case gets as far as defining MessageProc, so the call itself fails and returns 1,
        // unlike a bad return value, which gives 0.
        EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 1);
        EXPECT_EQ(Reported(kMessageProcFailed), 1u);
    }
}

TEST_F(ScriptTest, AMissingScriptFileStillGivesAHost) {
    m_lua.reset(new CLuaManager());
    ASSERT_NE(m_lua->GetState(), nullptr);
    EXPECT_EQ(Reported(kLoadFailed), 1u);
    std::string xml, buttons, texts, items;
    EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 1);
    m_lua->SendChangeInfo("p", 2, "0");
    EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(ScriptTest, ASecondHostOpensTheAssertBoxAndTakesOver) {
    Load("");
    const size_t boxes = assertBoxes();
    // The host made by Load is still alive here, which is what triggers the box.
    std::unique_ptr<CLuaManager> second(new CLuaManager());
    EXPECT_EQ(assertBoxes(), boxes + 1);
    EXPECT_EQ(CLuaManager::GetInstance(), second.get());
    // Destroying the second host clears the instance; it does not fall back to the first, though
    // that one still exists.
    second.reset();
    EXPECT_EQ(CLuaManager::GetInstance(), nullptr);
}

}  // namespace
}  // namespace scripttest
