/*
 * Builds the daily mount hint from its layout, fills its texts from the language table and turns
 * its two buttons into messages. OpenUI wires both buttons before it attaches the form and stores
 * it in m_pForm, and sets the texts last, so a missing text widget still leaves a window with
 * working buttons. A click does not remove the form here: it posts the close message, and the form
 * goes when CloseUI runs.
 */
#include "Logic/Mount/HorseNotice.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Engine/Log.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CHorseNotice::kLayout = "ui/huodongtishi.ui";

namespace {

const char* const kLog = "HorseNotice";
const char* const kReport = "坐骑每日提示相关逻辑出错，查看HorseNotice.log";

// Returns void so that OpenUI, also void, can report a missing widget and leave in one statement.
void Failed(const char* name)
{
    ReportNoFileInfo("%s", kReport);
    engine::Log::print(kLog, "get child failed. name is %s", name);
}

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// A text set from the text table, wrapping at the widget's own width; an empty text keeps
// the layout's.
void SetWrapped(CStaticText* text, int id)
{
    const std::string word = Word(id);
    if (word.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    else
        text->SetText(word);
    // Runs for an empty word too, so the text kept from the layout wraps at the same width.
    text->SetReturnWidth(text->getContentSize().width);
}

} // namespace

CHorseNotice::CHorseNotice() {}

CHorseNotice::~CHorseNotice()
{
    CloseUI();
}

void CHorseNotice::OpenUI()
{
    if (m_pForm) {
        ReportNoFileInfo("%s", kReport);
        engine::Log::print(kLog, "the root form is not null when want to init it.");
        return;
    }
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    CWidgetMgr* mgr = CWidgetMgr::GetInstance();
    if (!form || !mgr) {
        ReportNoFileInfo("%s", kReport);
        engine::Log::print(kLog, "init the root form failed.");
        return;
    }
    // Both buttons are looked up before m_pForm is set, so a failure here leaves it null and a
    // later OpenUI can try again.
    CButton* close = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u1"));
    if (!close)
        return Failed("currency_btn_close_u1");
    CButton* lookFor = dynamic_cast<CButton*>(form->GetChild("currency_btn_banner2_d3"));
    if (!lookFor)
        return Failed("currency_btn_banner2_d3");
    close->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CHorseNotice::OnCloseBtnClick));
    lookFor->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CHorseNotice::OnLookForBtnClick));
    mgr->addChild(form);
    m_pForm = form;
    CStaticText* title = dynamic_cast<CStaticText*>(form->GetChild("static_txt_xx"));
    if (!title)
        return Failed("static_txt_xx");
    SetWrapped(title, 108110001);
    CStaticText* content = dynamic_cast<CStaticText*>(form->GetChild("static_txt_nr"));
    if (!content)
        return Failed("static_txt_nr");
    SetWrapped(content, 108110002);
    SetWrapped(lookFor, 108110003);
}

void CHorseNotice::CloseUI()
{
    RemoveForm();
}

void CHorseNotice::OnCloseBtnClick(CWidget*)
{
    SendMsg(MsgId::kHorseNoticeClose, nullptr, 0);
}

void CHorseNotice::OnLookForBtnClick(CWidget*)
{
    // The order matters: the hint is closed first, then the character panel is asked for, and only
    // then its page 3, the value of kCharacterMountTab.
    SendMsg(MsgId::kHorseNoticeClose, nullptr, 0);
    SendMsg(MsgId::kRowCharacterTap, nullptr, 0);
    CDataBuff tab;
    tab.PushShort(3);
    SendMsg(MsgId::kCharacterPanelPage, tab.GetData(), static_cast<unsigned int>(tab.GetLength()));
}

} // namespace Dax
