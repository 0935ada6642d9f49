#include "Logic/MainLogicUI/ToBeVipBtn.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CToBeVipBtn::kLayout = "ui/main_needvip.ui";
const char* const CToBeVipBtn::kButton = "mainUI_btn_needvip_u1";

CToBeVipBtn::CToBeVipBtn() : m_window(m_pForm), m_slide(kSlide, false, HudSlideGuard::None) {
    PanelJournal("CToBeVipBtn::CToBeVipBtn");
}

CToBeVipBtn::~CToBeVipBtn() {
    PanelJournal("CToBeVipBtn::~CToBeVipBtn");
    _Destory();
}

bool CToBeVipBtn::Init() {
    PanelJournal("CToBeVipBtn::Init");
    if (m_pForm) return true;
    if (m_window.Load(kLayout)) m_window.Bind(kButton, m_pButton);
    if (!m_pButton) {
        m_window.Close();
        ReportNoFileInfo("VIP button CToBeVipBtn failed: %s", kLayout);
        return false;
    }
    m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CToBeVipBtn::_OnBtnClick));
    if (!m_window.Place()) return false;
    m_slide.Attach(m_pForm);
    m_pRing = AddHudRing(CircleRing(), m_pButton, m_pForm);
    return true;
}

void CToBeVipBtn::Destory() {
    PanelJournal("CToBeVipBtn::Destory");
    _Destory();
}

void CToBeVipBtn::_Destory() {
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    m_window.Close();
}

void CToBeVipBtn::HideBtn(bool hide) {
    PanelJournal("CToBeVipBtn::HideBtn");
    m_bHidden = hide;
    if (m_pForm) m_pForm->setVisible(!hide);
}

int CToBeVipBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CToBeVipBtn::MessageProc");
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

void CToBeVipBtn::_OnBtnClick(CWidget*) {
    RemoveHudRing(m_pRing);
    hudbtn::Post(MsgId::kOpenVipPanel);
    UITotalByFlurry("vipyudo");
}

}  // namespace Dax
