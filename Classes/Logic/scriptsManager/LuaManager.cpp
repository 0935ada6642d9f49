#include "Logic/scriptsManager/LuaManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "SDK/core/Assert.h"

namespace Dax {

CLuaManager* CLuaManager::s_pSharedInstance = nullptr;

CLuaManager::CLuaManager() : m_pState(luaL_newstate())
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
    if (m_pState)
        luaL_openlibs(m_pState);
}

CLuaManager::~CLuaManager()
{
    if (m_pState)
        lua_close(m_pState);
    m_pState = nullptr;
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
