/*
 * Shows a running sweep and offers to pay for its end. Init loads the window, wires the button and
 * then subscribes to the time events; each event stores the seconds left, and OnFastFinish turns
 * the stored value into a price. Nothing is paid here: the click compares the price with the
 * backpack and opens either the spend confirmation or the shortage tip.
 */
#include "Logic/zone/ScenarioZoneAutoChallengeUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/zone/CountDownTimeUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CScenarioZoneAutoChallengeUI::kLayout = "ui/zone_sweep.ui";

namespace {

const int kConsumeSweep = 4;  // the gold-spend confirmation's kind for this finish

} // namespace

CScenarioZoneAutoChallengeUI::CScenarioZoneAutoChallengeUI() {}

CScenarioZoneAutoChallengeUI::~CScenarioZoneAutoChallengeUI()
{
    // The listeners go first, so that no time event arrives for a window that is being closed.
    m_listeners.Clear();
    m_window.Close();
}

void CScenarioZoneAutoChallengeUI::Init(int zoneId)
{
    m_nZoneId = zoneId;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CScenarioZoneAutoChallengeUI.log", "m_pRootUI创建失败...");
        // Leaves before the subscription, so an object without a window gets no time events.
        return;
    }
    m_window.GetWindow()->setVisible(true);
    if (CButton* finish = m_window.Find<CButton>("currency_btn_banner4_u1")) {
        finish->SetText(UIText(103610044));
        finish->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneAutoChallengeUI::OnFastFinish));
    }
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

// Nothing to count per frame: the time moves with the events alone.
void CScenarioZoneAutoChallengeUI::Update(float dt) { (void)dt; }

void CScenarioZoneAutoChallengeUI::UpdateTime(CUpdateTime& event)
{
    // Stored before the label is looked up, so the price stays current even without that label.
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

namespace Dax {

// Examples: 60 seconds cost 1, 61 cost (61 + 59) / 60 = 2, 120 cost 2 and 121 cost 3. Zero and
// negative times cost 1. The sum is made in 64 bits, so adding 59 near the int limit cannot
// overflow.
int CScenarioZoneAutoChallengeUI::FastFinishPrice(int remainingSeconds)
{
    if (remainingSeconds <= 60)
        return 1;
    return static_cast<int>((static_cast<long long>(remainingSeconds) + 59) / 60);
}

void CScenarioZoneAutoChallengeUI::OnFastFinish(CWidget* widget)
{
    (void)widget;
    const long long price = FastFinishPrice(m_nRemaining);
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long reputation = bag ? bag->GetReputation() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    CDataBuff payload;
    // Reputation goes before gold. At a price of 3, 30 reputation pays; with 29 reputation and 3
    // gold, the gold pays.
    if (reputation >= price * 10 || gold >= price) {
        const bool byReputation = reputation >= price * 10;
        // The order is fixed for the receiver: kind, amount, the finish message's id, a char, and
        // whether reputation pays.
        payload.PushInt(kConsumeSweep);
        payload.PushInt(static_cast<int>(byReputation ? price * 10 : price));
        payload.PushInt(static_cast<int>(MsgId::kQiYaoFinishAuto));
        payload.PushChar(1);
        payload.PushBool(byReputation);
        ::SendMsg(MsgId::kGoldSpendConfirm, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        return;
    }
    // The tip gets the gold still missing: price 3 with 1 gold gives 2.
    payload.PushInt(static_cast<int>(price - gold));
    ::SendMsg(MsgId::kGoldShortTip, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

} // namespace Dax
