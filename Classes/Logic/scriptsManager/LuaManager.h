#ifndef VALTO_LOGIC_SCRIPTSMANAGER_LUAMANAGER_H
#define VALTO_LOGIC_SCRIPTSMANAGER_LUAMANAGER_H

#include <string>

#include "SDK/core/Singleton.h"

struct lua_State;

// The kinds of script; the panel script is the only one.
enum EScriptType {
    EST_PANEL = 0,
    EST_COUNT
};

// The panel script's interpreter: one state for the life of the object, holding only what
// the script needs (the script comes with the downloaded resources, so it gets no file,
// process or loader access beyond the natives and the "xml" table).
class CLuaManager : public Dax::CSingleton<CLuaManager>
{
public:
    CLuaManager();
    ~CLuaManager();

    // Null when the interpreter could not be made.
    lua_State* GetState() const { return m_pState[EST_PANEL]; }

    // Opens the state and runs the script; false when either fails (the failure is reported).
    bool Init();
    void Clear();
    void RegisterFun(EScriptType type);
    // Loads a source chunk under its name and runs it; not 0 with the error on the stack.
    static int RunChunk(lua_State* state, const std::string& chunk, const std::string& name);

    // The script's MessageProc: its number, or 1 when there is no state or the call failed.
    int SendServerMsg(std::string& xml, std::string& buttons, std::string& texts, std::string& items);
    void SendChangeInfo(const std::string& panelName, int kind, const std::string& entries);
    void IconClickOnce(const std::string& rootName, const std::string& widgetName);
    void BtnSetEventListener(const std::string& rootName, const std::string& widgetName);
    void IconClickTwice(const std::string& rootName, const std::string& widgetName);

    // A script value as text or number; another type reports, logs and reads as "" or 0.
    static std::string Lua_ToString(lua_State* state, int index);
    static double Lua_ToNumber(lua_State* state, int index);
    // A number as a 32-bit integer, truncated; one that is not finite or does not fit is
    // a wrong type.
    static int Lua_ToInt(lua_State* state, int index);

    // The natives, in their registration order.
    static int Lua_GetRoleInstanceID(lua_State* state);
    static int Lua_SetText(lua_State* state);
    static int Lua_CreateUI(lua_State* state);
    static int Lua_SendData(lua_State* state);
    static int Lua_SetIcon(lua_State* state);
    static int Lua_SetClickOnce(lua_State* state);
    static int Lua_SetClickTwice(lua_State* state);
    static int Lua_AddPlist(lua_State* state);
    static int Lua_GetItemName(lua_State* state);
    static int Lua_GetLanguage(lua_State* state);
    static int Lua_GetPlayerAttribute(lua_State* state);
    static int Lua_GetEditBoxContent(lua_State* state);
    static int Lua_SetEditBoxContent(lua_State* state);
    static int Lua_SetEditBoxLength(lua_State* state);
    static int Lua_SetItemIconBox(lua_State* state);
    static int Lua_SendMsg(lua_State* state);
    static int Lua_CreateForm(lua_State* state);
    static int Lua_RemoveForm(lua_State* state);
    static int Lua_ShowTips(lua_State* state);
    static int Lua_SetWidgetName(lua_State* state);

private:
    CLuaManager(const CLuaManager&) = delete;
    CLuaManager& operator=(const CLuaManager&) = delete;

    // Calls a global function of the script with `args` values pushed; true when it ran.
    bool _Call(const char* function, int args, const char* report, const char* log, bool withError);

    lua_State* m_pState[EST_COUNT];
};

#endif
