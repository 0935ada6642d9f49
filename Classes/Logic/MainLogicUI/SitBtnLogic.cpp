/*
 * Runs a HUD button that toggles the hero's meditation. Init loads the layout and binds the
 * button; a tap then passes the water and permission checks before it requests or cancels the
 * activity. update hands the window and m_hold to the shared slide helper.
 */
#include "Logic/MainLogicUI/SitBtnLogic.h"

#include "Activity/Activity.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "SDK/gui/CButton.h"

namespace Dax {

const char* const CSitBtnLogic::kLayout = "ui/main_dazuobtn.ui";

namespace {
const char* const kTag = "CSitBtnLogic";
const int kWaterText = 104120015, kForbiddenText = 109410126;
const int kOperation = 7;
const float kHideLeft = 180.f;
}  // namespace

CSitBtnLogic::CSitBtnLogic() {}

CSitBtnLogic::~CSitBtnLogic() {
    m_hold.slide.reset();
    m_window.Close();
}

bool CSitBtnLogic::Init() {
    _InitSitBtnUI();
    return true;
}

void CSitBtnLogic::_InitSitBtnUI() {
    // A window that already exists ends the call here, so a repeated Init neither sets the
    // listener again nor reads home from a window in mid-slide.
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return;
    m_window.Bind("mainUI_btn_dazuo_u1", m_pButton);
    if (!m_pButton) {
        engine::Log::print(kTag, "打坐按钮界面CSitBtnLogic有指针为NULL");
        m_window.Close();
        return;
    }
    m_hold.home = m_window.GetWindow()->getPosition();
    m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CSitBtnLogic::_SitBtnClicked));
    m_window.Place();
}

int CSitBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return 0;
}

void CSitBtnLogic::update(float dt) {
    (void)dt;
    hudctl::HoldUpdate(m_window.GetWindow(), m_hold);
}

void CSitBtnLogic::_SitBtnClicked(CWidget* widget) {
    (void)widget;
    CRole* hero = CRole::GetInstance();
    if (!hudctl::HaveWords() || !hero) return;
    // Water is tested before CanDo so that it gets its own text. Both refusals return early, so
    // operation 7 is raised only for a tap that was acted on.
    if (hudctl::HeroOnWater(*hero)) {
        hudctl::RaiseReport(kWaterText, 0);
        return;
    }
    if (!hero->CanDo(EOperateSign_Dazuo)) {
        hudctl::RaiseReport(kForbiddenText, 0);
        return;
    }
    CActivity* head = hero->GetCurActivity();
    if (head && head->GetActivityType() == EActivity_RoleSitdown)
        head->CancelActivity();
    else
        hero->RequestDazuo(nullptr);
    hudctl::RaiseOperator(kOperation, 0);
}

void CSitBtnLogic::_HadeUI() { hudctl::HoldHide(m_window.GetWindow(), m_hold, -kHideLeft, 0.f); }

void CSitBtnLogic::_ShowUI() { hudctl::HoldShow(m_window.GetWindow(), m_hold); }

}  // namespace Dax
