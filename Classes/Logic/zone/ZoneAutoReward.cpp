/*
 * Loads a small notice window, writes a count into it and turns a click on its button into a close
 * message; the object does not delete itself.
 */
#include "Logic/zone/ZoneAutoReward.h"

#include <string>

#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CZoneAutoReward::kLayout = "ui/zone_mail_xiaoxi.ui";

CZoneAutoReward::CZoneAutoReward() {}

CZoneAutoReward::~CZoneAutoReward() { m_window.Close(); }

// A failed load or placement is logged and ends the build before a child is looked up. The count
// is written as given, so 0 shows "0".
void CZoneAutoReward::Init(int count)
{
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CZoneAutoReward.log", "m_pRootUI创建失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    // Both children are optional: the notice shows what its layout has.
    if (CButton* dismiss = m_window.Find<CButton>("bagmail_icon201"))
        dismiss->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneAutoReward::OnGetReward));
    if (CStaticText* number = m_window.Find<CStaticText>("static_txt_cs"))
        number->SetText(std::to_string(count));
}

void CZoneAutoReward::Destroy() { m_window.Close(); }

void CZoneAutoReward::OnGetReward(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kZoneAutoRewardClose, nullptr, 0);
}

} // namespace Dax
