#include "Logic/scriptsManager/LuaManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "SDK/core/Assert.h"

namespace Dax {

CLuaManager::CLuaManager() : m_pState(luaL_newstate())
{
    if (m_pState)
        luaL_openlibs(m_pState);
}

CLuaManager::~CLuaManager()
{
    if (m_pState)
        lua_close(m_pState);
    m_pState = nullptr;
}

} // namespace Dax
