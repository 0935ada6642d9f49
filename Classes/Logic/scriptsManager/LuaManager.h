#ifndef VALTO_LOGIC_SCRIPTSMANAGER_LUAMANAGER_H
#define VALTO_LOGIC_SCRIPTSMANAGER_LUAMANAGER_H

#include "SDK/core/Singleton.h"

struct lua_State;

namespace Dax {

// Owner of the embedded script interpreter: one state for the life of the object.
class CLuaManager : public CSingleton<CLuaManager>
{
public:
    CLuaManager();
    ~CLuaManager();

    // Null when the interpreter could not be made.
    lua_State* GetState() const { return m_pState; }

    // Script native (message id, format, fields): posts a client message whose payload is
    // the id again followed by the fields the format names, "s" a string, "w" a 16-bit
    // and "d" a 32-bit number; other format characters take no field.
    static int Lua_SendMsg(lua_State* state);

private:
    CLuaManager(const CLuaManager&) = delete;
    CLuaManager& operator=(const CLuaManager&) = delete;

    lua_State* m_pState;
};

} // namespace Dax

#endif
