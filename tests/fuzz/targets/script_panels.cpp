// The readers of the script-panel messages 148102 (open), 148103 (update) and 148390
// (remove widgets), the first byte choosing which. A message is either read whole and
// handed on, or dropped with no call into the script.

extern "C" {
#include <lua.h>
}

#include "FuzzSupport.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "SDK/core/CDataParse.h"

namespace {

// Reads the counter that the script's stub functions raise. It empties the whole Lua stack, so
// nothing may be left there for later use.
int Calls(lua_State* state)
{
    lua_getglobal(state, "calls");
    const int calls = static_cast<int>(lua_tointeger(state, -1));
    lua_settop(state, 0);
    return calls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The script is written before the host is built, because the checks below count on its stubs
    // being in the host's state.
    static CLuaManager* s_host = [] {
        fuzz::SetUpEngine();
        const std::string script =
            "calls = 0\n"
            "function MessageProc(xml, b, t, i) calls = calls + 1 return -1 end\n"
            "function DoMessage(name, kind, entries) calls = calls + 1 end\n";
        fuzz::WriteAsset("data/MessageProc.bin", script);
        return new CLuaManager();
    }();
    static Dax::CScriptsManager* s_scripts = new Dax::CScriptsManager();
    fuzz::InputCursor cursor(data, size);
    const uint8_t which = cursor.Byte() % 3;
    // An input with nothing after its first byte gives the readers a null pointer with length 0.
    const void* payload = cursor.RestSize() ? cursor.Rest() : nullptr;
    const unsigned length = static_cast<unsigned>(cursor.RestSize());
    lua_State* state = s_host->GetState();
    // Host and counter outlive each input, so only the rise from this value means anything.
    const int before = Calls(state);
    bool whole = false;
    if (which == 0) {
        Dax::CDataParse in(payload, length);
        Dax::Script_PanelInfo_STRU panel;
        whole = Dax::ReadScriptPanel(in, panel);
        const int result = s_scripts->MessageProc(148102, payload, length);
        // A whole panel whose XML yields no name must not reach the script, so wholeness alone
        // does not predict a call.
        const bool named = whole && !Dax::GetParsePanelName(panel.xml).empty();
        fuzz::Check(whole || result == 0, "a cut panel was left to the world");
        fuzz::Check(Calls(state) == before + (named ? 1 : 0), "the script heard of a panel it should not");
        // The stub MessageProc returns -1, and that value must come back through the manager.
        fuzz::Check(!named || result == -1, "the script's answer was lost");
    } else if (which == 1) {
        Dax::CDataParse in(payload, length);
        Dax::Script_PanelStatusInfo_STRU status;
        whole = Dax::ReadScriptStatus(in, status);
        const int result = s_scripts->MessageProc(148103, payload, length);
        // A whole update of kind 1, or one without buttons, is expected to stop before the script.
        // With kind 2 and some buttons, a count of 4 must become 5 and the result 1.
        const bool called = whole && status.kind != 1 && !status.buttons.empty();
        fuzz::Check(result == (called ? 1 : 0), "the update's result does not say whether the script heard it");
        fuzz::Check(Calls(state) == before + (called ? 1 : 0), "the script heard of an update it should not");
    } else {
        Dax::CDataParse in(payload, length);
        in.ReadString();
        // The count is signed: 0xFFFF becomes -1, the loop is skipped and the message still counts
        // as whole. A count larger than the payload ends at the first failed read.
        const short count = static_cast<short>(in.ReadUINT16());
        for (short i = 0; i < count && !in.Failed(); ++i)
            in.ReadString();
        whole = !in.Failed();
        // The answer is -1 for whole and cut messages alike, so wholeness here decides only
        // whether the input counts as reached.
        fuzz::Check(s_scripts->MessageProc(148390, payload, length) == -1, "148390 answers -1");
        fuzz::Check(Calls(state) == before, "removing widgets called the script");
    }
    if (whole)
        fuzz::Reached();
    fuzz::AfterInput();
    return 0;
}
