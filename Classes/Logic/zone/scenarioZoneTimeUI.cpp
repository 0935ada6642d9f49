/*
 * Shows the recorded time of a zone and counts the time spent in it. Init fills the first line and
 * starts listening for timer events; Update then advances the second line, and ModifyTime changes
 * or freezes the count that GetTotalTime returns.
 */
#include "Logic/zone/scenarioZoneTimeUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/zone/CountDownTimeUI.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CscenarioZoneTimeUI::kLayout = "ui/zone_main_time.ui";

CscenarioZoneTimeUI::CscenarioZoneTimeUI() {}

CscenarioZoneTimeUI::~CscenarioZoneTimeUI()
{
    m_listeners.Clear();
    m_window.Close();
}

void CscenarioZoneTimeUI::Init(int zoneId)
{
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CscenarioZoneTimeUI.log", "m_pRootUI创建失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    CZoneManager* zones = CZoneManager::GetInstance();
    const RaidZoneInfo* record = zones ? zones->GetZoneBaseInfo(zoneId) : nullptr;
    if (CStaticText* best = m_window.Find<CStaticText>("static_txt_01"))
        if (record)
            best->SetText(UIText(104420004) + ZoneTimeText(record->nBestTime));
    // Reached only with a placed window, so a failed load leaves no listener behind.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CscenarioZoneTimeUI::ModifyTime);
}

void CscenarioZoneTimeUI::Destroy()
{
    m_listeners.Clear();
    m_window.Close();
}

float CscenarioZoneTimeUI::GetTotalTime() const
{
    return m_fTotalTime;
}

// Frame times add up in m_fTick, and the text is rebuilt only when a full second is reached.
void CscenarioZoneTimeUI::Update(float dt)
{
    if (m_bStopped || !m_window.GetWindow())
        return;
    m_fTick += dt;
    if (m_fTick < 1.f)
        return;
    m_fTick = 0.f;
    m_fTotalTime += 1.f;
    if (CStaticText* spent = m_window.Find<CStaticText>("static_txt_02"))
        spent->SetText(UIText(104420005) + ZoneTimeText(static_cast<long long>(m_fTotalTime)));
}

// A set value is the base for the next tick: 90 shows as 91 one second later. After a stop, later
// values are ignored and the total stays frozen.
void CscenarioZoneTimeUI::ModifyTime(CZoneStopTimer& event)
{
    if (event.bStop)
        m_bStopped = true;
    else if (!m_bStopped)
        m_fTotalTime = static_cast<float>(event.nSeconds);
}

} // namespace Dax
