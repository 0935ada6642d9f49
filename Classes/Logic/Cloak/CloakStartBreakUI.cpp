/*
 * Supplies the cloak-specific half of a break-through panel: rows, costs and the request come from
 * here, while buttons, state byte, timer and rising notices are handled by CLegendBreakPanel. A
 * click or an automatic attempt first passes IsMeetBreakCondition, then sends a level-up request;
 * the reply comes back through MessageProc into DealLevelUp. The hero's cloak ID is looked up
 * again on each use, so no row pointer is kept here between calls. Update has to run regularly,
 * since it drives both the timer and the removal of finished notices.
 */
#include "Logic/Cloak/CloakStartBreakUI.h"

#include <string>

#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/Map/GameGeometry.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

// Initialised by position, so the entries must keep the order of SKind's fields. The casts turn
// handlers of this class into the general callback type, which is valid only while they are called
// on a CCloakStartBreakUI.
const CLegendBreakPanel::SKind CCloakStartBreakUI::kKind = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    static_cast<WidgetCallBack>(&CCloakStartBreakUI::OnStarBreakBtnClicked),
    static_cast<WidgetCallBack>(&CCloakStartBreakUI::OnAutoBreakBtnClicked),
    static_cast<WidgetCallBack>(&CCloakStartBreakUI::OnStopBreakBtnClicked),
    MsgId::kCloakBreakClose,
    false,
};

namespace {

// Gives null for a null row as well as for a missing manager, so callers can pass CloakRowOf's
// result straight in and test once.
const SLevelUpData* StepOf(const SCloak* row)
{
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    return row && levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
}

} // namespace

CCloakStartBreakUI* CCloakStartBreakUI::CreateUI(CWidgetForm*& parent) { return Made(new CCloakStartBreakUI(), parent); }

CCloakStartBreakUI::CCloakStartBreakUI() : CLegendBreakPanel(kKind) {}

CCloakStartBreakUI::~CCloakStartBreakUI() {}

int CCloakStartBreakUI::HeldBless() const { return HeroCloakInfo().nBless; }

void CCloakStartBreakUI::ListenForChanges()
{
    // Without a backpack the panel still opens and still hears map changes, but UpdateItem is not
    // called.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CCloakStartBreakUI::UpdateItem);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CCloakStartBreakUI::OnRoleChangeMap);
}

void CCloakStartBreakUI::SetData()
{
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    if (!m_pForm || !CCLoakLogic::GetInstance() || !attrs)
        return;
    // Both the current row and its successor are needed: a cloak whose nNextID leads to no row
    // leaves then null, and the function returns with the texts untouched.
    const SCloak* row = CloakRowOf(HeroCloakInfo().nCloakID);
    const SCloak* next = row ? CloakRowOf(row->nNextID) : nullptr;
    const SCommonAttr* now = row ? attrs->GetCommAttrByID(row->nAttrID) : nullptr;
    const SCommonAttr* then = next ? attrs->GetCommAttrByID(next->nAttrID) : nullptr;
    if (!now || !then)
        return;
    CStaticText* texts[15] = {};
    if (!RowTexts(texts))
        return;
    CStaticImage* plus = dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_icon_plus7"));
    if (!plus)
        return;
    // Reached only once all lookups have succeeded, so an early return never leaves the rows half
    // filled.
    plus->setVisible(false);
    int nowValues[6], thenValues[6];
    CommonRowValues(*now, nowValues);
    CommonRowValues(*then, thenValues);
    FillRows(texts, nowValues, thenValues);
    // Slot 14 is the last of the 15 texts and takes the next cloak's name; it is written after
    // FillRows so that the name stands.
    texts[14]->SetText(next->strName);
}

void CCloakStartBreakUI::SetBless(int bless)
{
    if (!m_pForm || !CCLoakLogic::GetInstance() || !CCommonAttributeDataMgr::GetInstance())
        return;
    // The limit belongs to the current cloak's step. With a limit of 200, a bless of 30 gives 30 /
    // 200 * 100 = 15; the casts keep integer division from turning that into 0.
    const SLevelUpData* step = StepOf(CloakRowOf(HeroCloakInfo().nCloakID));
    if (!step)
        return;
    // A limit of 0 shows no progress rather than a division by zero.
    ShowBless(step->nBlessMax != 0 ? static_cast<float>(bless) / static_cast<float>(step->nBlessMax) * 100.0f : 0.0f, 128);
}

void CCloakStartBreakUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kCloakLevelUp) {
        CDataParse parser;
        parser.SetData(payload, length, true);
        DealLevelUp(parser);
    } else if (id == MsgId::kCloakBreakStop) {
        // State 0 has neither kAuto nor kWaitingPurchase, so a later AutoBreak sends nothing.
        ChangeState(0);
    }
}

void CCloakStartBreakUI::DealLevelUp(CDataParse& parser) { TakeAnswer(parser, 1024); }

bool CCloakStartBreakUI::GainedPercent(int gained, double& percent) const
{
    // On false, percent is left unwritten, so the caller must check the result first. Otherwise a
    // gain of 5 against a limit of 200 yields 2.5.
    const SLevelUpData* step = m_pForm && CCLoakLogic::GetInstance() ? StepOf(CloakRowOf(HeroCloakInfo().nCloakID)) : nullptr;
    if (!step)
        return false;
    // In single precision, as the bless bar.
    const float share =
        step->nBlessMax != 0 ? static_cast<float>(gained) / static_cast<float>(step->nBlessMax) * 100.0f : 0.0f;
    percent = static_cast<double>(share);
    return true;
}

void CCloakStartBreakUI::ShowTextEffect(const std::string& text, const GamePoint& start, float rise)
{
    LegendRiseNotice(m_pForm.get(), m_listNotice, text, start.x, start.y, rise);
}

bool CCloakStartBreakUI::IsMeetBreakCondition()
{
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    if (!logic)
        return false;
    return MeetOrAwaitPurchase(HeroCloakInfo().nCloakID, 256);
}

bool CCloakStartBreakUI::MaterialsHeld(int& item, int& need) const
{
    return LegendLogicTest(&CCLoakLogic::IsItemMeetingCondition, item, need);
}

bool CCloakStartBreakUI::MoneyHeld(int& money) const { return LegendLogicTest(&CCLoakLogic::IsMoneyMettingCondition, money); }

bool CCloakStartBreakUI::BuyDrug(int item, int count) { return BuyMaterial(item, count); }

void CCloakStartBreakUI::ChangeState(unsigned char state) { SetStateByte(state); }

void CCloakStartBreakUI::ChangeBtnEnable(bool automatic) { EnableButtons(automatic); }

void CCloakStartBreakUI::_Attempt() { MsgCSReqCloakLevelUp(0).SendMsg(); }

void CCloakStartBreakUI::AutoBreak()
{
    // The kAuto test comes first so that, once automatic mode is off, the condition check and its
    // possible purchase handling are skipped too.
    if ((m_cStatu & kAuto) && IsMeetBreakCondition())
        _Attempt();
}

void CCloakStartBreakUI::DoAutoBreak() { TimeNextAttempt(); }

void CCloakStartBreakUI::Update(float dt)
{
    RunTimer(dt);
    DropFinishedNotices();
}

void CCloakStartBreakUI::OnStarBreakBtnClicked(CWidget*)
{
    if (IsMeetBreakCondition()) {
        // A single attempt ends automatic mode before sending. The reset waits for the check to
        // pass, so a failed check keeps whatever state it left behind.
        ChangeState(0);
        _Attempt();
    }
}

void CCloakStartBreakUI::OnAutoBreakBtnClicked(CWidget*) { StartAutomatic(); }

void CCloakStartBreakUI::OnStopBreakBtnClicked(CWidget*) { StopAndClose(); }

void CCloakStartBreakUI::UpdateItem(CCBackPackItemUpdate& event) { ResumeAfterPurchase(event); }

void CCloakStartBreakUI::OnRoleChangeMap(CCMapChanged&) { Close(); }

} // namespace Dax
