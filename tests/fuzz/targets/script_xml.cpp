// The script's xml.eval over any text: it never fails on malformed text, only when the
// elements nest deeper than the interpreter's stack, and whatever it returns are element
// tables whose index 0 is a string.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <cstring>

#include "FuzzSupport.h"
#include "Logic/scriptsManager/LuaXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static lua_State* s_state = [] {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        luaopen_LuaXML_lib(state);
        lua_settop(state, 0);
        return state;
    }();
    lua_State* state = s_state;
    lua_getglobal(state, "xml");
    lua_getfield(state, -1, "eval");
    lua_remove(state, -2);
    lua_pushlstring(state, reinterpret_cast<const char*>(data), size);
    if (lua_pcall(state, 1, LUA_MULTRET, 0) != 0) {
        const char* error = lua_tostring(state, -1);
        fuzz::Check(error && std::strstr(error, "nested too deeply"), "eval failed on text");
        lua_settop(state, 0);
        return 0;
    }
    const int results = lua_gettop(state);
    for (int i = 1; i <= results; ++i) {
        fuzz::Check(lua_istable(state, i), "eval returned something that is no element");
        lua_rawgeti(state, i, 0);
        fuzz::Check(lua_isstring(state, -1) || lua_isnil(state, -1), "an element's name is no text");
        lua_pop(state, 1);
    }
    if (results > 0)
        fuzz::Reached();
    lua_settop(state, 0);
    lua_gc(state, LUA_GCCOLLECT, 0);
    return 0;
}
