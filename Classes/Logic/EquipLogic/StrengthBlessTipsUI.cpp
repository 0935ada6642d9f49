/*
 * Puts up a warning window with two buttons and turns their clicks into messages. CreateUI loads
 * and places the layout, binds the five required widgets, then sets the listeners, the button
 * words and the optional text lines. The click handlers close nothing themselves: they send
 * messages, and the window goes when the destructor closes its holder.
 */
#include "Logic/EquipLogic/StrengthBlessTipsUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStrengthBlessTipsUI::kLayout = "ui/horseweapon_cancletip.ui";

namespace {

const char* const kLog = "Strength.log";

// The optional lines and their texts, top to bottom.
const struct {
    const char* name;
    int text;
} kLines[] = {
    {"static_txt_wzxx", 103220086}, {"static_txt_1", 103220085}, {"static_txt_2", 103220084},
    {"static_txt_3", 103220083},    {"static_txt_4", 103220082}, {"static_txt_5", 103220081},
    {"static_txt_6", 103220080},
};

void ReportMissing(const char* name)
{
    ReportNoFileInfo("控件获取失败:%s", name);
    engine::Log::print(kLog, "控件获取失败:%s", name);
}

} // namespace

CStrengthBlessTipsUI::CStrengthBlessTipsUI() {}

CStrengthBlessTipsUI::~CStrengthBlessTipsUI() { m_window.Close(); }

bool CStrengthBlessTipsUI::CreateUI()
{
    // A standing window refuses a second call, so its listeners and widget pointers stay as they
    // are.
    if (m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout) || !m_window.Place())
        return false;
    // In the order the report names the first one missing.
    if (!m_window.Bind("horseweapon_btn_going", m_pGoing)) {
        ReportMissing("horseweapon_btn_going");
        return false;
    }
    if (!m_window.Bind("horseweapon_btn_cancle", m_pCancel)) {
        ReportMissing("horseweapon_btn_cancle");
        return false;
    }
    if (!m_window.Bind("currency_frame_load1", m_pBar)) {
        ReportMissing("currency_frame_load1");
        return false;
    }
    if (!m_window.Bind("static_txt1", m_pTitle)) {
        ReportMissing("static_txt1");
        return false;
    }
    if (!m_window.Bind("currency_frame_loadground1", m_pGround)) {
        ReportMissing("currency_frame_loadground1");
        return false;
    }
    // Reached once the five binds have succeeded, so the pointers are used from here on without a
    // null check.
    m_pGoing->SetEventListener(this, static_cast<WidgetCallBack>(&CStrengthBlessTipsUI::OnContinueBtnClicked));
    m_pGoing->SetText(UIText(100210103));
    m_pCancel->SetEventListener(this, static_cast<WidgetCallBack>(&CStrengthBlessTipsUI::OnCancelBtnClicked));
    m_pCancel->SetText(UIText(100210102));
    m_pGround->setVisible(false);
    m_pBar->setVisible(false);
    m_pTitle->SetText(std::string());
    for (const auto& line : kLines) {
        // Looked up with Find rather than Bind: a line the layout lacks is skipped and the window
        // still opens.
        CStaticText* text = m_window.Find<CStaticText>(line.name);
        if (!text)
            continue;
        // A line without a text keeps the layout's and is reported.
        const std::string word = UIText(line.text);
        if (word.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", line.text);
        else
            text->SetText(word);
        // Applies to both branches above: a line that kept its layout text also gets a return
        // width 10 converted pixels below its content width.
        text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10.f));
    }
    return true;
}

void CStrengthBlessTipsUI::OnContinueBtnClicked(CWidget*) { SendMsg(MsgId::kStrengthBlessClose, nullptr, 0); }

void CStrengthBlessTipsUI::OnCancelBtnClicked(CWidget*)
{
    // Both buttons close the tip; leaving also closes the role panel, with the tip's message sent
    // first.
    SendMsg(MsgId::kStrengthBlessClose, nullptr, 0);
    SendMsg(MsgId::kCharacterPanelClose, nullptr, 0);
}

} // namespace Dax
