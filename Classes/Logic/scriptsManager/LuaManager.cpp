/*
 * Runs the Lua script behind the script panels: it loads the script at start, gives it native
 * functions to build and change windows, and passes server messages and clicks into it. Init
 * creates the state, opens a reduced set of libraries, registers the natives and sets the resource
 * root before it runs the script, which may need all of these at once. Calls into Lua start from
 * an empty stack, push a global function with its arguments and go through _Call. In the other
 * direction a registered native goes through Run to its Impl function, which returns its number of
 * results, or -1 with the message in s_error. Natives that look up a window or widget find it
 * through CScriptWindows, so whatever they create must be recorded there with Open or Adopt.
 */
#include "Logic/scriptsManager/LuaManager.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/scriptsManager/LuaXML.h"
#include "Logic/scriptsManager/ScriptTexts.h"
#include "Logic/scriptsManager/ScriptWindows.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

using namespace Dax;

namespace {

const char* const kLog = "CLuaManager.log";
// Indexed by EScriptType, one file for each type. Init also searches for this relative name in the
// full path to find the resource root.
const char* const kScriptFiles[EST_COUNT] = {"data/MessageProc.bin"};
const unsigned int kCloseScriptPanel = MsgId::kScriptPanelCloseAsk;
const unsigned int kCloseWindow = MsgId::kScriptPanelClose;

// The text is an argument and not the format, so a percent sign in a script error is printed as it
// stands.
void Report(const std::string& text)
{
    ReportNoFileInfo("%s", text.c_str());
}

void ReportAndLog(const std::string& text)
{
    Report(text);
    Sarnik::CLog::Log(kLog, "%s", text.c_str());
}

// A native's error text, raised once the native has given back everything it holds (the
// interpreter leaves a native by a long jump, which runs no destructor).
char s_error[512];

// Returns -1, which Run turns into a Lua error. The static buffer outlives the native's own
// strings; text beyond 511 bytes is cut.
int Fail(const std::string& text)
{
    std::snprintf(s_error, sizeof s_error, "%s", text.c_str());
    return -1;
}

// A native that reads its last `count` arguments, given fewer, would read below its frame.
bool NeedArguments(lua_State* state, int count, const char* native)
{
    // More arguments than needed are accepted. Natives that read with negative indices then use
    // the last ones.
    if (lua_gettop(state) >= count)
        return true;
    Fail(std::string(native) + ": " + std::to_string(count) + " arguments needed, " +
         std::to_string(lua_gettop(state)) + " given");
    return false;
}

// The native has already returned when luaL_error jumps, so its strings are destroyed by then. A
// result of zero or more is the number of values on the stack that go back to the script.
int Run(lua_State* state, int (*native)(lua_State*))
{
    const int results = native(state);
    if (results < 0)
        return luaL_error(state, "%s", s_error);
    return results;
}

// Layout, sheet and image names are names inside the resources: nothing absolute, no
// parent folders, no other separator and nothing a C string would cut.
bool IsRelativeName(const std::string& name)
{
    // "ui/a.ui" passes, while "/ui/a.ui" and "ui/../a.ui" do not. Two dots are refused anywhere,
    // so "a..b" fails as well.
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// A name the script gave with a zero byte inside: read as text it would end early.
bool CutByZero(lua_State* state, int index)
{
    // Lua keeps the true length while strlen stops at the first zero byte, so a difference shows a
    // cut. This has to look at the stack value: Lua_ToString has already dropped the tail from the
    // string that IsRelativeName sees.
    size_t length = 0;
    const char* text = lua_isstring(state, index) ? lua_tolstring(state, index, &length) : nullptr;
    return text && std::strlen(text) != length;
}

int RefuseName(const std::string& name)
{
    return Fail(std::string(scripttext::kCreateUIFailed) + name);
}

// A window the script-panel path opened. Every other window is a piece's of the client,
// which may still use its widgets: the script reaches none of them.
CWidgetForm* TopForm(const std::string& name)
{
    // Null when there is no window record, when the name is unknown to it, or when the window is
    // not the script's.
    CScriptWindows* windows = CScriptsManager::OpenedWindows();
    return windows ? windows->Window(name) : nullptr;
}

CWidgetForm* TopFormOrLog(const std::string& name)
{
    CWidgetForm* form = TopForm(name);
    if (!form)
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoForm, name.c_str());
    return form;
}

// A widget the path made below a form of its own.
template <class T>
T* ChildOf(CWidgetForm* form, const std::string& name)
{
    // A null form is accepted and gives null, so callers may look up the child before they test
    // the form. A widget of another class gives null too.
    CScriptWindows* windows = CScriptsManager::OpenedWindows();
    return form && windows ? dynamic_cast<T*>(windows->Widget(form, name)) : nullptr;
}

// What the script put below one of its windows is its own too.
void Adopt(CWidget* widget)
{
    if (CScriptWindows* windows = CScriptsManager::OpenedWindows())
        windows->Adopt(widget);
}

// Arguments first..last name a top-level form and then child forms in turn.
CWidgetForm* FormPath(lua_State* state, int first, int last)
{
    // With first 1 and last 3, argument 1 names the window, 2 a form inside it and 3 a form inside
    // that. When last equals first, the window itself is the result. The first name not found is
    // logged and ends the search.
    const std::string top = CLuaManager::Lua_ToString(state, first);
    CWidgetForm* form = TopForm(top);
    if (!form) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kCreateUIFailed, top.c_str());
        return nullptr;
    }
    for (int i = first + 1; i <= last; ++i) {
        const std::string name = CLuaManager::Lua_ToString(state, i);
        form = ChildOf<CWidgetForm>(form, name);
        if (!form) {
            Sarnik::CLog::Log(kLog, "%s%s", scripttext::kCreateUIFailed, name.c_str());
            return nullptr;
        }
    }
    return form;
}

// The attribute ids run without a gap from the level to the PK mode; another number is
// no attribute (and no value of the enumeration).
bool IsPlayerAttribute(int id)
{
    return id >= EPA_LEVEL && id <= EPA_PKMODE;
}

bool ParseUnsigned64(const std::string& text, unsigned long long& out)
{
    // strtoull would skip leading blanks and accept a sign, hence the test for a digit. "12"
    // passes; "-1", " 12" and "12a" do not.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    // errno is only set on overflow, never reset, so it must be zero before the call. The output
    // may have been written even when the result is false.
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && end && *end == 0;
}

// An item id as text: an instance id, or a template id, which copper (-1) and gold (-2)
// give with a sign; a negative one stands for its two's complement.
bool ParseItemId(const std::string& text, unsigned long long& out, bool& negative)
{
    // The text "-2" gives 0xFFFFFFFFFFFFFFFE with negative set. Without a sign the full unsigned
    // 64-bit range is allowed, which instance ids may need.
    negative = !text.empty() && text[0] == '-';
    if (!negative)
        return ParseUnsigned64(text, out);
    if (text.size() < 2 || text[1] < '0' || text[1] > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != 0)
        return false;
    out = static_cast<unsigned long long>(value);
    return true;
}

// The item an id names: worn, on the mount, in the bag, or else a template.
CItem* FindItem(const std::string& idText, bool lowBitsForTemplate)
{
    // The order decides: an instance the hero has is found before a template with the same number.
    // The result still belongs to the hero, the bag or the templates, so callers must not delete
    // it and must copy it to keep it.
    unsigned long long id = 0;
    bool negative = false;
    if (!ParseItemId(idText, id, negative))
        return nullptr;
    if (CRole* hero = CRole::GetInstance()) {
        if (CEquipment* worn = hero->GetEquipByID(id))
            return worn;
        if (SPlayHorseInfo* horse = hero->GetHorseInfo())
            for (CEquipment* piece : horse->pHorseEquip)
                if (piece && piece->GetItemInstanceID() == id)
                    return piece;
    }
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        const int cell = bag->GetPackage().GetCellId(id);
        // Only a positive cell number counts as a hit.
        if (cell > 0)
            if (CItem* item = bag->GetPackage().GetItem(cell))
                return item;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates)
        return nullptr;
    // Read as a 32-bit number, the text must fit one.
    const bool fits32 = negative ? static_cast<long long>(id) >= INT_MIN : id <= 0xffffffffULL;
    // The flag decides about ids wider than 32 bits. For 4294967301, which is 2^32 + 5, a caller
    // that passes false gets null, while one that passes true gets template 5.
    if (!lowBitsForTemplate && !fits32)
        return nullptr;
    // The mask turns the negative ids into the unsigned form of a 32-bit number: "-1" becomes
    // 4294967295, the same value Impl_Lua_GetItemName passes for -1.
    return dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id & 0xffffffffULL)));
}

// An item copy that lives as long as the box showing it: the bag, equipment and mount
// messages free the items they replace.
class CHeldItem : public engine::Object
{
public:
    // Takes ownership: the item is deleted together with this object.
    explicit CHeldItem(CItem* item) : m_item(item) {}
    std::unique_ptr<CItem> m_item;
};

// The class of the copy follows the source, so a piece of equipment keeps its equipment part. The
// caller owns the result.
CItem* CopyItem(CItem* source)
{
    CItem* copy = source->ClassType() == ECT_EQUIPMENT ? new CEquipment() : new CItem();
    copy->Copy(source);
    copy->SetItemInstanceID(source->GetItemInstanceID());
    copy->SetItemCurrentNum(source->GetItemCurrentNum());
    copy->SetIsBind(source->GetIsBind());
    copy->SetLostTime(source->GetLostTime());
    copy->SetParameters(source->GetParameters());
    // The cast of the source holds because the copy is equipment only when the source is.
    if (copy->ClassType() == ECT_EQUIPMENT)
        static_cast<CEquipment*>(copy)->SetIntensifyLV(static_cast<CEquipment*>(source)->GetIntensifyLV());
    return copy;
}

// Packs a message from script arguments: the id, a format, then one argument for each format
// letter. The letter s is a string, w a 16-bit number and d a 32-bit number; other characters take
// no argument and add nothing to the message.
int PostFields(lua_State* state, const char* native, bool toServer)
{
    if (!NeedArguments(state, 2, native))
        return -1;
    const int id = CLuaManager::Lua_ToInt(state, 1);
    const std::string format = CLuaManager::Lua_ToString(state, 2);
    int wanted = 0;
    // This must count the same letters that the packing loop consumes, or that loop would read
    // past the arguments.
    for (char kind : format)
        wanted += kind == 's' || kind == 'w' || kind == 'd';
    // The format "ssd" needs at least five arguments: the id, the format and three fields. The
    // check comes before anything is packed, so a short call sends nothing.
    if (lua_gettop(state) < 2 + wanted)
        return Fail(std::string(native) + ": the format wants " + std::to_string(wanted) + " fields, " +
                    std::to_string(lua_gettop(state) - 2) + " given");
    CDataBuff out;
    // The id leads the buffer, ahead of the fields, on each of the three routes below.
    out.PushInt(id);
    std::string trace = format;
    int next = 3;
    for (char kind : format) {
        if (kind == 's') {
            const std::string text = CLuaManager::Lua_ToString(state, next++);
            out.PushString(text);
            trace += "," + text;
        } else if (kind == 'w' || kind == 'd') {
            const int value = CLuaManager::Lua_ToInt(state, next++);
            // Only the low 16 bits are kept, so 65537 goes out as 1. The trace line shows the full
            // number.
            if (kind == 'w')
                out.PushShort(static_cast<short>(value));
            else
                out.PushInt(value);
            trace += "," + std::to_string(value);
        }
    }
    std::printf("tmp=%s\n", trace.c_str());
    const unsigned int length = static_cast<unsigned int>(out.GetLength());
    // Local messages go out under the script's own id. On the server route both close ids are
    // posted with SendMsg as kCloseScriptPanel instead of going to the server.
    if (!toServer)
        SendMsg(static_cast<unsigned int>(id), out.GetData(), length);
    else if (static_cast<unsigned int>(id) == kCloseScriptPanel || static_cast<unsigned int>(id) == kCloseWindow)
        SendMsg(kCloseScriptPanel, out.GetData(), length);
    else
        SendMsgToServer(out.GetData(), length);
    return 0;
}

// The last three arguments are the form, the widget and the kind: 1 for an icon, 2 for a button, 3
// for an item box.
int SetClick(lua_State* state, bool twice)
{
    if (!NeedArguments(state, 3, twice ? "Lua_SetClickTwice" : "Lua_SetClickOnce"))
        return -1;
    const std::string form = CLuaManager::Lua_ToString(state, -3);
    const std::string widget = CLuaManager::Lua_ToString(state, -2);
    const int kind = CLuaManager::Lua_ToInt(state, -1);
    CScriptsManager* scripts = CScriptsManager::GetInstance();
    // Another kind is reported and logged, but it raises no error, so the script runs on.
    if (kind < 1 || kind > 3) {
        Report((twice ? scripttext::kClickTwiceKind : scripttext::kClickOnceKind) + std::to_string(kind));
        if (twice)
            Sarnik::CLog::Log(kLog, "%s", "\xB5\xF7\xD3\xC3Lua_SetClickTwice");
        else
            Sarnik::CLog::Log(kLog, "%s%d", "\xB5\xF7\xD3\xC3Lua_SetClickOnce,", kind);
        return 0;
    }
    if (!scripts)
        return 0;
    if (kind == 1) {
        if (twice)
            scripts->setIconDoubleEventLister(form, widget);
        else
            scripts->setIconEventListen(form, widget);
    } else if (kind == 2) {
        // Buttons have one listener call, which both natives share.
        scripts->setBtnEventListen(form, widget);
    } else if (twice) {
        scripts->setItemIconBoxDoubleEventListen(form, widget);
    } else {
        scripts->setItemIconBoxEventListen(form, widget);
    }
    return 0;
}

// The standard libraries the script contract names, without what reaches files, the
// process or the loader.
void OpenSafeLibraries(lua_State* state)
{
    // Each opener is called as a Lua function with its library name as argument, the way Lua 5.1
    // expects. The io, package and debug libraries are not opened, so none of them, nor require,
    // is set up here.
    const luaL_Reg libraries[] = {{"", luaopen_base},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_OSLIBNAME, luaopen_os}};
    for (const luaL_Reg& library : libraries) {
        lua_pushcfunction(state, library.func);
        lua_pushstring(state, library.name);
        lua_call(state, 1, 0);
    }
    // These would let a script load files or chunks past RunChunk and its refusal of precompiled
    // code.
    for (const char* name : {"dofile", "loadfile", "load", "loadstring"}) {
        lua_pushnil(state);
        lua_setglobal(state, name);
    }
    // string.dump produces precompiled code, so it goes as well.
    lua_getglobal(state, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
    // os keeps its clocks only.
    lua_getglobal(state, LUA_OSLIBNAME);
    lua_newtable(state);
    // Index -2 means two tables in turn: for the read it is the old os table, and after the value
    // is pushed it is the new one.
    for (const char* name : {"time", "clock", "date", "difftime"}) {
        lua_getfield(state, -2, name);
        lua_setfield(state, -2, name);
    }
    // Takes the new table off the stack; the pop after it removes the old one.
    lua_setglobal(state, LUA_OSLIBNAME);
    lua_pop(state, 1);
    // Lua keeps a second reference to each opened library in the registry's _LOADED table. It is
    // replaced too, or the full os table would stay reachable there.
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    if (lua_istable(state, -1)) {
        lua_getglobal(state, LUA_OSLIBNAME);
        lua_setfield(state, -2, LUA_OSLIBNAME);
    }
    lua_pop(state, 1);
}

// Appends to the output, so the caller passes an empty string. Binary mode keeps the bytes
// unchanged. An empty file counts as read; a read error halfway gives false.
bool ReadFile(const std::string& path, std::string& out)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace

CLuaManager::CLuaManager() : Dax::CSingleton<CLuaManager>("LuaManager.cpp", "CLuaManager", 28)
{
    // Nulled before Init because Clear closes every pointer that is not null, and Init can stop
    // before it has filled them.
    for (lua_State*& state : m_pState)
        state = nullptr;
    Init();
}

CLuaManager::~CLuaManager()
{
    Clear();
}

// Returns 0 with the chunk's results on the stack, or nonzero with one error text on top.
int CLuaManager::RunChunk(lua_State* state, const std::string& chunk, const std::string& name)
{
    // Precompiled Lua code starts with the first byte of LUA_SIGNATURE, an escape character that
    // does not begin source text.
    if (!chunk.empty() && chunk[0] == LUA_SIGNATURE[0]) {
        // Precompiled chunks run unverified in this interpreter: source only.
        lua_pushstring(state, (name + ": precompiled chunks are not loaded").c_str());
        return 1;
    }
    // The "@" marks the name as a file name, so Lua writes errors as "data/MessageProc.bin:12:"
    // and the message, not as a quoted piece of source.
    const std::string chunkName = "@" + name;
    const int failed = luaL_loadbuffer(state, chunk.data(), chunk.size(), chunkName.c_str());
    return failed ? failed : lua_pcall(state, 0, LUA_MULTRET, 0);
}

bool CLuaManager::Init()
{
    for (int kind = 0; kind < EST_COUNT; ++kind) {
        lua_State* state = luaL_newstate();
        if (!state) {
            Sarnik::CLog::Log(kLog, "%s", scripttext::kNoState);
            return false;
        }
        // Stored before RegisterFun, which reads the state from this array and does nothing when
        // it is null.
        m_pState[kind] = state;
        OpenSafeLibraries(state);
        RegisterFun(static_cast<EScriptType>(kind));
        const std::string relative = kScriptFiles[kind];
        const std::string full = engine::Files::getInstance()->fullPathForFilename(relative);
        std::string root = full;
        // A full path "/app/data/MessageProc.bin" gives the root "/app/". If the relative name
        // does not occur in the full path, the root stays the whole path.
        const size_t at = root.find(relative);
        if (at != std::string::npos)
            root.erase(at, relative.size());
        // The script and the XML library get the same root, both before the script runs.
        lua_pushlstring(state, root.data(), root.size());
        lua_setglobal(state, "ValtoAppPath");
        LuaXML_SetRoot(state, root);
        std::string chunk;
        int failed = 0;
        if (!ReadFile(full, chunk)) {
            // Pushed in the form RunChunk uses for its errors, so the block below can read the
            // text from the top of the stack in either case.
            lua_pushstring(state, ("cannot open " + relative).c_str());
            failed = 1;
        } else {
            failed = RunChunk(state, chunk, relative);
        }
        if (failed) {
            // Copied before the stack is emptied, since Lua may free the text after that.
            const std::string error = CLuaManager::Lua_ToString(state, -1);
            Report(scripttext::kLoadFailed + error);
            Sarnik::CLog::Log(kLog, "%s%s%s", scripttext::kLoad, relative.c_str(), scripttext::kFailed);
            lua_settop(state, 0);
            return false;
        }
        lua_settop(state, 0);
    }
    return true;
}

// Nulling the pointers makes a second call harmless and lets the event methods return at once
// after it.
void CLuaManager::Clear()
{
    for (lua_State*& state : m_pState) {
        if (state)
            lua_close(state);
        state = nullptr;
    }
}

void CLuaManager::RegisterFun(EScriptType type)
{
    // Only the panel type has natives; its state must already exist.
    if (type != EST_PANEL || !m_pState[type])
        return;
    lua_State* state = m_pState[type];
    const luaL_Reg natives[] = {
        {"Lua_GetRoleInstanceID", &CLuaManager::Lua_GetRoleInstanceID},
        {"Lua_SetText", &CLuaManager::Lua_SetText},
        {"Lua_CreateUI", &CLuaManager::Lua_CreateUI},
        {"Lua_SendData", &CLuaManager::Lua_SendData},
        {"Lua_SetIcon", &CLuaManager::Lua_SetIcon},
        {"Lua_SetClickOnce", &CLuaManager::Lua_SetClickOnce},
        {"Lua_SetClickTwice", &CLuaManager::Lua_SetClickTwice},
        {"Lua_AddPlist", &CLuaManager::Lua_AddPlist},
        {"Lua_GetItemName", &CLuaManager::Lua_GetItemName},
        {"Lua_GetLanguage", &CLuaManager::Lua_GetLanguage},
        {"Lua_GetPlayerAttribute", &CLuaManager::Lua_GetPlayerAttribute},
        {"Lua_GetEditBoxContent", &CLuaManager::Lua_GetEditBoxContent},
        {"Lua_SetEditBoxContent", &CLuaManager::Lua_SetEditBoxContent},
        {"Lua_SetEditBoxLength", &CLuaManager::Lua_SetEditBoxLength},
        {"Lua_SetItemIconBox", &CLuaManager::Lua_SetItemIconBox},
        {"Lua_SendMsg", &CLuaManager::Lua_SendMsg},
        {"Lua_CreateForm", &CLuaManager::Lua_CreateForm},
        {"Lua_RemoveForm", &CLuaManager::Lua_RemoveForm},
        {"Lua_ShowTips", &CLuaManager::Lua_ShowTips},
        {"Lua_SetWidgetName", &CLuaManager::Lua_SetWidgetName},
    };
    for (const luaL_Reg& native : natives) {
        // Each native becomes a global function under the name the script calls.
        lua_pushcclosure(state, native.func, 0);
        lua_setfield(state, LUA_GLOBALSINDEX, native.name);
    }
    luaopen_LuaXML_lib(state);
    // Drops whatever the XML library leaves behind, so the script starts on an empty stack.
    lua_settop(state, 0);
}

// The caller has pushed the function and then exactly args values, and has checked the state.
// Success leaves one result on top, nil if the function returned none. Failure reports, logs and
// empties the stack. A global the script does not define is nil, and calling it fails here like
// any other script error.
bool CLuaManager::_Call(const char* function, int args, const char* report, const char* log, bool withError)
{
    lua_State* state = m_pState[EST_PANEL];
    if (lua_pcall(state, args, 1, 0) == 0)
        return true;
    const std::string error = withError ? CLuaManager::Lua_ToString(state, -1) : std::string();
    Report(report + error);
    Sarnik::CLog::Log(kLog, "%s %s", log, function);
    lua_settop(state, 0);
    return false;
}

// Returns the number MessageProc gives back. A missing state or a failed call gives 1; a result
// that is not a number is reported and becomes 0.
int CLuaManager::SendServerMsg(std::string& xml, std::string& buttons, std::string& texts, std::string& items)
{
    lua_State* state = m_pState[EST_PANEL];
    if (!state)
        return 1;
    lua_settop(state, 0);
    lua_getfield(state, LUA_GLOBALSINDEX, "MessageProc");
    // Pushed with their lengths, so a zero byte inside does not cut them. The order is the
    // parameter order of the script's function.
    for (const std::string* text : {&xml, &buttons, &texts, &items})
        lua_pushlstring(state, text->data(), text->size());
    if (!_Call("MessageProc", 4, scripttext::kMessageProcFailed, scripttext::kMessageProcLog, true))
        return 1;
    const int result = CLuaManager::Lua_ToInt(state, -1);
    lua_settop(state, 0);
    return result;
}

void CLuaManager::SendChangeInfo(const std::string& panelName, int kind, const std::string& entries)
{
    lua_State* state = m_pState[EST_PANEL];
    if (!state)
        return;
    lua_settop(state, 0);
    lua_getfield(state, LUA_GLOBALSINDEX, "DoMessage");
    lua_pushlstring(state, panelName.data(), panelName.size());
    lua_pushinteger(state, kind);
    lua_pushlstring(state, entries.data(), entries.size());
    // The result of the call is not needed: the stack is emptied in either case, and the report
    // leaves out Lua's error text.
    _Call("DoMessage", 3, scripttext::kDoMessageFailed, "DoMessage", false);
    lua_settop(state, 0);
}

namespace {

// Despite its name this only prepares the stack. The caller must follow it with _Call and two
// arguments.
void CallClick(lua_State* state, const char* function, const std::string& root, const std::string& widget)
{
    lua_settop(state, 0);
    lua_getfield(state, LUA_GLOBALSINDEX, function);
    lua_pushlstring(state, root.data(), root.size());
    lua_pushlstring(state, widget.data(), widget.size());
}

} // namespace

void CLuaManager::IconClickOnce(const std::string& rootName, const std::string& widgetName)
{
    if (lua_State* state = m_pState[EST_PANEL]) {
        CallClick(state, "SingleClickEvent", rootName, widgetName);
        _Call("SingleClickEvent", 2, scripttext::kSingleClickFailed, scripttext::kIconClickOnceLog, true);
        lua_settop(state, 0);
    }
}

// Buttons and icons reach the same script function, SingleClickEvent; only the log text differs.
void CLuaManager::BtnSetEventListener(const std::string& rootName, const std::string& widgetName)
{
    if (lua_State* state = m_pState[EST_PANEL]) {
        CallClick(state, "SingleClickEvent", rootName, widgetName);
        _Call("SingleClickEvent", 2, scripttext::kSingleClickFailed, scripttext::kBtnListenerLog, true);
        lua_settop(state, 0);
    }
}

// Double clicks have a script function of their own, called with the same two names.
void CLuaManager::IconClickTwice(const std::string& rootName, const std::string& widgetName)
{
    if (lua_State* state = m_pState[EST_PANEL]) {
        CallClick(state, "DoubleClickEvent", rootName, widgetName);
        _Call("DoubleClickEvent", 2, scripttext::kDoubleClickFailed, scripttext::kIconClickTwiceLog, true);
        lua_settop(state, 0);
    }
}

// Numbers count as strings here, and lua_tostring turns such a stack value into a string in place.
// The text is copied because Lua may free its own. It ends at the first zero byte; natives that
// take resource names test for that with CutByZero.
std::string CLuaManager::Lua_ToString(lua_State* state, int index)
{
    if (lua_isstring(state, index)) {
        const char* text = lua_tostring(state, index);
        return text ? std::string(text) : std::string();
    }
    ReportAndLog(scripttext::kToStringFailed);
    return std::string();
}

// Text that reads as a number, such as "12", is accepted; anything else is reported and gives 0.
double CLuaManager::Lua_ToNumber(lua_State* state, int index)
{
    if (lua_isnumber(state, index))
        return lua_tonumber(state, index);
    ReportAndLog(scripttext::kToNumberFailed);
    return 0;
}

int CLuaManager::Lua_ToInt(lua_State* state, int index)
{
    if (!lua_isnumber(state, index)) {
        ReportAndLog(scripttext::kToNumberFailed);
        return 0;
    }
    // Rounds toward zero: 3.9 gives 3 and -3.9 gives -3.
    const double value = std::trunc(lua_tonumber(state, index));
    // Converting a double outside the range of int is undefined in C++, so the range is tested
    // first. 2147483648 is reported and gives 0, as do infinities and NaN.
    if (!std::isfinite(value) || value < static_cast<double>(INT_MIN) || value > static_cast<double>(INT_MAX)) {
        ReportAndLog(scripttext::kToNumberFailed);
        return 0;
    }
    return static_cast<int>(value);
}

namespace {

int Impl_Lua_GetRoleInstanceID(lua_State* state)
{
    CRole* hero = CRole::GetInstance();
    // Passed as text because a Lua number is normally a double, which holds whole numbers exactly
    // only up to 2^53. Without a hero the script gets "0".
    lua_pushstring(state, std::to_string(hero ? hero->GetEntityID() : 0ULL).c_str());
    return 1;
}

int Impl_Lua_SetText(lua_State* state)
{
    if (!NeedArguments(state, 3, "Lua_SetText"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, -3);
    const std::string name = CLuaManager::Lua_ToString(state, -2);
    const std::string text = CLuaManager::Lua_ToString(state, -1);
    CWidgetForm* form = TopFormOrLog(formName);
    if (!form)
        return 0;
    CStaticText* label = ChildOf<CStaticText>(form, name);
    if (!label) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoStaticText, name.c_str());
        return 0;
    }
    // Taken from the label's size before the new text goes in, since the text may change that
    // size.
    label->SetReturnWidth(label->getContentSize().width);
    label->SetText(text);
    return 0;
}

// The last four arguments are x, y, name and layout; those before them name the parent. Four
// arguments make a window of its own, six make a child of the form that arguments 1 and 2 lead to.
// The script gets 1 or 0, while a refused layout name raises an error.
int Impl_Lua_CreateUI(lua_State* state)
{
    const int n = lua_gettop(state);
    if (!NeedArguments(state, 4, "Lua_CreateUI"))
        return -1;
    const std::string layout = CLuaManager::Lua_ToString(state, n);
    if (!IsRelativeName(layout) || CutByZero(state, n))
        return RefuseName(layout);
    CWidgetForm* parent = nullptr;
    if (n > 4) {
        parent = FormPath(state, 1, n - 4);
        if (!parent) {
            lua_pushinteger(state, 0);
            return 1;
        }
    }
    const std::string name = CLuaManager::Lua_ToString(state, n - 1);
    const int y = CLuaManager::Lua_ToInt(state, n - 2);
    const int x = CLuaManager::Lua_ToInt(state, n - 3);
    // Without the script manager nothing would keep the window as the script's; and a
    // window of another piece keeps its name to itself.
    CScriptWindows* windows = CScriptsManager::OpenedWindows();
    if (!windows || (!parent && windows->IsClientWindow(name))) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kCreateUIFailed, name.c_str());
        lua_pushinteger(state, 0);
        return 1;
    }
    // A form of the same name in the same place is removed first, so the name stays unique among
    // the script's forms there.
    CWidgetForm* old = parent ? ChildOf<CWidgetForm>(parent, name) : TopForm(name);
    if (old && old->getParent())
        old->getParent()->removeChild(old, true);
    CWidgetForm* window = CWidgetForm::Node(layout.c_str());
    if (!window) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kCreateUIFailed, layout.c_str());
        lua_pushinteger(state, 0);
        return 1;
    }
    window->SetName(name);
    // With both coordinates at zero or below, the position from the layout stays. For 0 and 20
    // both are applied.
    if (x > 0 || y > 0)
        window->setPosition(PixelToPhysical(static_cast<float>(x)), PixelToPhysical(static_cast<float>(y)));
    if (parent) {
        parent->addChild(window);
        // Recorded after it is attached. Without the record TopForm and ChildOf would not find the
        // form in later calls.
        windows->Adopt(window);
    } else if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) {
        window->setVisible(true);
        registry->addChild(window);
        windows->Open(window);
    }
    lua_pushinteger(state, 1);
    return 1;
}

// Shares its argument rules with Lua_SendMsg; only the route differs.
int Impl_Lua_SendData(lua_State* state)
{
    return PostFields(state, "Lua_SendData", true);
}

int Impl_Lua_SendMsg(lua_State* state)
{
    return PostFields(state, "Lua_SendMsg", false);
}

// The last argument is the mode: below zero hides the icon, zero shows the image named in the
// call, and above zero is an item template whose image replaces that name.
int Impl_Lua_SetIcon(lua_State* state)
{
    if (!NeedArguments(state, 4, "Lua_SetIcon"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, -4);
    const std::string name = CLuaManager::Lua_ToString(state, -3);
    std::string image = CLuaManager::Lua_ToString(state, -2);
    const int mode = CLuaManager::Lua_ToInt(state, -1);
    CWidgetForm* form = TopFormOrLog(formName);
    CIcon* icon = ChildOf<CIcon>(form, name);
    if (!form)
        return 0;
    if (!icon) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoIcon, name.c_str());
        return 0;
    }
    if (mode < 0) {
        icon->setVisible(false);
        return 0;
    }
    if (mode > 0) {
        // An unknown template leaves the icon as it was, with a line in the log.
        CTempletMgr* templates = CTempletMgr::GetInstance();
        CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(mode)))
                                : nullptr;
        if (!item) {
            Sarnik::CLog::Log(kLog, "%s%d", scripttext::kNoItemMode, mode);
            return 0;
        }
        image = item->GetItemImageName();
    }
    icon->setVisible(true);
    icon->SetForeImage(image);
    return 0;
}

int Impl_Lua_SetClickOnce(lua_State* state)
{
    return SetClick(state, false);
}

int Impl_Lua_SetClickTwice(lua_State* state)
{
    return SetClick(state, true);
}

int Impl_Lua_AddPlist(lua_State* state)
{
    if (!NeedArguments(state, 1, "Lua_AddPlist"))
        return -1;
    const std::string sheet = CLuaManager::Lua_ToString(state, -1);
    if (!IsRelativeName(sheet) || CutByZero(state, -1))
        return RefuseName(sheet);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    return 0;
}

int Impl_Lua_GetItemName(lua_State* state)
{
    if (!NeedArguments(state, 1, "Lua_GetItemName"))
        return -1;
    const int id = CLuaManager::Lua_ToInt(state, -1);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Copper (-1) and gold (-2) are templates too.
    CItem* item =
        templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
    // An unknown id gives an empty string, so the script always gets one result.
    lua_pushstring(state, item ? item->GetItemName().c_str() : "");
    return 1;
}

int Impl_Lua_GetLanguage(lua_State* state)
{
    if (!NeedArguments(state, 1, "Lua_GetLanguage"))
        return -1;
    const int id = CLuaManager::Lua_ToInt(state, -1);
    CLanguageWords* words = CLanguageWords::GetInstance();
    // Lua copies the text within this statement, so the pointer need not live longer.
    lua_pushstring(state, words ? words->GetLanguageData(id).c_str() : "");
    return 1;
}

// Gives the value as decimal text. An id that does not parse, an entity that is missing or no
// player, and an unknown attribute all give "0", which the script cannot tell from a real zero.
int Impl_Lua_GetPlayerAttribute(lua_State* state)
{
    if (!NeedArguments(state, 2, "Lua_GetPlayerAttribute"))
        return -1;
    const std::string idText = CLuaManager::Lua_ToString(state, -2);
    const int attribute = CLuaManager::Lua_ToInt(state, -1);
    unsigned long long id = 0;
    unsigned long long value = 0;
    CEntityManager* entities = CEntityManager::GetInstance();
    if (entities && ParseUnsigned64(idText, id))
        if (CEntity* entity = entities->GetEntity(id))
            if (entity->Isa(ECT_PLAYER))
                if (IsPlayerAttribute(attribute))
                    value = static_cast<CPlayer*>(entity)->GetAttribute(static_cast<EPlayerAttributes>(attribute));
    lua_pushstring(state, std::to_string(value).c_str());
    return 1;
}

int Impl_Lua_GetEditBoxContent(lua_State* state)
{
    if (!NeedArguments(state, 2, "Lua_GetEditBoxContent"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, -2);
    const std::string name = CLuaManager::Lua_ToString(state, -1);
    CWidgetForm* form = TopFormOrLog(formName);
    CEditbox* box = ChildOf<CEditbox>(form, name);
    // A missing form is already logged by TopFormOrLog, so only a missing box is logged here. The
    // script gets an empty string in both cases.
    if (form && !box)
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoEditbox, name.c_str());
    lua_pushstring(state, box ? box->GetText().c_str() : "");
    return 1;
}

int Impl_Lua_SetEditBoxContent(lua_State* state)
{
    if (!NeedArguments(state, 3, "Lua_SetEditBoxContent"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, -3);
    const std::string name = CLuaManager::Lua_ToString(state, -2);
    const std::string text = CLuaManager::Lua_ToString(state, -1);
    CWidgetForm* form = TopFormOrLog(formName);
    CEditbox* box = ChildOf<CEditbox>(form, name);
    // A missing form or box changes nothing and raises no error.
    if (box)
        box->SetText(text);
    else if (form)
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoEditbox, name.c_str());
    return 0;
}

int Impl_Lua_SetEditBoxLength(lua_State* state)
{
    if (!NeedArguments(state, 3, "Lua_SetEditBoxLength"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, -3);
    const std::string name = CLuaManager::Lua_ToString(state, -2);
    const int count = CLuaManager::Lua_ToInt(state, -1);
    CWidgetForm* form = TopFormOrLog(formName);
    CEditbox* box = ChildOf<CEditbox>(form, name);
    if (box)
        box->SetMaxTextNum(static_cast<unsigned int>(count));
    else if (form)
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoEditbox, name.c_str());
    return 0;
}

// Shows an item in a box laid over an icon. The arguments are the form, the icon, the name for the
// box and the item id as text. A new call with the same box name replaces the box.
int Impl_Lua_SetItemIconBox(lua_State* state)
{
    if (!NeedArguments(state, 4, "Lua_SetItemIconBox"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, -4);
    const std::string iconName = CLuaManager::Lua_ToString(state, -3);
    const std::string boxName = CLuaManager::Lua_ToString(state, -2);
    const std::string idText = CLuaManager::Lua_ToString(state, -1);
    CWidgetForm* form = TopFormOrLog(formName);
    if (!form)
        return 0;
    CIcon* icon = ChildOf<CIcon>(form, iconName);
    if (!icon) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoIcon, iconName.c_str());
        return 0;
    }
    // This comes before the item lookup, so an unknown id still clears the old box. It is unbound
    // first because removing it may free the item copy it shows.
    if (CItemIconBox* old = ChildOf<CItemIconBox>(form, boxName)) {
        old->UnBinding();
        if (old->getParent())
            old->getParent()->removeChild(old, true);
    }
    CItem* item = FindItem(idText, false);
    if (!item) {
        ReportAndLog(scripttext::kIconBoxNoItem);
        return 0;
    }
    // In this panel the icon itself shows the item's image and colour, and no box is made.
    if (formName == "HuoDeJiangLiPanel") {
        icon->SetForeImage(item->GetItemImageName());
        SetItemColorEff(icon, item->GetDefaultColor());
        return 0;
    }
    // The box is placed by its centre, the icon by its corner: an icon at 100 with width 60 puts
    // the box at 130.
    const engine::Size& size = icon->getContentSize();
    CItemIconBox* box =
        CItemIconBox::Node(form, false, icon->getPositionX() + size.width / 2, icon->getPositionY() + size.height / 2);
    if (!box) {
        Report(scripttext::kIconBoxNotMade);
        Sarnik::CLog::Log(kLog, "%s", scripttext::kIconBoxNotMadeLog);
        return 0;
    }
    // The box keeps the holder as its user object, and the release gives up the reference from
    // new. The box is then the only owner, so the copy lives as long as the box that is bound to
    // it.
    CHeldItem* held = new CHeldItem(CopyItem(item));
    box->setUserObject(held);
    held->release();
    box->SetName(boxName);
    box->Binding(held->m_item.get());
    form->addChild(box, 999);
    // Needed for the next call, which finds the box to replace through the record.
    Adopt(box);
    return 0;
}

// The parent must be a window of the script, not a path. Unlike Lua_CreateUI, this applies the
// position as given, without PixelToPhysical and even when it is zero, and it does not replace a
// child of the same name.
int Impl_Lua_CreateForm(lua_State* state)
{
    if (!NeedArguments(state, 5, "Lua_CreateForm"))
        return -1;
    const std::string parentName = CLuaManager::Lua_ToString(state, 1);
    const std::string name = CLuaManager::Lua_ToString(state, 2);
    const std::string layout = CLuaManager::Lua_ToString(state, 3);
    const int x = CLuaManager::Lua_ToInt(state, 4);
    const int y = CLuaManager::Lua_ToInt(state, 5);
    if (!IsRelativeName(layout) || CutByZero(state, 3))
        return RefuseName(layout);
    CWidgetForm* parent = TopFormOrLog(parentName);
    // The layout is loaded only when there is a parent to take it.
    CWidgetForm* window = parent ? CWidgetForm::Node(layout.c_str()) : nullptr;
    if (parent && !window)
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kCreateUIFailed, layout.c_str());
    if (!window) {
        lua_pushinteger(state, 0);
        return 1;
    }
    window->SetName(name);
    window->setPosition(static_cast<float>(x), static_cast<float>(y));
    parent->addChild(window);
    Adopt(window);
    lua_pushinteger(state, 1);
    return 1;
}

int Impl_Lua_RemoveForm(lua_State* state)
{
    if (!NeedArguments(state, 2, "Lua_RemoveForm"))
        return -1;
    const std::string formName = CLuaManager::Lua_ToString(state, 1);
    const std::string childName = CLuaManager::Lua_ToString(state, 2);
    CWidgetForm* form = TopFormOrLog(formName);
    if (!form)
        return 0;
    // Any kind of widget is accepted, not only a form.
    CWidget* child = ChildOf<CWidget>(form, childName);
    if (!child) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoChildForm, childName.c_str());
        return 0;
    }
    // Only a direct child goes; a deeper one stays where it is.
    form->removeChild(child, true);
    return 0;
}

int Impl_Lua_ShowTips(lua_State* state)
{
    if (!NeedArguments(state, 2, "Lua_ShowTips"))
        return -1;
    const std::string idText = CLuaManager::Lua_ToString(state, 1);
    const int from = CLuaManager::Lua_ToInt(state, 2);
    // An id too wide for a template number is cut to its low 32 bits here. The item is handed on
    // without a copy.
    CItem* item = FindItem(idText, true);
    if (!item) {
        ReportAndLog(scripttext::kTipsNoItem);
        return 0;
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, from, 0);
    return 0;
}

// The last two arguments are the old and the new name, the ones before them the path to the form.
// With three arguments, the first is the window itself.
int Impl_Lua_SetWidgetName(lua_State* state)
{
    const int n = lua_gettop(state);
    // Too few arguments are logged and answered with 0, where most natives raise an error.
    if (n < 3) {
        Sarnik::CLog::Log(kLog, "%s%d", scripttext::kWidgetNameArgs, n);
        lua_pushinteger(state, 0);
        return 1;
    }
    CWidgetForm* form = FormPath(state, 1, n - 2);
    if (!form) {
        lua_pushinteger(state, 0);
        return 1;
    }
    const std::string oldName = CLuaManager::Lua_ToString(state, n - 1);
    const std::string newName = CLuaManager::Lua_ToString(state, n);
    CWidget* widget = ChildOf<CWidget>(form, oldName);
    if (!widget) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoWidget, oldName.c_str());
        lua_pushinteger(state, 0);
        return 1;
    }
    widget->SetName(newName);
    lua_pushinteger(state, 1);
    return 1;
}

} // namespace

// This wrapper and those below hold no C++ objects, so the long jump in Run skips no destructor.
// Code that needs strings or other objects belongs in the Impl functions.
int CLuaManager::Lua_GetRoleInstanceID(lua_State* state)
{
    return Run(state, &Impl_Lua_GetRoleInstanceID);
}

int CLuaManager::Lua_SetText(lua_State* state)
{
    return Run(state, &Impl_Lua_SetText);
}

int CLuaManager::Lua_CreateUI(lua_State* state)
{
    return Run(state, &Impl_Lua_CreateUI);
}

int CLuaManager::Lua_SendData(lua_State* state)
{
    return Run(state, &Impl_Lua_SendData);
}

int CLuaManager::Lua_SendMsg(lua_State* state)
{
    return Run(state, &Impl_Lua_SendMsg);
}

int CLuaManager::Lua_SetIcon(lua_State* state)
{
    return Run(state, &Impl_Lua_SetIcon);
}

int CLuaManager::Lua_SetClickOnce(lua_State* state)
{
    return Run(state, &Impl_Lua_SetClickOnce);
}

int CLuaManager::Lua_SetClickTwice(lua_State* state)
{
    return Run(state, &Impl_Lua_SetClickTwice);
}

int CLuaManager::Lua_AddPlist(lua_State* state)
{
    return Run(state, &Impl_Lua_AddPlist);
}

int CLuaManager::Lua_GetItemName(lua_State* state)
{
    return Run(state, &Impl_Lua_GetItemName);
}

int CLuaManager::Lua_GetLanguage(lua_State* state)
{
    return Run(state, &Impl_Lua_GetLanguage);
}

int CLuaManager::Lua_GetPlayerAttribute(lua_State* state)
{
    return Run(state, &Impl_Lua_GetPlayerAttribute);
}

int CLuaManager::Lua_GetEditBoxContent(lua_State* state)
{
    return Run(state, &Impl_Lua_GetEditBoxContent);
}

int CLuaManager::Lua_SetEditBoxContent(lua_State* state)
{
    return Run(state, &Impl_Lua_SetEditBoxContent);
}

int CLuaManager::Lua_SetEditBoxLength(lua_State* state)
{
    return Run(state, &Impl_Lua_SetEditBoxLength);
}

int CLuaManager::Lua_SetItemIconBox(lua_State* state)
{
    return Run(state, &Impl_Lua_SetItemIconBox);
}

int CLuaManager::Lua_CreateForm(lua_State* state)
{
    return Run(state, &Impl_Lua_CreateForm);
}

int CLuaManager::Lua_RemoveForm(lua_State* state)
{
    return Run(state, &Impl_Lua_RemoveForm);
}

int CLuaManager::Lua_ShowTips(lua_State* state)
{
    return Run(state, &Impl_Lua_ShowTips);
}

// Its Impl function does not return -1, so Run raises no error here and the script has to check
// for 0.
int CLuaManager::Lua_SetWidgetName(lua_State* state)
{
    return Run(state, &Impl_Lua_SetWidgetName);
}
