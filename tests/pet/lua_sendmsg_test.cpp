// The script native that posts a client message: the payload repeats the id and then
// holds the fields its format names.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <functional>
#include <memory>

#include "../hub/HubFixture.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "SDK/core/CDataBuff.h"

namespace {

// Runs short Lua scripts against a fresh script manager and checks the client message each one
// posts. Every case pairs a script with a function that packs the expected fields by hand, and the
// loop compares the whole list of posted messages with that buffer. The hub fixture has to be up
// before the manager is created, and the manager goes away before the hub does.
class LuaSendMsgTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        m_lua.reset(new CLuaManager());
        ASSERT_NE(m_lua->GetState(), nullptr);
    }
    void TearDown() override {
        m_lua.reset();
        HubTest::TearDown();
    }
    void Run(const std::string& script) {
        ASSERT_EQ(luaL_dostring(m_lua->GetState(), script.c_str()), 0) << lua_tostring(m_lua->GetState(), -1);
    }
    static std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

    std::unique_ptr<CLuaManager> m_lua;
};

TEST_F(LuaSendMsgTest, TheFormatPicksTheFields) {
    // In 'd-d' the dash names no field and uses up no argument, so 1 and 2 still land in the two
    // ints.
    struct Case {
        const char* script;
        unsigned id;
        std::function<void(Dax::CDataBuff&)> fields;
    } cases[] = {
        {"Lua_SendMsg(10062, 'dsw', 7, '宝', 3)", 10062,
         [](Dax::CDataBuff& b) { b.PushInt(7); b.PushString("宝"); b.PushShort(3); }},
        {"Lua_SendMsg(10062, 'd-d', 1, 2)", 10062, [](Dax::CDataBuff& b) { b.PushInt(1); b.PushInt(2); }},
        {"Lua_SendMsg(500, '')", 500, [](Dax::CDataBuff&) {}},
        // Values of the wrong type read as 0 and "": a table, nil, a boolean.
        {"Lua_SendMsg(501, 'dsd', {}, nil, false)", 501,
         [](Dax::CDataBuff& b) { b.PushInt(0); b.PushString(""); b.PushInt(0); }},
        {"Lua_SendMsg(502, 'w', 1e300)", 502, [](Dax::CDataBuff& b) { b.PushShort(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Run(c.script);
        Dax::CDataBuff expected;
        expected.PushInt(static_cast<int>(c.id));
        c.fields(expected);
        // The list must hold exactly one message, so a second post or a leftover from an earlier
        // case fails too.
        const std::vector<hubtest::SPosted> posted = {{c.id, Bytes(expected)}};
        EXPECT_EQ(PostedWith(), posted);
    }
}

}  // namespace
