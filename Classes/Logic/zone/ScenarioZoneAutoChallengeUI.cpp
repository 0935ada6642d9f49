#include "Logic/zone/ScenarioZoneAutoChallengeUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/zone/CountDownTimeUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CScenarioZoneAutoChallengeUI::kLayout = "ui/zone_sweep.ui";

CScenarioZoneAutoChallengeUI::CScenarioZoneAutoChallengeUI() {}

CScenarioZoneAutoChallengeUI::~CScenarioZoneAutoChallengeUI()
{
    m_listeners.Clear();
    m_window.Close();
}

void CScenarioZoneAutoChallengeUI::Init(int zoneId)
{
    m_nZoneId = zoneId;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CScenarioZoneAutoChallengeUI.log", "m_pRootUI创建失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    if (CButton* finish = m_window.Find<CButton>("currency_btn_banner4_u1"))
        finish->SetText(UIText(103610044));
    if (CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1")) {
        bar->SetProcessType(0);
        bar->SetPercentage(0.f);
    }
    if (CStaticText* left = m_window.Find<CStaticText>("static_txt_3"))
        left->SetText(UIText(104420002));
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CScenarioZoneAutoChallengeUI::UpdateTime);
}

void CScenarioZoneAutoChallengeUI::Destroy()
{
    m_listeners.Clear();
    m_window.Close();
}

void CScenarioZoneAutoChallengeUI::Update(float dt) { (void)dt; }

void CScenarioZoneAutoChallengeUI::UpdateTime(CUpdateTime& event)
{
    m_nRemaining = event.nRemaining;
    CStaticText* left = m_window.Find<CStaticText>("static_txt_3");
    if (!left)
        return;
    left->SetText(UIText(104420003) + ZoneTimeText(event.nRemaining));
    if (CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1")) {
        bar->SetProcessType(0);
        bar->SetPercentage(event.fPercent);
    }
}

} // namespace Dax
