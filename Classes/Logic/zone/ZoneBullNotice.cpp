/*
 * Builds a notice for a zone that has opened, fills it from the zone and text tables, and turns
 * its two buttons into UI messages. Init wraps the real build and posts the close message when
 * that fails, so the owner needs no return value. Both buttons also end in that close message.
 */
#include "Logic/zone/ZoneBullNotice.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CZoneBullNotice::kLayout = "ui/huodongtishi.ui";

namespace {

const char* const kLog = "ZoneBullNotice.log";

} // namespace

CZoneBullNotice::CZoneBullNotice() {}

CZoneBullNotice::~CZoneBullNotice() { m_window.Close(); }

void CZoneBullNotice::Init(int zoneId)
{
    // A second call while the window exists also fails, and so asks for the notice to be closed.
    if (!InitZoneBullNotice(zoneId))
        ::SendMsg(MsgId::kZoneOpenNoticeClose, nullptr, 0);
}

// The prerequisites are checked before the first text is set, so a notice is not left half filled.
// The checks that follow the load close the window again before they return.
bool CZoneBullNotice::InitZoneBullNotice(int zoneId)
{
    // Only the two evening zones announce their opening.
    if (zoneId <= 3001 || zoneId >= 3004 || m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "读取UI文件失败");
        return false;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("static_txt_xx", m_pName);
    m_window.Bind("static_txt_nr", m_pBody);
    m_window.Bind("currency_btn_banner2_d3", m_pEnter);
    // All four widgets are required, because the code below uses them without null tests.
    if (!m_window.AllBound()) {
        engine::Log::print("CZoneBullNotice", "开启副本提示CZoneBullNotice 有成员指针为NULL");
        m_window.Close();
        return false;
    }
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    if (!table) {
        Sarnik::CLog::Log(kLog, "CZoneManager::OnOpenBullToClient ZoneDataMgr::GetInstance() == NULL");
        m_window.Close();
        return false;
    }
    const SActivityResData* zone = table->GetZoneData(zoneId);
    if (!zone) {
        Sarnik::CLog::Log(kLog, "CZoneManager::OnOpenBullToClient 根据副本ID[%d]得到副本信息失败", zoneId);
        m_window.Close();
        return false;
    }
    // Tested before UIText is called for the body and the button.
    if (!CLanguageWords::GetInstance()) {
        m_window.Close();
        return false;
    }
    m_pName->SetText(zone->strName);
    m_pBody->SetReturnWidth(PixelToPhysical(304));
    m_pBody->SetText(UIText(106520001));
    m_pEnter->SetText(UIText(106520002));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneBullNotice::OnClose));
    m_pEnter->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneBullNotice::EnterClick));
    // Placing comes last, once texts and listeners are set; its result goes back to Init, which
    // posts the close message on false.
    return m_window.Place();
}

void CZoneBullNotice::EnterClick(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kRankDungeonActivity, nullptr, 0);
    ::SendMsg(MsgId::kZoneOpenNoticeClose, nullptr, 0);
}

void CZoneBullNotice::OnClose(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kZoneOpenNoticeClose, nullptr, 0);
}

} // namespace Dax
