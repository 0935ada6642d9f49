/*
 * Builds the button's window, hangs a ring effect on it and turns a tap into the panel toggle
 * message. Init does the building, Destroy and the destructor undo it, and OnClick takes the ring
 * away while the window stays.
 */
#include "ActivityPanels/HolidayButton.h"

#include "ActivityPanels/RingEffect.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CHolidayButton::kLayout = "ui/main_nextfirstrecharge.ui";
const char* const CHolidayButton::kButton = "mainUI_btn_nextfirstrecharge";

CHolidayButton::CHolidayButton() {}

CHolidayButton::~CHolidayButton()
{
    RemoveRingEffect(m_pEffect);
    m_window.Close();
}

void CHolidayButton::Init()
{
    // Without a hero the place checks are skipped and the button is built.
    CRole* hero = CRole::GetInstance();
    if (hero && (hero->IsInZone() || hero->IsInClassicBattle() || hero->IsInRaceIsland())) {
        ::SendMsg(MsgId::kHolidayButtonClose, nullptr, 0);
        return;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CHolidayButton.log", "main_nextfirstrecharge.ui 创建失败");
        return;
    }
    if (CButton* button = m_window.Find<CButton>(kButton)) {
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CHolidayButton::OnClick));
        // Adds a ring just when none is held, so a repeated Init does not stack a second one.
        if (!m_pEffect)
            m_pEffect = AddRingEffect(button);
    }
    m_window.GetWindow()->setVisible(true);
}

void CHolidayButton::Destroy()
{
    RemoveRingEffect(m_pEffect);
    m_window.Close();
}

void CHolidayButton::OnClick(CWidget*)
{
    RemoveRingEffect(m_pEffect);
    ::SendMsg(MsgId::kHolidayPanelToggle, nullptr, 0);
}

} // namespace Dax
