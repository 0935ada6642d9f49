/*
 * Counts a zone's time down locally from its configured duration instead of asking the server for
 * the time left. Init loads the window, takes the times from the zone's record and raises the
 * value flag; without that flag Update does nothing.
 */
#include "Logic/zone/CountDownTimeUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CCountDownTimeUI::kLayout = "ui/zone_time.ui";

std::string ZoneTimeText(long long seconds)
{
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // For example, 3725 seconds gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, so "01:02:05".
    return two(seconds / 3600) + ":" + two(seconds % 3600 / 60) + ":" + two(seconds % 60);
}

CCountDownTimeUI::CCountDownTimeUI() {}

CCountDownTimeUI::~CCountDownTimeUI() { m_window.Close(); }

void CCountDownTimeUI::Init(int zoneId)
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log("CCountDownTimeUI.log", "m_pRootUI创建失败...");
        return;
    }
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* zone = table ? table->GetZoneData(zoneId) : nullptr;
    if (!zone) {
        Sarnik::CLog::Log("CCountDownTimeUI.log", "zone %d has no activity record", zoneId);
        return;
    }
    // The record holds milliseconds; the division drops a part second, so 90500 becomes 90.
    m_nRemaining = zone->nDuration / 1000;
    m_bHasValue = true;
    if (CStaticText* left = m_window.Find<CStaticText>("static_txt1"))
        left->SetText(std::string());
    if (CStaticText* total = m_window.Find<CStaticText>("static_txt2"))
        total->SetText(UIText(103610049) + ZoneTimeText(zone->nCountDown / 1000));
    m_window.GetWindow()->setVisible(true);
    // Without a placed window the flag is withdrawn, so Update neither counts nor asks to leave.
    if (!m_window.Place())
        m_bHasValue = false;
}

void CCountDownTimeUI::Destroy() { m_window.Close(); }

void CCountDownTimeUI::Update(float dt)
{
    if (!m_bHasValue || !m_window.GetWindow())
        return;
    // The frame that fills the second returns too, and the next one acts: at 0.25 a frame, the
    // fifth call writes the text.
    if (m_fTick < 1.f) {
        m_fTick += dt;
        return;
    }
    m_fTick = 0.f;
    if (CStaticText* left = m_window.Find<CStaticText>("static_txt1"))
        left->SetText(UIText(103610048) + ZoneTimeText(m_nRemaining));
    // The text is written before the decrement, so a start of 2 shows 2, 1, 0, and the first leave
    // request goes out together with the 0.
    if (m_nRemaining > 0) {
        --m_nRemaining;
        return;
    }
    // Asked again every second for as long as the display stands.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace Dax
