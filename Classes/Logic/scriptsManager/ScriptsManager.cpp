/*
 * Decodes the server's script panel messages, turns them into comma-separated texts for the Lua
 * host, and passes taps on widgets the script chose back to that host. MessageProc hands each
 * payload to one handler, which reads it whole before acting, so a truncated message changes
 * nothing. Window lookups go through m_windows, so a window not recorded there is neither closed,
 * stripped of widgets nor listened to. The manager is a counted singleton: Share hands it out and
 * Unshare gives it back.
 */
#include "Logic/scriptsManager/ScriptsManager.h"

#include <tinyxml2.h>

#include <string>

#include "Engine/Log.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "Logic/scriptsManager/ScriptTexts.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

namespace {

const char* const kLog = "CScriptsManager.log";
const char* const kEngineLog = "ScriptsManager";
const unsigned int kOpenPanel = MsgId::kScriptPanels;
const unsigned int kUpdatePanel = MsgId::kScriptPanelUpdate;
const unsigned int kClosePanel = MsgId::kScriptPanelCloseAsk;
const unsigned int kRemoveWidgets = MsgId::kScriptPanelRemove;

// The comma is written first, so the text must already hold something, here the count that starts
// each list: "2" followed by 7 becomes "2,7".
void AppendNumber(std::string& text, unsigned long long value)
{
    text += ',';
    text += std::to_string(value);
}

// Signed twin of AppendNumber. Script ids arrive as unsigned 32-bit values and are cast on the way
// in, so 4294967295 is written as -1.
void AppendSigned(std::string& text, int value)
{
    text += ',';
    text += std::to_string(value);
}

// count, then per button: name, script id, method, close flag, parameter count, parameters.
std::string ButtonsText(const std::vector<Script_ButtonInfo_STRU>& buttons)
{
    // One button "ok" with script 12, method "buy", close flag 1 and parameters "a" and "b" gives
    // "1,ok,12,buy,1,2,a,b". An empty list gives just "0".
    std::string text = std::to_string(buttons.size());
    for (const Script_ButtonInfo_STRU& button : buttons) {
        text += ',' + button.name;
        AppendSigned(text, static_cast<int>(button.scriptId));
        text += ',' + button.method;
        AppendNumber(text, button.closeForm);
        AppendNumber(text, button.params.size());
        for (const std::string& param : button.params)
            text += ',' + param;
    }
    return text;
}

} // namespace

// The reads follow the wire order and can't be rearranged. With dropEmptyParams the stored list
// may be shorter than the count in the message. Parameters are appended, so `out` should be a
// fresh record.
bool ReadScriptButton(CDataParse& in, Script_ButtonInfo_STRU& out, bool dropEmptyParams)
{
    out.name = in.ReadString();
    out.scriptId = in.ReadUINT();
    out.method = in.ReadString();
    out.closeForm = in.ReadUINT8();
    const unsigned short count = in.ReadUINT16();
    // Testing Failed() on each turn ends the loop once the data runs out, so a short message
    // claiming 65535 parameters does not run 65535 times.
    for (unsigned short i = 0; i < count && !in.Failed(); ++i) {
        std::string param = in.ReadString();
        if (!dropEmptyParams || !param.empty())
            out.params.push_back(param);
    }
    return !in.Failed();
}

// After the XML come buttons, texts and items, each list led by its own count. On false, `out` may
// be partly filled and must not be used. panelName is not set here; callers take the name from the
// XML with GetParsePanelName.
bool ReadScriptPanel(CDataParse& in, Script_PanelInfo_STRU& out)
{
    out.xml = in.ReadString();
    const unsigned short buttons = in.ReadUINT16();
    for (unsigned short i = 0; i < buttons && !in.Failed(); ++i) {
        Script_ButtonInfo_STRU button;
        if (ReadScriptButton(in, button, false))
            out.buttons.push_back(button);
    }
    const unsigned short texts = in.ReadUINT16();
    for (unsigned short i = 0; i < texts && !in.Failed(); ++i) {
        Script_PanelTxtInfo_STRU text;
        text.name = in.ReadString();
        text.kind = in.ReadUINT8();
        text.text = in.ReadString();
        out.texts.push_back(text);
    }
    const unsigned short items = in.ReadUINT16();
    for (unsigned short i = 0; i < items && !in.Failed(); ++i) {
        Script_PanelItemInfo_STRU item;
        item.name = in.ReadString();
        item.info.llInstanceId = in.ReadINT_64();
        item.info.nTemplateId = static_cast<int>(in.ReadUINT());
        item.info.nCount = static_cast<int>(in.ReadUINT());
        item.info.nValue3 = static_cast<int>(in.ReadUINT());
        // The number of bytes read equals the length of aFlags, so resizing that array would shift
        // every later field of the message.
        for (unsigned char& flag : item.info.aFlags)
            flag = in.ReadUINT8();
        item.info.nValue5 = static_cast<int>(in.ReadUINT());
        // The attributes, the trailing byte and text are read past.
        const unsigned short attributes = in.ReadUINT16();
        // Each attribute takes two 32-bit values. They are not kept, but must be consumed so that
        // nFlag7, strText and the next item are read from the right place.
        for (unsigned short k = 0; k < attributes && !in.Failed(); ++k) {
            in.ReadUINT();
            in.ReadUINT();
        }
        item.info.nFlag7 = in.ReadUINT8();
        item.info.strText = in.ReadString();
        out.items.push_back(item);
    }
    return !in.Failed();
}

// Kind 1 is a close order and carries no list, so reading stops after the kind byte. For other
// kinds a counted list of button entries follows.
bool ReadScriptStatus(CDataParse& in, Script_PanelStatusInfo_STRU& out)
{
    out.panelName = in.ReadString();
    out.kind = in.ReadUINT8();
    if (out.kind == 1)
        return !in.Failed();
    const unsigned short count = in.ReadUINT16();
    for (unsigned short i = 0; i < count && !in.Failed(); ++i) {
        Script_ButtonInfo_STRU entry;
        if (ReadScriptButton(in, entry, false))
            out.buttons.push_back(entry);
    }
    return !in.Failed();
}

// Empty input, XML that does not parse and a root without "id" all give the same empty name, which
// callers take as a reason to refuse the panel.
std::string GetParsePanelName(const std::string& xml)
{
    if (xml.empty())
        return std::string();
    tinyxml2::XMLDocument document(true, tinyxml2::COLLAPSE_WHITESPACE);
    if (document.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS)
        return std::string();
    const tinyxml2::XMLElement* root = document.RootElement();
    const char* id = root ? root->Attribute("id") : nullptr;
    // Copied into a string because the attribute text belongs to the document, which is destroyed
    // on return.
    return id ? std::string(id) : std::string();
}

// m_bMadeShared starts false and is set only by Share, so Unshare does not delete a manager that
// was constructed elsewhere.
CScriptsManager::CScriptsManager()
    : CSingleton<CScriptsManager>(SSingletonTakeOver()), m_nShares(0), m_bMadeShared(false)
{
}

// The widgets this object listens to may outlive it: their listeners hold its life and
// call nothing once it has gone.
CScriptsManager::~CScriptsManager() {}

// With no instance standing, the first call creates one and counts 1, and a second call returns
// the same object and counts 2. It then takes two Unshare calls to delete it.
CScriptsManager* CScriptsManager::Share()
{
    CScriptsManager* scripts = GetInstance();
    if (!scripts) {
        scripts = Create();
        if (!scripts)
            return nullptr;
        scripts->m_bMadeShared = true;
    }
    ++scripts->m_nShares;
    return scripts;
}

// Reads the object's own counter, so the pointer must still be alive; CScriptsNetDeal checks its
// life token first. Null, or a count already at zero, is ignored.
void CScriptsManager::Unshare(CScriptsManager* scripts)
{
    if (!scripts || scripts->m_nShares <= 0)
        return;
    if (--scripts->m_nShares == 0 && scripts->m_bMadeShared)
        delete scripts;
}

int CScriptsManager::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case kOpenPanel:
        return Deal148102(payload, length);
    case kUpdatePanel:
        return Deal148103(payload, length) ? 1 : 0;
    case kClosePanel: {
        CDataParse in(payload, length);
        // The close request starts with an int that is not used here, but it has to be read to
        // reach the panel name.
        in.ReadINT();
        const std::string name = in.ReadString();
        if (in.Failed()) {
            ReportNoFileInfo("script panel close cut short (%u bytes) dropped", length);
            return 0;
        }
        onClose(name);
        return 0;
    }
    case kRemoveWidgets:
        DestoryXiaLa(payload, length);
        // Gives the same -1 as an unknown id, even when widgets were removed, so the result does
        // not tell the two apart.
        return -1;
    default:
        engine::Log::print(kEngineLog, "net messageid = %u", id);
        return -1;
    }
}

// Returns 0 for a cut panel, -1 when the XML yields no name or there is no Lua host, and otherwise
// whatever the script answered.
int CScriptsManager::Deal148102(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    Script_PanelInfo_STRU panel;
    // Read whole before the script hears of it: a cut panel calls nothing and answers nothing.
    if (!ReadScriptPanel(in, panel)) {
        ReportNoFileInfo("script panel cut short (%u bytes) dropped", length);
        return 0;
    }
    if (GetParsePanelName(panel.xml).empty()) {
        Sarnik::CLog::Log("SciptsNetDeal.log", " XML = %s", panel.xml.c_str());
        engine::Log::print(kEngineLog, "parse XML errror , xml = %s", panel.xml.c_str());
        return -1;
    }
    std::string buttons = ButtonsText(panel.buttons);
    std::string texts = std::to_string(panel.texts.size());
    for (const Script_PanelTxtInfo_STRU& text : panel.texts) {
        texts += ',' + text.name;
        AppendNumber(texts, text.kind);
        texts += ',' + text.text;
    }
    // Per item: name, instance id, template id, count, nValue3, each flag, nValue5. The values
    // carry no labels, so their order is the format; nFlag7 and strText are read from the message
    // but not passed on.
    std::string items = std::to_string(panel.items.size());
    for (const Script_PanelItemInfo_STRU& item : panel.items) {
        items += ',' + item.name;
        AppendNumber(items, item.info.llInstanceId);
        AppendSigned(items, item.info.nTemplateId);
        AppendSigned(items, item.info.nCount);
        AppendSigned(items, item.info.nValue3);
        for (unsigned char flag : item.info.aFlags)
            AppendNumber(items, flag);
        AppendSigned(items, item.info.nValue5);
    }
    CLuaManager* host = CLuaManager::GetInstance();
    if (!host)
        return -1;
    return host->SendServerMsg(panel.xml, buttons, texts, items);
}

// True only when the host was actually called. Kind 1 closes the window here without involving the
// script, and an update without buttons is ignored.
bool CScriptsManager::Deal148103(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    Script_PanelStatusInfo_STRU status;
    if (!ReadScriptStatus(in, status)) {
        ReportNoFileInfo("script panel update cut short (%u bytes) dropped", length);
        return false;
    }
    if (status.kind == 1) {
        onClose(status.panelName);
        return false;
    }
    if (status.buttons.empty())
        return false;
    CLuaManager* host = CLuaManager::GetInstance();
    if (!host)
        return false;
    host->SendChangeInfo(status.panelName, status.kind, ButtonsText(status.buttons));
    return true;
}

// All names are collected before the first removal, so a message cut inside its list removes
// nothing.
void CScriptsManager::DestoryXiaLa(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const std::string panelName = in.ReadString();
    // The count is taken as signed: 65535 becomes -1 and the loop does not run.
    const short count = static_cast<short>(in.ReadUINT16());
    std::vector<std::string> names;
    for (short i = 0; i < count && !in.Failed(); ++i)
        names.push_back(in.ReadString());
    if (in.Failed()) {
        ReportNoFileInfo("script panel widget removal cut short (%u bytes) dropped", length);
        return;
    }
    // Another piece's window of that name, and the widgets a piece holds, are not the
    // server's to free.
    CWidgetForm* form = m_windows.Window(panelName);
    if (!form) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoUI, panelName.c_str());
        return;
    }
    // A name with no matching widget is skipped, and the remaining ones are still removed.
    for (const std::string& name : names)
        if (CWidget* widget = m_windows.Widget(form, name))
            form->removeChild(widget, true);
}

// Serves both the close request and an update of kind 1. A name that m_windows does not know is
// logged and nothing is closed.
void CScriptsManager::onClose(const std::string& panelName)
{
    CWidgetForm* form = m_windows.Window(panelName);
    if (!form) {
        Sarnik::CLog::Log(kLog, "%s%s", scripttext::kNoUI, panelName.c_str());
        return;
    }
    form->getParent()->removeChild(form, true);
}

// The result points into the manager itself, so it must not be kept beyond that manager's life.
CScriptWindows* CScriptsManager::OpenedWindows()
{
    CScriptsManager* scripts = GetInstance();
    return scripts ? &scripts->m_windows : nullptr;
}

// Climbs until a parent is not a CWidget and returns the name of the last widget reached: a button
// inside a panel inside the form "shop" gives "shop". Null gives an empty name.
std::string CScriptsManager::GetFormRootName(CWidget* widget)
{
    if (!widget)
        return std::string();
    while (CWidget* parent = dynamic_cast<CWidget*>(widget->getParent()))
        widget = parent;
    return widget->GetName();
}

// An unknown form, a missing widget and a widget of another type all give null, which is why the
// listener setters below quietly do nothing for a wrong name.
template <class T>
T* CScriptsManager::_Find(const std::string& form, const std::string& widget)
{
    CWidgetForm* window = m_windows.Window(form);
    return window ? dynamic_cast<T*>(m_windows.Widget(window, widget)) : nullptr;
}

void CScriptsManager::setIconEventListen(const std::string& form, const std::string& widget)
{
    if (CIcon* icon = _Find<CIcon>(form, widget))
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CScriptsManager::OnIconClick));
}

void CScriptsManager::setIconDoubleEventLister(const std::string& form, const std::string& widget)
{
    if (CIcon* icon = _Find<CIcon>(form, widget))
        icon->SetClickTwiceListener(this, static_cast<WidgetCallBackOf>(&CScriptsManager::OnBtnDoubleClick));
}

void CScriptsManager::setBtnEventListen(const std::string& form, const std::string& widget)
{
    if (CButton* button = _Find<CButton>(form, widget))
        button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CScriptsManager::OnBtnSimpleClick));
}

void CScriptsManager::setItemIconBoxEventListen(const std::string& form, const std::string& widget)
{
    if (CItemIconBox* box = _Find<CItemIconBox>(form, widget))
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CScriptsManager::OnItemIconBoxSimpleClick));
}

// Uses the same handler as a double tap on an icon, so the script receives both through
// IconClickTwice.
void CScriptsManager::setItemIconBoxDoubleEventListen(const std::string& form, const std::string& widget)
{
    if (CItemIconBox* box = _Find<CItemIconBox>(form, widget))
        box->SetClickTwiceListener(this, static_cast<WidgetCallBackOf>(&CScriptsManager::OnBtnDoubleClick));
}

// The script learns of a tap as two names, the outermost form and the tapped widget. Without a Lua
// host the tap is dropped.
void CScriptsManager::OnIconClick(CWidget* widget)
{
    CLuaManager* host = CLuaManager::GetInstance();
    if (widget && host)
        host->IconClickOnce(GetFormRootName(widget), widget->GetName());
}

// Calls the same host function as OnIconClick, so only the widget's name tells the script that an
// item box was tapped.
void CScriptsManager::OnItemIconBoxSimpleClick(CWidget* widget)
{
    CLuaManager* host = CLuaManager::GetInstance();
    if (widget && host)
        host->IconClickOnce(GetFormRootName(widget), widget->GetName());
}

void CScriptsManager::OnBtnSimpleClick(CWidget* widget)
{
    CLuaManager* host = CLuaManager::GetInstance();
    if (widget && host)
        host->BtnSetEventListener(GetFormRootName(widget), widget->GetName());
}

// In this class it is registered for icons and item boxes, not for buttons.
void CScriptsManager::OnBtnDoubleClick(CWidget* widget)
{
    CLuaManager* host = CLuaManager::GetInstance();
    if (widget && host)
        host->IconClickTwice(GetFormRootName(widget), widget->GetName());
}

}  // namespace Dax
