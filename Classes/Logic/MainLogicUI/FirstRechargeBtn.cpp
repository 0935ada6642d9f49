#include "Logic/MainLogicUI/FirstRechargeBtn.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CFirstRechargeBtn::kLayout = "ui/main_firstrecharge.ui";
const char* const CFirstRechargeBtn::kButton = "mainUI_btn_firstrecharge_u1";

CFirstRechargeBtn::CFirstRechargeBtn() : m_window(m_pForm), m_slide(kSlide, true, HudSlideGuard::None) {
    PanelJournal("CFirstRechargeBtn::CFirstRechargeBtn");
}

CFirstRechargeBtn::~CFirstRechargeBtn() {
    PanelJournal("CFirstRechargeBtn::~CFirstRechargeBtn");
    _Destory();
}

bool CFirstRechargeBtn::Init() {
    PanelJournal("CFirstRechargeBtn::Init");
    if (m_pForm) return true;
    if (!hudbtn::BuildButton(m_window, kLayout, kButton, m_pButton, this, &CFirstRechargeBtn::_OnBtnClick)) return false;
    m_slide.Attach(m_pForm);
    m_pRing = AddHudRing(CircleRing(), m_pButton, m_pForm);
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (presage && !presage->HasItem(kReminder))
        hudbtn::PostReminder(MsgId::kPresageAdd, kReminder, presage->GetShowFormat(kReminder));
    return true;
}

void CFirstRechargeBtn::Destory() {
    PanelJournal("CFirstRechargeBtn::Destory");
    _Destory();
}

void CFirstRechargeBtn::_Destory() {
    // The entry goes even when the form never loaded; once, whoever asks first.
    if (!m_bDestroyed) hudbtn::PostReminderGone(kReminder);
    m_bDestroyed = true;
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    m_window.Close();
}

void CFirstRechargeBtn::HideBtn(bool hide) {
    PanelJournal("CFirstRechargeBtn::HideBtn");
    m_bHidden = hide;
    if (m_pForm) m_pForm->setVisible(!hide);
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return;
    if (hide)
        hudbtn::PostReminderGone(kReminder);
    else if (!presage->HasItem(kReminder))
        hudbtn::PostReminder(MsgId::kPresageAdd, kReminder, presage->GetShowFormat(kReminder));
}

int CFirstRechargeBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CFirstRechargeBtn::MessageProc");
    if (id == hudbtn::kCollapse) {
        m_slide.Collapse();
        return 1;
    }
    if (id == hudbtn::kExpand) {
        m_slide.Expand();
        return 1;
    }
    return 0;
}

void CFirstRechargeBtn::_OnBtnClick(CWidget*) {
    RemoveHudRing(m_pRing);
    hudbtn::Post(MsgId::kFirstRechargeOpen);
}

}  // namespace Dax
