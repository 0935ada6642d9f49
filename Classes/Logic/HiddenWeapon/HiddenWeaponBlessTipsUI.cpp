/*
 * Fills a warning dialog with the current bless value, as a bar against the stage's limit and as a
 * number, and wires its two buttons. CreateUI has to run first, since it loads the window, looks
 * up the widgets and takes the numbers from CHiddenWeaponsLogic once. The button handlers do not
 * close the window themselves: they post messages and leave the rest to whoever handles them.
 */
#include "Logic/HiddenWeapon/HiddenWeaponBlessTipsUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/HiddenWeapon/HiddenWeaponMgr.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CHiddenWeaponBlessTipsUI::kLayout = "ui/horseweapon_cancletip.ui";

CHiddenWeaponBlessTipsUI::CHiddenWeaponBlessTipsUI() {}

CHiddenWeaponBlessTipsUI::~CHiddenWeaponBlessTipsUI() { m_window.Close(); }

bool CHiddenWeaponBlessTipsUI::CreateUI()
{
    if (!m_window.Load(kLayout) || !m_window.Place())
        return false;
    CButton* going = m_window.Find<CButton>("horseweapon_btn_going");
    CButton* cancel = m_window.Find<CButton>("horseweapon_btn_cancle");
    CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1");
    CStaticText* value = m_window.Find<CStaticText>("static_txt1");
    const struct {
        const char* name;
        bool found;
    } kNeeded[] = {{"horseweapon_btn_going", going != nullptr},
                   {"horseweapon_btn_cancle", cancel != nullptr},
                   {"currency_frame_load1", bar != nullptr},
                   {"static_txt1", value != nullptr}};
    // All four lookups are checked before the first use, so no button is wired in a half-complete
    // layout; the loop reports the first missing name and stops. The window stays in m_window, and
    // the destructor closes it.
    for (const auto& n : kNeeded)
        if (!n.found) {
            LegendReport("控件获取失败:%s", n.name);
            return false;
        }
    going->SetEventListener(this, static_cast<WidgetCallBack>(&CHiddenWeaponBlessTipsUI::OnContinueBtnClicked));
    going->SetText(UIText(100210103));
    cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CHiddenWeaponBlessTipsUI::OnCancelBtnClicked));
    cancel->SetText(UIText(100210102));
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    const HiddenWeaponInfo info = logic ? logic->GetHiddenWeaponInfo() : HiddenWeaponInfo();
    // A missing stage row reads as a limit of 0: an empty bar, the dialog still opens.
    const CHiddenWeapon* stage = logic ? logic->GetWeaponInfo(info.layer) : nullptr;
    const int limit = stage ? stage->get_d_blessnum_limit() : 0;
    if (!stage)
        LegendReport("CHiddenWeapon == NULL:%d", static_cast<int>(info.layer));
    // A bless of 30 against a limit of 120 gives 30 / 120 * 100 = 25. The casts avoid integer
    // division, and the test on limit keeps a missing or zero limit from becoming the divisor.
    bar->SetPercentage(limit > 0 ? static_cast<float>(info.bless) / static_cast<float>(limit) * 100.f : 0.f);
    value->SetText(std::to_string(info.bless));
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt_wzxx", 103220086}, {"static_txt_1", 100210109}, {"static_txt_2", 108210012},
                  {"static_txt_3", 100210107},    {"static_txt_4", 100210106}, {"static_txt_5", 100210105},
                  {"static_txt_6", 100210104}};
    // Like the star array's warning, the fixed texts wrap 10 pixels short of their width.
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name)) {
            text->SetText(UIText(t.text));
            text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10.f));
        }
    return true;
}

void CHiddenWeaponBlessTipsUI::OnContinueBtnClicked(CWidget*) { SendMsg(MsgId::kHiddenBlessTipsClose, nullptr, 0); }

void CHiddenWeaponBlessTipsUI::OnCancelBtnClicked(CWidget*)
{
    // The dialog's close goes out before the legend window's. Neither call reads a member, so the
    // second still works if handling the first destroys this object.
    SendMsg(MsgId::kHiddenBlessTipsClose, nullptr, 0);
    SendMsg(MsgId::kCloseLegendUI, nullptr, 0);
}

} // namespace Dax
