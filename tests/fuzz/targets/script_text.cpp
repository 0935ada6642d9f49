// Any text as the panel script: loaded as the host loads its file (source only), then its
// four entry functions called. Whatever it does, the host's state stays usable: every
// call leaves an empty stack, and a script cannot leave the natives' bounds.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "Logic/scriptsManager/LuaManager.h"

namespace {

// Runaway scripts are stopped after this many instructions per call.
const int kInstructionBudget = 200000;
// And after this much memory.
const size_t kMemoryBudget = 64u << 20;
size_t s_used = 0;

void Stop(lua_State* state, lua_Debug*)
{
    luaL_error(state, "instruction budget spent");
}

void* Allocate(void*, void* block, size_t old, size_t wanted)
{
    if (wanted == 0) {
        s_used -= old;
        std::free(block);
        return nullptr;
    }
    if (wanted > old && s_used + (wanted - old) > kMemoryBudget)
        return nullptr;
    void* grown = std::realloc(block, wanted);
    if (grown)
        s_used = s_used - old + wanted;
    return grown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool s_engine = (fuzz::SetUpEngine(), true);
    (void)s_engine;
    // No script file: the host opens its state and the test loads the text into it.
    CLuaManager host;
    lua_State* state = host.GetState();
    fuzz::Check(state != nullptr, "no interpreter state");
    s_used = (static_cast<size_t>(lua_gc(state, LUA_GCCOUNT, 0)) << 10) + static_cast<size_t>(lua_gc(state, LUA_GCCOUNTB, 0));
    lua_setallocf(state, Allocate, nullptr);
    lua_sethook(state, Stop, LUA_MASKCOUNT, kInstructionBudget);
    const std::string chunk(reinterpret_cast<const char*>(data), size);
    const bool loaded = CLuaManager::RunChunk(state, chunk, "data/MessageProc.bin") == 0;
    lua_settop(state, 0);
    std::string xml = "<panel id=\"p\"/>", buttons = "1,b,7,m,0,1,x", texts = "0", items = "0";
    host.SendServerMsg(xml, buttons, texts, items);
    fuzz::Check(lua_gettop(state) == 0, "MessageProc left values on the stack");
    host.SendChangeInfo("p", 2, "1,b,7,m,0,0");
    host.IconClickOnce("p", "icon");
    host.BtnSetEventListener("p", "btn");
    host.IconClickTwice("p", "icon");
    fuzz::Check(lua_gettop(state) == 0, "an entry call left values on the stack");
    if (loaded)
        fuzz::Reached();
    lua_sethook(state, nullptr, 0, 0);
    host.Clear();
    fuzz::AfterInput();
    return 0;
}
