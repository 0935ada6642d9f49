/*
 * Shows script panels straight from their messages and answers taps on them without the script. An
 * open message stores the decoded panel in m_panels under its XML id and has the builder make a
 * window; a later tap looks up that record to compose the call sent to the server. A close
 * message, or a tap on a button flagged as closing, drops both window and record. This class owns
 * the records while the builder keeps the windows, so both must be handled under the same name.
 */
#include "Logic/scriptsManager/ScriptsNetDeal.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Engine/Log.h"
#include "Logic/scriptsManager/ScriptsDealUI.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "SciptsNetDeal";
const char* const kClassLog = "SciptsNetDeal.log";
const unsigned int kOpenPanel = MsgId::kScriptPanels;
const unsigned int kUpdatePanel = MsgId::kScriptPanelUpdate;
// Differs from the kScriptPanelCloseAsk that CScriptsManager handles: this payload starts directly
// with the name, without a leading int.
const unsigned int kClosePanel = MsgId::kScriptPanelClose;
const unsigned int kTap = MsgId::kScriptPanelTap;
const unsigned int kScriptCall = MsgId::kScriptPanelAnswer;

} // namespace

// The life token kept beside the raw m_pScripts lets the destructor find out whether the manager
// still exists, which the pointer alone can't tell.
CScriptsNetDeal::CScriptsNetDeal() : m_pDealUI(nullptr), m_pScripts(CScriptsManager::Share())
{
    // One script manager per world: a second one would take the instance over, and the
    // world's teardown and this handler's would each delete the one that stands.
    if (m_pScripts)
        m_scriptsLife = m_pScripts->Life();
    m_pDealUI = new CScriptsDealUI();
}

CScriptsNetDeal::~CScriptsNetDeal()
{
    // The builder goes first: the attribute window may still point at a record.
    delete m_pDealUI;
    m_pDealUI = nullptr;
    for (auto& entry : m_panels)
        delete entry.second;
    m_panels.clear();
    // Its maker may have deleted it first.
    if (m_pScripts && !m_scriptsLife.expired())
        CScriptsManager::Unshare(m_pScripts);
    m_pScripts = nullptr;
}

// Returns end() for an empty or unknown name, so callers must compare with end() before using the
// result.
std::map<std::string, Script_PanelInfo_STRU*>::iterator CScriptsNetDeal::getPaneInfo(const std::string& name)
{
    return name.empty() ? m_panels.end() : m_panels.find(name);
}

// Opens nothing and reads only the XML at the start of the payload. 0 stands for XML without a
// usable name and for a missing builder.
int CScriptsNetDeal::getPaneInfoID(unsigned int, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const std::string xml = in.ReadString();
    const std::string name = GetParsePanelName(xml);
    if (name.empty()) {
        Sarnik::CLog::Log(kClassLog, " XML = %s", xml.c_str());
        engine::Log::print(kLog, "parse XML errror , xml = %s", xml.c_str());
        return 0;
    }
    return m_pDealUI ? m_pDealUI->getScriptIDByFormName(name.c_str()) : 0;
}

void CScriptsNetDeal::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    std::printf("deal message id = %d\n", static_cast<int>(id));
    switch (id) {
    case kOpenPanel:
        _Open(payload, length);
        break;
    case kUpdatePanel:
        _Update(payload, length);
        break;
    case kClosePanel: {
        CDataParse in(payload, length);
        const std::string name = in.ReadString();
        if (in.Failed()) {
            ReportNoFileInfo("script panel close cut short (%u bytes) dropped", length);
            return;
        }
        _Close(name);
        break;
    }
    case kTap:
        _Tap(payload, length);
        break;
    default:
        engine::Log::print(kLog, "net messageid = %u", id);
        break;
    }
}

void CScriptsNetDeal::_Open(const void* payload, unsigned int length)
{
    // Read whole into a new record first: a cut panel replaces nothing.
    std::unique_ptr<Script_PanelInfo_STRU> panel(new Script_PanelInfo_STRU());
    CDataParse in(payload, length);
    if (!ReadScriptPanel(in, *panel)) {
        ReportNoFileInfo("script panel cut short (%u bytes) dropped", length);
        return;
    }
    const std::string name = GetParsePanelName(panel->xml);
    if (name.empty()) {
        Sarnik::CLog::Log(kClassLog, " XML = %s", panel->xml.c_str());
        engine::Log::print(kLog, "parse XML errror , xml = %s", panel->xml.c_str());
        return;
    }
    // ReadScriptPanel was told to keep empty parameters; they are dropped here so that the
    // positions used in _Tap count only filled ones. "a", "", "b" becomes "a", "b", and position 2
    // then means "b".
    for (Script_ButtonInfo_STRU& button : panel->buttons) {
        std::vector<std::string> kept;
        for (std::string& param : button.params)
            if (!param.empty())
                kept.push_back(param);
        button.params.swap(kept);
    }
    auto found = m_panels.find(name);
    if (found != m_panels.end()) {
        delete found->second;
        m_panels.erase(found);
    }
    // From here m_panels owns the record, and the builder receives a reference to that stored
    // copy, not to a local that ends with this method.
    Script_PanelInfo_STRU* stored = panel.release();
    m_panels[name] = stored;
    if (m_pDealUI)
        m_pDealUI->CreateForm(*stored);
}

// Accepts updates only for a panel stored here. The status goes to the builder; this method itself
// leaves the stored record as it is.
void CScriptsNetDeal::_Update(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    Script_PanelStatusInfo_STRU status;
    if (!ReadScriptStatus(in, status)) {
        ReportNoFileInfo("script panel update cut short (%u bytes) dropped", length);
        return;
    }
    if (!m_panels.count(status.panelName)) {
        engine::Log::print(kLog, "error::   panel  name = %s  not exist!", status.panelName.c_str());
        Sarnik::CLog::Log(kClassLog, " Panel name = %s not exist!", status.panelName.c_str());
        return;
    }
    if (m_pDealUI)
        m_pDealUI->updateFormMess(status);
}

// The window goes before its record because, as in the destructor, a window may still point into
// it. Either one may already be absent.
void CScriptsNetDeal::_Close(const std::string& name)
{
    if (m_pDealUI)
        m_pDealUI->CloseForm(name);
    auto found = m_panels.find(name);
    if (found != m_panels.end()) {
        delete found->second;
        m_panels.erase(found);
    }
}

void CScriptsNetDeal::_Tap(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const std::string panelName = in.ReadString();
    const std::string buttonName = in.ReadString();
    // A tap that ends after the button name has no value to place.
    int position = 0;
    std::string value;
    if (!in.Failed()) {
        // A second reader starts again from the front so that missing optional fields do not mark
        // `in` as failed. A payload holding only the two names is still a valid tap, with position
        // 0 and no value.
        CDataParse rest(payload, length);
        rest.ReadString();
        rest.ReadString();
        position = rest.ReadINT();
        value = rest.ReadString();
        if (rest.Failed()) {
            position = 0;
            value.clear();
        }
    }
    if (in.Failed())
        return;
    auto found = getPaneInfo(panelName);
    if (found == m_panels.end() || found->second->buttons.empty())
        return;
    const Script_ButtonInfo_STRU* button = nullptr;
    // The first button of that name wins; a later duplicate is not reached.
    for (const Script_ButtonInfo_STRU& candidate : found->second->buttons) {
        if (candidate.name == buttonName) {
            button = &candidate;
            break;
        }
    }
    if (!button)
        return;
    // The count travels as a signed 16-bit number, so at most 32767 parameters are sent.
    const size_t count = std::min<size_t>(button->params.size(), 0x7fff);
    CDataBuff out;
    out.PushInt(static_cast<int>(kScriptCall));
    out.PushInt(static_cast<int>(button->scriptId));
    out.PushString(button->method);
    out.PushShort(static_cast<short>(count));
    // The first parameter containing '@' is sent as it stands, and those after it are sent as item
    // ids looked up by text. The tapped value replaces the parameter at its position, counted from
    // 1, and that parameter is not checked for '@'. With "7", "@", "slot", position 1 and value
    // "9", the request carries "9", "@" and the item id for "slot".
    bool itemChecks = false;
    for (size_t i = 0; i < count; ++i) {
        const std::string& param = button->params[i];
        if (position > 0 && i == static_cast<size_t>(position - 1)) {
            out.PushString(value);
        } else if (!itemChecks) {
            out.PushString(param);
            if (param.find('@') != std::string::npos)
                itemChecks = true;
        } else {
            const unsigned long long item = m_pDealUI ? m_pDealUI->getItemID(panelName, param) : 0;
            out.PushString(std::to_string(item));
        }
    }
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
    std::printf("button name=%s scriptid= %d, method=%s, params.len=%d\n", buttonName.c_str(),
                static_cast<int>(button->scriptId), button->method.c_str(), static_cast<int>(count));
    // `button` points into the record that _Close deletes, so closing has to be the last step.
    const bool closes = button->closeForm == 1;
    if (closes)
        _Close(panelName);
}

}  // namespace Dax
