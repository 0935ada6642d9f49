// Open-panel messages in the running game world: the script decides, and for a panel it
// declines the world sends every button's request with all its parameters.

extern "C" {
#include <lua.h>
}

#include "../world/WorldRouteFixture.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "Logic/scriptsManager/LuaXML.h"
#include "SDK/core/CDataParse.h"
#include "ui/ImageFixture.h"

namespace {

// Sends open-panel messages through the world's MessageProc and inspects the requests that come
// out. Script puts a new Lua host over the test's own source and has to run before Open. The
// script's answer steers the rest: after -2 the world sends one request for each button, after 0
// it sends none.
struct Button {
    std::string name;
    int scriptId;
    std::string method;
    std::vector<std::string> params;
};

// Follows the record the handler reads: name, script id, method, one byte, parameter count,
// parameters.
std::string OpenPanel(const std::vector<Button>& buttons)
{
    Dax::CDataBuff b;
    b.PushString("<panel id=\"p\"/>");
    b.PushShort(static_cast<short>(buttons.size()));
    for (const Button& button : buttons) {
        b.PushString(button.name);
        b.PushInt(button.scriptId);
        b.PushString(button.method);
        b.PushChar(0);
        b.PushShort(static_cast<short>(button.params.size()));
        for (const std::string& param : button.params)
            b.PushString(param);
    }
    // Two zero counts stand for no texts and no items. They cannot be left out, since a message
    // that ends early is dropped.
    b.PushShort(0);
    b.PushShort(0);
    return worldtest::Bytes(b);
}

class ScriptWorld : public worldtest::WorldRouteTest {
protected:
    // The world's host again, over a script of the test's own.
    void Script(const std::string& source)
    {
        ASSERT_TRUE(uiw::SaveText(m_root + "/data/MessageProc.bin", source));
        // The old host goes before the new one is made. The new pointer is not kept here;
        // GetInstance hands it out later.
        delete CLuaManager::GetInstance();
        new CLuaManager();
    }
    // The module's entity pairs belong to the process and not to a Lua state, so they are dropped
    // separately, after the base has finished.
    void TearDown() override
    {
        WorldRouteTest::TearDown();
        luaclose_LuaXML_lib(nullptr);
    }
    void Open(const std::string& bytes) { m_world->MessageProc(148102, bytes.data(), static_cast<unsigned>(bytes.size())); }
};

TEST_F(ScriptWorld, ADeclinedPanelSendsEveryButtonWithAllItsParameters) {
    Script("function MessageProc() return -2 end");
    // Parameter counts of 0, 1 and 3, with an empty text in the middle of the last, so a lost or
    // skipped parameter shifts what is read below.
    const std::vector<Button> buttons = {{"b0", 5, "m0", {}}, {"b1", 6, "m1", {"x"}}, {"b3", 7, "m3", {"a", "", "c"}}};
    Open(OpenPanel(buttons));
    ASSERT_EQ(SentIds(), (std::vector<unsigned>{148201, 148201, 148201}));
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        Dax::CDataParse in(m_requests[i].body.data(), static_cast<unsigned>(m_requests[i].body.size()));
        EXPECT_EQ(in.ReadINT(), buttons[i].scriptId);
        EXPECT_EQ(in.ReadString(), buttons[i].method);
        ASSERT_EQ(in.ReadINT16(), static_cast<short>(buttons[i].params.size()));
        for (const std::string& param : buttons[i].params)
            EXPECT_EQ(in.ReadString(), param);
        // End shows that nothing follows the last parameter, and Failed that no read ran past the
        // body.
        EXPECT_TRUE(in.End());
        EXPECT_FALSE(in.Failed());
    }
}

TEST_F(ScriptWorld, ATakenOrCutPanelSendsNothing) {
    // The global counts the calls, so the test can ask the state afterwards how often the script
    // ran.
    Script("opened = 0 function MessageProc() opened = opened + 1 return 0 end");
    const std::string bytes = OpenPanel({{"b1", 6, "m1", {"x", "y"}}});
    Open(bytes);
    EXPECT_TRUE(m_requests.empty());
    // Cut anywhere: no script call and no answer of the world either.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        Open(bytes.substr(0, cut));
        EXPECT_TRUE(m_requests.empty());
    }
    lua_State* state = CLuaManager::GetInstance()->GetState();
    lua_getglobal(state, "opened");
    // One call for the whole message and none for the cut ones.
    EXPECT_EQ(lua_tointeger(state, -1), 1);
    lua_settop(state, 0);
}

}  // namespace
