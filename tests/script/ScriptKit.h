#pragma once
// The panel script in a test: the widget registry, text table, main queue and server
// recorder of the hub fixture, a script file written into the resources before the host
// is made, a small window layout ("ui/script_box.ui") and readers of what the script saw.

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "Logic/scriptsManager/LuaXML.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "fixtures/ResWriter.h"
#include "ui/LayoutTree.h"

namespace scripttest {

inline std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

// A 148390 payload: the panel's widgets to remove.
inline std::string RemoveWidgets(const std::string& panel, const std::vector<std::string>& widgets)
{
    fixtures::ByteWriter w;
    w.String32(panel).U16(static_cast<uint16_t>(widgets.size()));
    for (const std::string& widget : widgets)
        w.String32(widget);
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The GBK bytes of a report text.
const char* const kToNumberFailed = "\xB5\xF7\xD3\xC3Lua_ToNumber\xCA\xA7\xB0\xDC";
const char* const kMessageProcFailed = "lua_pcall\xB5\xF7\xD3\xC3MessageProc\xCA\xA7\xB0\xDC: ";
const char* const kDoubleClickFailed = "lua_pcall\xB5\xF7\xD3\xC3" "DoubleClickEvent\xCA\xA7\xB0\xDC:";
const char* const kLoadFailed = "\xBC\xD3\xD4\xD8Lua\xBD\xC5\xB1\xBE\xCA\xA7\xB0\xDC";

// Records every entry call in the global `calls` as "<function>(<arguments>)".
const char* const kRecorder = R"(
calls = {}
local function record(name, ...)
  local parts = {}
  for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
  calls[#calls + 1] = name .. '(' .. table.concat(parts, '|') .. ')'
end
function MessageProc(...) record('MessageProc', ...) return result or 0 end
function DoMessage(...) record('DoMessage', ...) end
function SingleClickEvent(...) record('SingleClickEvent', ...) end
function DoubleClickEvent(...) record('DoubleClickEvent', ...) end
)";

class ScriptTest : public hubtest::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        luaclose_LuaXML_lib(nullptr);
        // A window with a text, an icon, a button, an edit box and a child form.
        uiw::LayoutPiece root = uiw::MakePiece(uiw::kForm, "script_box", 100, 80, 400, 300, true);
        root.kids.push_back(uiw::MakePiece(uiw::kStaticText, "txt", 10, 10, 200, 30, true));
        root.kids.push_back(uiw::MakePiece(uiw::kIcon, "icon", 10, 50, 60, 60, true));
        root.kids.push_back(uiw::MakePiece(uiw::kButton, "btn", 100, 50, 80, 30, true));
        root.kids.push_back(uiw::MakePiece(uiw::kEditbox, "edit", 10, 150, 200, 30, true));
        uiw::LayoutPiece inner = uiw::MakePiece(uiw::kForm, "inner", 200, 100, 150, 150, true);
        inner.kids.push_back(uiw::MakePiece(uiw::kButton, "deep", 5, 5, 60, 30, true));
        root.kids.push_back(inner);
        saveLayout("script_box.ui", uiw::WriteLayoutTree(root, uiw::LayoutCuts()));
    }

    void TearDown() override
    {
        m_scripts.reset();
        m_lua.reset();
        luaclose_LuaXML_lib(nullptr);
        HubTest::TearDown();
    }

    // Writes the script and makes the host, which loads it.
    void Load(const std::string& source)
    {
        m_lua.reset();
        saveText("data/MessageProc.bin", source);
        m_lua.reset(new CLuaManager());
        ASSERT_NE(m_lua->GetState(), nullptr);
    }
    void LoadRecorder(const std::string& more = std::string()) { Load(std::string(kRecorder) + more); }

    lua_State* L() const { return m_lua->GetState(); }

    // Runs test code in the script's state (not through the script's own loader).
    std::string Run(const std::string& code)
    {
        if (luaL_dostring(L(), code.c_str()) != 0) {
            std::string error = lua_tostring(L(), -1);
            lua_settop(L(), 0);
            return "error: " + error;
        }
        std::string out = lua_gettop(L()) > 0 && lua_isstring(L(), -1) ? lua_tostring(L(), -1) : std::string();
        lua_settop(L(), 0);
        return out;
    }

    std::vector<std::string> Calls()
    {
        std::vector<std::string> out;
        lua_getglobal(L(), "calls");
        for (int i = 1; lua_istable(L(), -1); ++i) {
            lua_rawgeti(L(), -1, i);
            if (!lua_isstring(L(), -1)) {
                lua_pop(L(), 1);
                break;
            }
            out.push_back(lua_tostring(L(), -1));
            lua_pop(L(), 1);
        }
        lua_settop(L(), 0);
        Run("calls = {}");
        return out;
    }

    // The window of the layout, open in the registry under `name` as the script-panel
    // path opens its windows (known to the script manager, made when there is none).
    Dax::CWidgetForm* OpenBox(const std::string& name = "script_box")
    {
        Dax::CWidgetForm* form = OpenClientBox(name);
        if (!form)
            return nullptr;
        if (!Dax::CScriptsManager::GetInstance())
            m_scripts.reset(new Dax::CScriptsManager());
        Dax::CScriptsManager::OpenedWindows()->Open(form);
        return form;
    }

    // The same window opened by a piece of the client, under `name`: the script's to
    // leave alone.
    Dax::CWidgetForm* OpenClientBox(const std::string& name)
    {
        Dax::CWidgetForm* form = Dax::CWidgetForm::Node("ui/script_box.ui");
        if (!form)
            return nullptr;
        form->SetName(name);
        m_mgr->addChild(form);
        return form;
    }

    // Starts the report file afresh: the logger opens it anew after each reading.
    void ForgetReports()
    {
        ReportText();
        std::remove((m_root + "/LogFiles/Report.zip").c_str());
    }

    // Occurrences of `text` in the report file since it was last read (reading empties it).
    size_t Reported(const std::string& text)
    {
        const std::string all = ReportText();
        std::remove((m_root + "/LogFiles/Report.zip").c_str());
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size()))
            ++n;
        return n;
    }

    std::unique_ptr<CLuaManager> m_lua;
    std::unique_ptr<Dax::CScriptsManager> m_scripts;
};

}  // namespace scripttest
