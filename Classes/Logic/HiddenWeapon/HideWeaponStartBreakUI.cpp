/*
 * Runs the hidden weapon's stage-up panel on top of the shared CLegendBreakPanel: it compares the
 * current stage with the next, checks and if allowed buys the material, and sends the attempt. A
 * manual press and the automatic mode pass through the same test and the same _Send, which shuts
 * m_bCanSend until the server's result comes back through MessageProc to DealLevelUp. The stage
 * and its needs are read from CHiddenWeaponsLogic at each use and not kept here. Update drives the
 * automatic timer and removes effects that have played out.
 */
#include "Logic/HiddenWeapon/HideWeaponStartBreakUI.h"

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/HiddenWeapon/HiddenWeaponMgr.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/StarArray/LegendBreakShared.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

const int kSubstitute = 20516;
// Has to agree with CHiddenWeaponsLogic::IsItemMeetingCondition, which accepts the substitute for
// layer > 3.
const int kSubstituteStage = 4;

// Gives LegendReport the plain one-string signature that the table below stores as a function
// pointer.
void WriteLog(const char* line) { LegendReport("%s", line); }

// Points into the logic's own record, not at a copy, so later messages show through it. Null when
// there is no logic object.
const HiddenWeaponInfo* Info()
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    return logic ? &logic->GetHiddenWeaponInfo() : nullptr;
}

int Held(int item)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(item) : 0;
}

} // namespace

// Filled by position, so the entries must keep the order of SKind's fields. The three button
// handlers are cast to the general widget callback type and may be called only on an object of
// this class.
const CLegendBreakPanel::SKind CHideWeaponStartBreakUI::kKind = {
    WriteLog,
    "NULL == pParent",
    "CWidgetForm::Node(\"ui/star_qianghua.ui\") == NULL",
    "NULL == m_pStartBreakBtn || NULL == m_pAutoBreakBtn || NULL == m_pStopBreakBtn || NULL == m_pProgressTxt || NULL == "
    "m_pProgress",
    nullptr,
    nullptr,
    static_cast<WidgetCallBack>(&CHideWeaponStartBreakUI::OnStarBreakBtnClicked),
    static_cast<WidgetCallBack>(&CHideWeaponStartBreakUI::OnAutoBreakBtnClicked),
    static_cast<WidgetCallBack>(&CHideWeaponStartBreakUI::OnStopBreakBtnClicked),
    MsgId::kHiddenBreakClose,
    true,
};

CHideWeaponStartBreakUI::CHideWeaponStartBreakUI() : CLegendBreakPanel(kKind)
{
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CHideWeaponStartBreakUI::OnMapChange);
}

CHideWeaponStartBreakUI* CHideWeaponStartBreakUI::CreateUI(CWidgetForm*& parent)
{
    return Made(new CHideWeaponStartBreakUI(), parent);
}

CHideWeaponStartBreakUI::~CHideWeaponStartBreakUI()
{
    // The list holds plain pointers to effects that hang on the form, so they are detached here
    // before the list is dropped.
    for (COneAnimationShow* effect : m_listEffect)
        if (effect->getParent())
            effect->getParent()->removeChild(effect, true);
    m_listEffect.clear();
}

int CHideWeaponStartBreakUI::HeldBless() const
{
    const HiddenWeaponInfo* info = Info();
    return info ? info->bless : 0;
}

// Asks the same test that CanStageUp uses, so the panel and the reminder agree. On a shortage item
// and need still come back filled.
bool CHideWeaponStartBreakUI::MaterialsHeld(int& item, int& need) const
{
    return LegendLogicTest(&CHiddenWeaponsLogic::IsItemMeetingCondition, item, need);
}

bool CHideWeaponStartBreakUI::MoneyHeld(int& money) const
{
    return LegendLogicTest(&CHiddenWeaponsLogic::IsMoneyMettinCondition, money);
}

void CHideWeaponStartBreakUI::SetData()
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    if (!m_pForm || !logic)
        return;
    const int layer = logic->GetHiddenWeaponInfo().layer;
    const CHiddenWeapon_Attr* now = logic->GetWeaponAttr(layer);
    const CHiddenWeapon_Attr* then = logic->GetWeaponAttr(layer + 1);
    // Both attribute rows are needed for a comparison; where the next stage has none, the texts
    // keep what they showed before.
    if (!now || !then) {
        LegendReport("NULL == pCurAttr || NULL == pNextAttr:%d", layer);
        return;
    }
    // Entries 6, 13 and 14 of these texts are set at the end of this method: the throw count, its
    // difference and the next stage's name.
    CStaticText* texts[15] = {};
    if (!RowTexts(texts)) {
        LegendReport("SetData has NULL widget!");
        return;
    }
    // The two arrays must list the attributes in the same order, because FillRows gets bare
    // numbers without names.
    const int current[6] = {now->get_d_hp(),      now->get_d_mp(),       now->get_d_attack(),
                            now->get_d_defence(), now->get_d_critical(), now->get_d_doge()};
    const int coming[6] = {then->get_d_hp(),      then->get_d_mp(),       then->get_d_attack(),
                           then->get_d_defence(), then->get_d_critical(), then->get_d_doge()};
    FillRows(texts, current, coming);
    // The stage rows themselves may be missing where the attribute rows are not.
    const CHiddenWeapon* stage = logic->GetWeaponInfo(layer);
    const CHiddenWeapon* next = logic->GetWeaponInfo(layer + 1);
    // A missing stage row counts as 0 throws, so the panel is still filled.
    const int throwsNow = stage ? stage->get_d_throw_times() : 0;
    const int throwsNext = next ? next->get_d_throw_times() : 0;
    SetLabel(texts[6], FormatUIText(UIText(110610009), {static_cast<long long>(throwsNow)}));
    // Current minus next: 10 now and 8 at the next stage show 2. The subtraction is done in long
    // long, so it cannot overflow an int.
    SetLabel(texts[13], std::to_string(static_cast<long long>(throwsNow) - throwsNext));
    SetLabel(texts[14], next ? next->get_d_name() : std::string());
}

void CHideWeaponStartBreakUI::SetBless(int bless)
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    if (!m_pForm || !logic)
        return;
    const int layer = logic->GetHiddenWeaponInfo().layer;
    const CHiddenWeapon* stage = logic->GetWeaponInfo(layer);
    if (!stage) {
        LegendReport("CHiddenWeapon == NULL:%d", layer);
        return;
    }
    const int limit = stage->get_d_blessnum_limit();
    // The casts avoid integer division, which would give 0 for any value below the limit: 30 of
    // 200 gives 15 percent. A limit of 0 or less shows an empty bar instead of dividing by it.
    const float percent = limit > 0 ? static_cast<float>(bless) / static_cast<float>(limit) * 100.f : 0.f;
    m_pProgress->SetPercentage(percent);
    SetLabel(m_pProgressTxt, UIText(110610015) + std::to_string(bless));
}

// More than a question: when the gold falls short it also posts the tip with the missing amount.
// True implies that the item has a mall entry, which BuyMaterial relies on.
bool CHideWeaponStartBreakUI::IsGoldEnough(int item, int count)
{
    CShop* shop = CShop::GetInstance();
    if (!shop || !shop->GetShopData(2, 2)) {
        LegendReport("pvItems == NULL");
        return false;
    }
    const ShopItemInfo* entry = LegendMallEntry(item);
    if (!entry) {
        LegendReport("pItemInfo == NULL:%d", item);
        return false;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long gold = bag ? bag->GetGold() : 0;
    // Multiplied in long long, as a price of 50000 times 50000 pieces is already beyond an int.
    // With 120 gold, 3 pieces at 50 cost 150 and the tip reports 30.
    const long long cost = static_cast<long long>(entry->nGoldPrice) * count;
    if (gold >= cost)
        return true;
    const long long shortfall = cost - gold;
    // The tip carries an int, so a larger shortfall is clamped to the int's range.
    LegendPostInts(MsgId::kGoldShortTip, {ClampToInt(shortfall)});
    return false;
}

// True means that the purchase was sent, not that the goods are in the bag.
bool CHideWeaponStartBreakUI::BuyMaterial(int item, int count)
{
    if (!IsGoldEnough(item, count))
        return false;
    // The entry is dereferenced without a test here because IsGoldEnough has just found it for the
    // same item.
    SendLegendMallPurchase(*LegendMallEntry(item), count);
    return true;
}

// Not a pure test: it can spend gold, tell the player what is short and reset the panel's state.
// Call it only when an attempt would really follow.
bool CHideWeaponStartBreakUI::IsMeetBreakCondition()
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    if (!logic)
        return false;
    const int layer = logic->GetHiddenWeaponInfo().layer;
    bool met = true;
    int item = 0, need = 0, money = 0;
    if (!MaterialsHeld(item, need)) {
        met = false;
        // Counts the item alone, without substitutes: with 10 needed and 4 held, 6 are bought.
        const int missing = need - Held(item);
        CSystemSetting* settings = CSystemSetting::GetInstance();
        // BuyMaterial must stay last in this condition, since it spends gold and may run only
        // after the player's setting for this item allowed it.
        if (settings && settings->getAutoBuyItem(item) && BuyMaterial(item, missing)) {
            // The attempt goes on right after the purchase request, without waiting for the bag to
            // change.
            met = true;
        } else {
            int shown = need;
            // From stage 4 the number told is lowered by the substitutes held: 10 needed and 3
            // substitutes give 7.
            if (layer >= kSubstituteStage) {
                const int substitutes = Held(kSubstitute);
                if (substitutes >= 1)
                    shown = need - substitutes;
            }
            if (!TellShortMaterial(item, shown, need, 1024)) {
                LegendReport("pItem == NULL:%d", item);
                return false;
            }
        }
    }
    // Checked even when the material was short, so one press can report both shortages. Lack of
    // money fails the test even if the material was just bought.
    if (!MoneyHeld(money)) {
        met = false;
        TellShortMoney(money);
    }
    // State 0 has no kAuto bit, so a failed test also ends the automatic mode.
    if (!met)
        ChangeState(0);
    return met;
}

void CHideWeaponStartBreakUI::_Send()
{
    // Closed before sending, so that no second attempt leaves while this one is unanswered;
    // DealLevelUp opens it again.
    m_bCanSend = false;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHiddenWeaponStageUpReq));
    request.PushChar(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CHideWeaponStartBreakUI::OnStarBreakBtnClicked(CWidget*)
{
    // The test may buy: it runs only when an attempt may follow.
    if (m_bCanSend && IsMeetBreakCondition())
        _Send();
}

void CHideWeaponStartBreakUI::OnAutoBreakBtnClicked(CWidget*)
{
    // The countdown is set before the mode starts, since Update takes a timer at or below 0 as run
    // out.
    SetTimer(kAutoDelay);
    StartAutomatic();
}

void CHideWeaponStartBreakUI::OnStopBreakBtnClicked(CWidget*) { StopAndClose(); }

void CHideWeaponStartBreakUI::AutoBreak()
{
    // If the last answer is still outstanding, this attempt is skipped and not queued.
    if (m_bCanSend && IsMeetBreakCondition())
        _Send();
}

void CHideWeaponStartBreakUI::DoAutoBreak() { SetTimer(kAutoDelay); }

void CHideWeaponStartBreakUI::ChangeState(char state)
{
    // A state above 3 is reported but still passed on. The char is read as unsigned, so -1 is
    // reported as 0xff.
    if (static_cast<unsigned char>(state) > 3)
        LegendReport("cStatu: 0x%x", static_cast<unsigned int>(static_cast<unsigned char>(state)));
    SetStateByte(static_cast<unsigned char>(state));
}

void CHideWeaponStartBreakUI::ChangeBtnEnable(bool automatic) { EnableButtons(automatic); }

int CHideWeaponStartBreakUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kHiddenStageUpResult) {
        // A null payload is given length 0, so the reads fail and DealLevelUp drops the message.
        CDataParse in(payload, payload ? length : 0);
        DealLevelUp(in);
        return 1;
    }
    if (id == MsgId::kHiddenBreakStop) {
        // Returns the panel to state 0 but leaves it open, unlike the stop button.
        ChangeState(0);
        return 1;
    }
    return 0;
}

void CHideWeaponStartBreakUI::_Effect(int kind)
{
    // Kinds other than 1 and 2 have no effect to play.
    const char* key = kind == 1 ? "ui/271" : kind == 2 ? "ui/270" : nullptr;
    if (!key)
        return;
    SEffectInfo info;
    // Without the effect manager, info keeps its default values and the effect is still made.
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + key + "/");
    if (!show)
        return;
    show->setScale(info.Scale);
    show->SetAnimation(info.ActionID, 0, 1, 0, 0.3f);
    show->setVisible(true);
    if (!m_pForm)
        return;
    const engine::Size& size = m_pForm->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
    m_pForm->addChild(show);
    // Listed only once it hangs on the form, so that Update can remove it when it has played out.
    m_listEffect.push_back(show);
}

void CHideWeaponStartBreakUI::DealLevelUp(CDataParse& in)
{
    // Reopened before anything is read, so that even a short message does not leave the buttons
    // blocked.
    m_bCanSend = true;
    // These five reads follow the order packed by ParserHiddenWeaponStageUpResult.
    const int result = static_cast<signed char>(in.ReadINT8());
    const int bless = in.ReadINT();
    const int gained = in.ReadINT();
    const int exp = in.ReadINT();
    const int kind = static_cast<signed char>(in.ReadINT8());
    if (in.Failed()) {
        LegendReport("90 dropped: short");
        return;
    }
    if (result != 1)
        _Effect(kind);
    // When TakeSuccess has dealt with the result, the bless bar and the notices below are left
    // alone.
    if (TakeSuccess(result))
        return;
    SetBless(bless);
    if (!m_pForm) {
        LegendReport("NULL == m_pBreakForm");
        return;
    }
    RiseExperience(exp, true);
    const HiddenWeaponInfo* info = Info();
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    const int layer = info ? info->layer : 0;
    if (!logic || !logic->GetWeaponInfo(layer)) {
        LegendReport("pHideWeapon == NULL:%d", layer);
        return;
    }
    // The second notice shows what this attempt added, not the total: a gain of 5 reads "+5".
    const std::string second = LegendText(100420007, "祝福值:") + "+" + std::to_string(gained);
    LegendRiseNotice(m_pForm.get(), m_listNotice, second, 0.f, 100.f, PixelToPhysical(60.f));
}

void CHideWeaponStartBreakUI::OnMapChange(CCMapChanged&) { Close(); }

void CHideWeaponStartBreakUI::Update(float dt)
{
    // The timer runs only in the automatic mode and starts again each time it has run out.
    if (m_cStatu & kAuto) {
        if (m_fAutoBreakTime > 0.f)
            RunTimer(dt);
        else
            DoAutoBreak();
    }
    DropFinishedNotices();
    // The iterator moves on only when nothing was removed, since erase already returns the next
    // element. The effect leaves its parent before its entry is erased, and the pointer is not
    // used after that.
    for (auto it = m_listEffect.begin(); it != m_listEffect.end();) {
        if ((*it)->PlayEnd()) {
            if ((*it)->getParent())
                (*it)->getParent()->removeChild(*it, true);
            it = m_listEffect.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Dax
