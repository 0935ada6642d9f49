#include "Logic/MainLogicUI/FlowersBtn.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CFlowersBtn::kLayout = "ui/main_qingrenjiesonghua.ui";
const char* const CFlowersBtn::kButton = "Button1";

CFlowersBtn::CFlowersBtn()
    : m_window(m_pForm), m_slide(kSlide, true, HudSlideGuard::ZoneOrIslandExceptCountryWar) {
    PanelJournal("CFlowersBtn::CFlowersBtn");
}

CFlowersBtn::~CFlowersBtn() {
    PanelJournal("CFlowersBtn::~CFlowersBtn");
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    m_window.Close();
}

bool CFlowersBtn::Init() {
    PanelJournal("CFlowersBtn::Init");
    return _InitFlowersBtnUI();
}

bool CFlowersBtn::_InitFlowersBtnUI() {
    if (m_pForm) return true;
    if (!hudbtn::BuildButton(m_window, kLayout, kButton, m_pFlowersBtn, this, &CFlowersBtn::_FlowersBtnClicked)) return false;
    m_slide.Attach(m_pForm);
    m_pRing = AddHudRing(FlowerRing(), m_pFlowersBtn, m_pForm);
    return true;
}

int CFlowersBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CFlowersBtn::MessageProc");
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

void CFlowersBtn::SetFormShow(bool show) {
    PanelJournal("CFlowersBtn::SetFormShow");
    m_bFormShow = show;
    m_slide.SetFormShow(show);
}

void CFlowersBtn::update(float dt) {
    (void)dt;
    PanelJournal("CFlowersBtn::update");
}

void CFlowersBtn::_FlowersBtnClicked(CWidget*) {
    RemoveHudRing(m_pRing);
    hudbtn::Post(MsgId::kFlowersPanelOpen);
}

}  // namespace Dax
