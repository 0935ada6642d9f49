#include "Logic/MainLogicUI/MultiRechargeBtn.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CMultiRechargeBtn::kLayout = "ui/main_rechargegift.ui";
const char* const CMultiRechargeBtn::kButton = "main_btn_rechargegift_u1";

CMultiRechargeBtn::CMultiRechargeBtn() : m_window(m_pForm), m_slide(kSlide, false, HudSlideGuard::None) {
    PanelJournal("CMultiRechargeBtn::CMultiRechargeBtn");
}

CMultiRechargeBtn::~CMultiRechargeBtn() {
    PanelJournal("CMultiRechargeBtn::~CMultiRechargeBtn");
    _Destory();
}

bool CMultiRechargeBtn::Init() {
    PanelJournal("CMultiRechargeBtn::Init");
    if (m_pForm) return true;
    if (!hudbtn::BuildButton(m_window, kLayout, kButton, m_pButton, this, &CMultiRechargeBtn::OnClickMultiBtn)) return false;
    m_slide.Attach(m_pForm);
    m_pRing = AddHudRing(CircleRing(), m_pButton, m_pForm);
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (presage && !presage->HasItem(kReminder))
        hudbtn::PostReminder(MsgId::kPresageAdd, kReminder, presage->GetShowFormat(kReminder));
    return true;
}

void CMultiRechargeBtn::Destory() {
    PanelJournal("CMultiRechargeBtn::Destory");
    _Destory();
}

void CMultiRechargeBtn::_Destory() {
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    if (!m_pForm) return;
    m_window.Close();
    hudbtn::PostReminderGone(kReminder);
}

void CMultiRechargeBtn::HideBtn(bool hide) {
    PanelJournal("CMultiRechargeBtn::HideBtn");
    m_bHidden = hide;
    if (m_pForm) m_pForm->setVisible(!hide);
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return;
    if (hide)
        hudbtn::PostReminderGone(kReminder);
    else if (!presage->HasItem(kReminder))
        hudbtn::PostReminder(MsgId::kPresageAdd, kReminder, presage->GetShowFormat(kReminder));
}

int CMultiRechargeBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CMultiRechargeBtn::MessageProc");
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

void CMultiRechargeBtn::OnClickMultiBtn(CWidget*) {
    RemoveHudRing(m_pRing);
    hudbtn::Post(MsgId::kMultiRechargeOpen);
}

}  // namespace Dax
