/*
 * Shows the button that starts leaving a zone. Init builds the window once, and a click asks the
 * zone manager for the current zone to choose what opens next. No request goes to the server from
 * here: the tip or the quit box takes the decision further.
 */
#include "Logic/zone/ScenarioZoneQuitUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/zone/ZoneBase.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CScenarioZoneQuitUI::kLayout = "ui/zone_main_quit.ui";

namespace {

const char* const kLog = "CScenarioZoneQuitUI.log";

// The timed zones whose description tip carries the leave button (3004 has none).
bool LeavesThroughTip(int zoneId) { return zoneId == 3001 || zoneId == 3002 || zoneId == 3003 || zoneId == 3005; }

} // namespace

CScenarioZoneQuitUI::CScenarioZoneQuitUI() {}

CScenarioZoneQuitUI::~CScenarioZoneQuitUI() {}

void CScenarioZoneQuitUI::Init()
{
    // A repeated call leaves the existing window alone.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pRootUI创建失败...");
        return;
    }
    if (CButton* quit = m_window.Find<CButton>("currency_btn_carmine_u1")) {
        quit->SetText(UIText(103610016));
        quit->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneQuitUI::OnExit));
    }
    if (m_window.Place())
        m_window.GetWindow()->setVisible(true);
}

void CScenarioZoneQuitUI::Destroy() { m_window.Close(); }

void CScenarioZoneQuitUI::OnExit(CWidget* widget)
{
    (void)widget;
    CZoneManager* zones = CZoneManager::GetInstance();
    CZoneBase* zone = zones ? zones->GetCurZoneObj() : nullptr;
    // The window outlives the zone object for a frame at a map change: nothing to leave then.
    if (!zone)
        return;
    // The id is read at the click, not kept from Init, so the choice follows the zone the hero is
    // in now.
    const int zoneId = zone->GetZoneID();
    // Zone 3001 opens the tip with its id and a char of 1; zone 3004 falls through to the quit
    // box.
    if (LeavesThroughTip(zoneId)) {
        CDataBuff tip;
        tip.PushInt(zoneId);
        tip.PushChar(1);
        ::SendMsg(MsgId::kZoneDescOpen, tip.GetData(), static_cast<unsigned int>(tip.GetLength()));
        // Ends here so that the quit box does not open over the tip.
        return;
    }
    ::SendMsg(MsgId::kStoryZoneQuitBoxOpen, nullptr, 0);
}

} // namespace Dax
