#include "Logic/scriptsManager/LuaManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <cstdio>
#include <string>

#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

CLuaManager::CLuaManager() : m_pState(luaL_newstate())
{
    if (m_pState) {
        luaL_openlibs(m_pState);
        lua_register(m_pState, "Lua_SendMsg", &CLuaManager::Lua_SendMsg);
    }
}

namespace {

// A script's argument as text; a value of another type reads as "".
std::string ArgText(lua_State* state, int index)
{
    size_t length = 0;
    const char* text = lua_isstring(state, index) ? lua_tolstring(state, index, &length) : nullptr;
    return text ? std::string(text, length) : std::string();
}

// A script's argument as a number; a value of another type reads as 0.
long long ArgNumber(lua_State* state, int index)
{
    if (!lua_isnumber(state, index))
        return 0;
    // Out of the 64-bit range (or not a number) the conversion would be undefined.
    const double value = lua_tonumber(state, index);
    return value > -9.2e18 && value < 9.2e18 ? static_cast<long long>(value) : 0;
}

} // namespace

int CLuaManager::Lua_SendMsg(lua_State* state)
{
    const int count = lua_gettop(state);
    const long long id = ArgNumber(state, 1);
    const std::string format = ArgText(state, 2);
    CDataBuff out;
    out.PushInt(static_cast<int>(id));
    std::string trace = format;
    int next = 3;
    for (char kind : format) {
        if (kind != 's' && kind != 'w' && kind != 'd')
            continue;
        if (kind == 's') {
            const std::string text = next <= count ? ArgText(state, next) : std::string();
            out.PushString(text);
            trace += "," + text;
        } else {
            const long long value = next <= count ? ArgNumber(state, next) : 0;
            if (kind == 'w')
                out.PushShort(static_cast<short>(value));
            else
                out.PushInt(static_cast<int>(value));
            trace += "," + std::to_string(value);
        }
        ++next;
    }
    std::printf("tmp=%s\n", trace.c_str());
    SendMsg(static_cast<unsigned int>(id), out.GetData(), static_cast<unsigned int>(out.GetLength()));
    return 0;
}

CLuaManager::~CLuaManager()
{
    if (m_pState)
        lua_close(m_pState);
    m_pState = nullptr;
}

} // namespace Dax
