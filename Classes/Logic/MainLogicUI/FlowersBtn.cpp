/*
 * Builds the flower-event button once, hangs the ring on it and answers a tap by dropping the ring
 * and posting the client message that opens the panel; the slide itself is left to the base.
 */
#include "Logic/MainLogicUI/FlowersBtn.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "ShowObject/OneAnimationShow.h"

namespace Dax {

const char* const CFlowersBtn::kLayout = "ui/main_qingrenjiesonghua.ui";
const char* const CFlowersBtn::kButton = "Button1";

CFlowersBtn::CFlowersBtn()
    : CHudSlideButton("CFlowersBtn", kSlide, true, HudSlideGuard::ZoneOrIslandExceptCountryWar,
                      static_cast<WidgetCallBack>(&CFlowersBtn::_FlowersBtnClicked)) {}

bool CFlowersBtn::Init() {
    Note("Init");
    return _InitFlowersBtnUI();
}

bool CFlowersBtn::_InitFlowersBtnUI() {
    // A repeated call succeeds at once, so the form never gets a second ring.
    if (m_pForm) return true;
    if (Build(kLayout, kButton) != hudbtn::HudBuilt::Yes) return false;
    m_pRing = AddHudRing(FlowerRing(), m_pButton, m_pForm);
    return true;
}

void CFlowersBtn::update(float dt) {
    (void)dt;
    Note("update");
}

void CFlowersBtn::_FlowersBtnClicked(CWidget*) {
    RemoveHudRing(m_pRing);
    hudbtn::Post(MsgId::kFlowersPanelOpen);
}

}  // namespace Dax
