// The script panels in the running client beside the HUD's own windows: the skill grid's
// first button ("main_skillgrid1" with its "icon") and the system chat strip ("chat_sys"
// with its "flip_area1"), whose pieces use those widgets every frame. Server messages of
// module 148 and the script's natives naming them change nothing, while the script's own
// panel is served. Run under ASan: a widget freed under its piece is used on the next frame.

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "SDK/gui/CIcon.h"
#include "devserver/ScriptPlay.h"
#include "fixtures/ResWriter.h"
#include "ui/ChatStripLayouts.h"
#include "ui/SkillGridLayouts.h"

namespace {

const char* const kGrid = "main_skillgrid1";
const char* const kChat = "chat_sys";

std::string Payload(const fixtures::ByteWriter& w)
{
    return std::string(w.bytes().begin(), w.bytes().end());
}

std::string RemoveWidgets(const std::string& window, const std::vector<std::string>& names)
{
    fixtures::ByteWriter w;
    w.String32(window).U16(static_cast<uint16_t>(names.size()));
    for (const std::string& name : names)
        w.String32(name);
    return Payload(w);
}

class ScriptWindows : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteSkillGridAssets(m_assets, {}));
        ASSERT_TRUE(uiw::WriteChatStripLayouts(Asset("ui/960X640")));
        ASSERT_TRUE(devserver::ScriptPlay::WriteContent(m_assets));
    }

    // Enters the world, finds the HUD's two windows and opens the demo's script panel.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_grid = Window(kGrid);
        m_chat = Window(kChat);
        ASSERT_NE(m_grid, nullptr);
        ASSERT_NE(m_chat, nullptr);
        m_icon = m_grid->GetChild("icon");
        m_area = m_chat->GetChild("flip_area1");
        ASSERT_NE(m_icon, nullptr);
        ASSERT_NE(m_area, nullptr);
        ServerSends(148102, devserver::ScriptPlay::PanelPayload());
        ASSERT_TRUE(UntilHandled(148102));
        m_panel = Window(devserver::ScriptPlay::kPanelName);
        ASSERT_NE(m_panel, nullptr);
        ASSERT_NE(m_panel->GetChild("static_txt1"), nullptr);
    }

    // The HUD's windows open under their names with the widgets their pieces hold.
    void ExpectHudWhole()
    {
        EXPECT_EQ(Window(kGrid), m_grid);
        EXPECT_EQ(Window(kChat), m_chat);
        EXPECT_EQ(m_grid->GetChild("icon"), m_icon);
        EXPECT_EQ(m_chat->GetChild("flip_area1"), m_area);
        EXPECT_EQ(m_icon->GetName(), "icon");
        EXPECT_TRUE(m_icon->isVisible());
        EXPECT_EQ(m_grid->getChildrenCount(), m_gridChildren);
    }

    // Runs code in the game world's script state; its result as text.
    static std::string Script(const std::string& code)
    {
        lua_State* state = CLuaManager::GetInstance() ? CLuaManager::GetInstance()->GetState() : nullptr;
        if (!state)
            return "no script";
        std::string out;
        if (luaL_dostring(state, code.c_str()) != 0)
            out = std::string("error: ") + lua_tostring(state, -1);
        else if (lua_gettop(state) > 0 && lua_isstring(state, -1))
            out = lua_tostring(state, -1);
        lua_settop(state, 0);
        return out;
    }

    Dax::CWidgetForm* m_grid = nullptr;
    Dax::CWidgetForm* m_chat = nullptr;
    Dax::CWidgetForm* m_panel = nullptr;
    Dax::CWidget* m_icon = nullptr;
    Dax::CWidget* m_area = nullptr;
    size_t m_gridChildren = 0;
};

TEST_F(ScriptWindows, PanelMessagesReachOnlyTheScriptsPanels)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    m_gridChildren = m_grid->getChildrenCount();
    ServerSends(148390, RemoveWidgets(kGrid, {"icon"}));
    ServerSends(148390, RemoveWidgets(kChat, {"flip_area1"}));
    ServerSends(148390, RemoveWidgets(devserver::ScriptPlay::kPanelName, {"static_txt1"}));
    ASSERT_TRUE(UntilHandled(148390, 3));
    Frames(5);
    ExpectHudWhole();
    EXPECT_EQ(m_panel->GetChild("static_txt1"), nullptr) << "the panel's own widget goes";
    EXPECT_NE(m_panel->GetChild("currency_btn211"), nullptr);

    // Closing by name: the HUD's windows stay, the panel goes.
    fixtures::ByteWriter close;
    close.I32(0).String32(kGrid);
    ServerSends(148388, Payload(close));
    fixtures::ByteWriter update;
    update.String32(kChat).U8(1);
    ServerSends(148103, Payload(update));
    ASSERT_TRUE(UntilHandled(148103));
    Frames(5);
    ExpectHudWhole();
    fixtures::ByteWriter panelClose;
    panelClose.I32(0).String32(devserver::ScriptPlay::kPanelName);
    ServerSends(148388, Payload(panelClose));
    ASSERT_TRUE(UntilHandled(148388, 2));
    Frames(1);
    EXPECT_EQ(Window(devserver::ScriptPlay::kPanelName), nullptr);
}

TEST_F(ScriptWindows, NativesReachOnlyTheScriptsPanels)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    m_gridChildren = m_grid->getChildrenCount();
    const struct {
        const char* code;
        const char* result;
    } cases[] = {
        {"Lua_RemoveForm('main_skillgrid1', 'icon')", ""},
        {"Lua_RemoveForm('chat_sys', 'flip_area1')", ""},
        {"return tostring(Lua_CreateUI(0, 0, 'chat_sys', 'ui/giftbox.ui'))", "0"},
        {"return tostring(Lua_CreateUI('main_skillgrid1', 0, 0, 'made', 'ui/giftbox.ui'))", "0"},
        {"return tostring(Lua_CreateForm('main_skillgrid1', 'made', 'ui/giftbox.ui', 0, 0))", "0"},
        {"Lua_SetItemIconBox('main_skillgrid1', 'icon', 'icon', '1')", ""},
        {"Lua_SetIcon('main_skillgrid1', 'icon', 'x.png', -1)", ""},
        {"return tostring(Lua_SetWidgetName('main_skillgrid1', 'icon', 'renamed'))", "0"},
        {"Lua_SetClickOnce('main_skillgrid1', 'icon', 1)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Script(c.code), c.result);
        Frames(2);
        ASSERT_NO_FATAL_FAILURE(ExpectHudWhole());
    }
    // The panel's own widgets are the script's to change.
    const std::string panel = devserver::ScriptPlay::kPanelName;
    EXPECT_EQ(Script("Lua_RemoveForm('" + panel + "', 'static_txt1')"), "");
    EXPECT_EQ(m_panel->GetChild("static_txt1"), nullptr);
    EXPECT_EQ(Script("return tostring(Lua_CreateUI('" + panel + "', 0, 0, 'made', 'ui/giftbox.ui'))"), "1");
    EXPECT_NE(m_panel->GetChild("made"), nullptr);
    Frames(2);
    ExpectHudWhole();
}

TEST_F(ScriptWindows, AnAttributeIdOutsideTheListReadsAsZero)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const std::string hero = std::to_string(hudtest::kHeroId);
    const struct {
        std::string code;
        const char* result;
    } cases[] = {
        {"return Lua_GetPlayerAttribute('" + hero + "', 1)", "1"},
        {"return Lua_GetPlayerAttribute('" + hero + "', 900)", "0"},
        {"return Lua_GetPlayerAttribute('" + hero + "', -5)", "0"},
        {"return Lua_GetPlayerAttribute('" + hero + "', 2147483647)", "0"},
        {"return Lua_GetPlayerAttribute('4242', 900)", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Script(c.code), c.result);
    }
}

}  // namespace
