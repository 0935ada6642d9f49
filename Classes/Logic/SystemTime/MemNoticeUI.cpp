/*
 * Builds the low-memory window from its layout, fills its captions from the language table and
 * turns its two buttons into messages. OpenUI leads to _InitUI, where a step that fails ends in
 * _Failed: it reports, logs, closes the half-built window and gives false back to the caller. The
 * buttons do not close the window directly; they send the close message and leave the rest to its
 * handler.
 */
#include "Logic/SystemTime/MemNoticeUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CMemNoticeUI::kLayout = "ui/neicunbuzu.ui";

namespace {

const char* const kLog = "MemNotice.log";
const unsigned int kNoticeClose = MsgId::kMemNoticeClose, kSettingsToggle = MsgId::kSettingToggle;

struct STextRow {
    const char* name;
    int textId;
};
// The settings button's caption first.
const STextRow kTexts[] = {
    {"shezi_btn", 107110001}, {"txt_1", 107110002}, {"txt_2", 107110003},
    {"txt_3", 107110004},     {"txt_4", 107110005}, {"txt_5", 107110006},
};

} // namespace

CMemNoticeUI::CMemNoticeUI()
{
    PanelJournal("CMemNoticeUI::CMemNoticeUI");
}

CMemNoticeUI::~CMemNoticeUI()
{
    PanelJournal("CMemNoticeUI::~CMemNoticeUI");
    m_window.Close();
}

bool CMemNoticeUI::OpenUI()
{
    PanelJournal("CMemNoticeUI::OpenUI");
    return _InitUI();
}

void CMemNoticeUI::CloseUI()
{
    PanelJournal("CMemNoticeUI::CloseUI");
    m_window.Close();
}

bool CMemNoticeUI::_Failed(const char* why, const char* name)
{
    ReportNoFileInfo("内存不足界面有误，请把MemNotice.log文件发给Torvik");
    // With a name the log gets the missing child and why is ignored, so a caller may pass null for
    // why in that case.
    if (name)
        Sarnik::CLog::Log(kLog, "get child failed. name is %s", name);
    else
        Sarnik::CLog::Log(kLog, "%s", why);
    m_window.Close();
    return false;
}

bool CMemNoticeUI::_InitUI()
{
    if (GetForm()) {
        // Reported, but the open notice is not dropped.
        ReportNoFileInfo("内存不足界面有误，请把MemNotice.log文件发给Torvik");
        Sarnik::CLog::Log(kLog, "the m_pForm is not null when want to init it.");
        return false;
    }
    if (!m_window.Load(kLayout))
        return _Failed("init ui failed.");
    CButton* close = m_window.Find<CButton>("currency_btn_close_u1");
    CButton* settings = m_window.Find<CButton>("shezi_btn");
    if (!close || !settings)
        return _Failed("get child of memory notice ui failed.");
    CLanguageWords* words = CLanguageWords::GetInstance();
    // The first row names the widget already found as a CButton, so this lookup relies on a button
    // also being a CStaticText. One missing row abandons the whole window.
    for (const STextRow& row : kTexts) {
        CStaticText* text = m_window.Find<CStaticText>(row.name);
        if (!text)
            return _Failed(nullptr, row.name);
        // Without the language table the captions are empty, but the window still opens.
        text->SetText(words ? words->GetLanguageData(row.textId) : std::string());
    }
    close->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMemNoticeUI::_OnCloseBtnClick));
    settings->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMemNoticeUI::_OnGoToSetUIBtnClick));
    if (!m_window.Place())
        return _Failed("init ui failed.");
    return true;
}

void CMemNoticeUI::_OnCloseBtnClick(CWidget* widget)
{
    (void)widget;
    SendMsg(kNoticeClose, nullptr, 0);
}

void CMemNoticeUI::_OnGoToSetUIBtnClick(CWidget* widget)
{
    (void)widget;
    // Handling the close message deletes this object, so no member may be used after this send;
    // the second one needs only a constant.
    SendMsg(kNoticeClose, nullptr, 0);
    SendMsg(kSettingsToggle, nullptr, 0);
}

}  // namespace Dax
