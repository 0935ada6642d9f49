/*
 * Runs the window where the hero claims VIP rewards. A state message is parsed, stored and turned
 * into a strip of reward icons, each with a hidden dark mask that is shown once its reward is
 * claimed. The same pass sets the buttons and writes a claim mark into the stored settings, which
 * CheckIsGet later compares with the current day. Clicks on the claim button send requests to the
 * server, and the next state message redraws the strip.
 */
#include "Logic/Vip/ReceiveVipRewards.h"

#include <ctime>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Layer.h"
#include "Engine/Settings.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "Logic/Vip/VipWindowParts.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "ReceiveVipRewards.log";

// The message id is the whole message; these requests carry no other fields.
void Request(unsigned int id)
{
    CDataBuff b;
    b.PushInt(static_cast<int>(id));
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// Local calendar day as text, empty when the conversion fails. tm_year counts from 1900 and tm_mon
// from 0, hence the additions; the zero padding gives each day one fixed spelling, which
// CheckIsGet needs for its string comparison.
std::string Today()
{
    const std::time_t now = static_cast<std::time_t>(os::WallMillis() / 1000);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return std::string();
    char text[32];
    std::snprintf(text, sizeof(text), "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

int HeroVipType()
{
    const CRole* hero = CRole::GetInstance();
    return hero ? hero->GetVipType() : 0;
}

// Null without a table or for a type outside 1 to 103, so callers must test the result; a missing
// hero counts as type 0 and ends here too.
const VipAuthorityData* HeroVipRow()
{
    const int type = HeroVipType();
    CVipAuthorityDataMgr* table = CVipAuthorityDataMgr::GetInstance();
    // Type 0 has no row; asking would report it.
    return table && type >= 1 && type <= 103 ? table->GetVipData(type) : nullptr;
}

}  // namespace

const char* const CReceiveVipRewards::kRootName = "vipmain_reward";
const char* const CReceiveVipRewards::kClaimMark = "VIPRewairds";

namespace {

const SVipWindowTexts kTexts = {
    {"VIP领奖界面有误，请查看日志文件", kLog},
    MsgId::kVipRewardsClose,
    CReceiveVipRewards::kRootName,
    "the reward form is null when want to show reward item",
    "init the reward's container failed.",
    "the clicked widget is null.",
    "get selet widget's index error.",
};

}  // namespace

// Three ints and a byte, in this order. On a short payload out keeps its former values.
bool ReadVipInfo(const void* payload, unsigned int length, DaxVipInfo& out)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    DaxVipInfo info;
    info.vipType = in.ReadINT();
    info.leftSeconds = in.ReadINT();
    info.dailyState = in.ReadINT();
    info.topState = in.ReadUINT8();
    if (in.Failed())
        return false;
    out = info;
    return true;
}

CReceiveVipRewards::CReceiveVipRewards() : CVipWindowBase(kTexts) { Request(MsgId::kRankTaskRequest); }

// Closed here because virtual calls made later, from the base destructor, would no longer reach
// this class's overrides.
CReceiveVipRewards::~CReceiveVipRewards() { CloseUI(); }

void CReceiveVipRewards::_BindOwn(CWindowHolder& holder)
{
    holder.Bind("static_txt5", m_pTime);
    holder.Bind("currency_btn211", m_pClaimBtn);
    holder.Bind("currency_btn212", m_pLvUpBtn);
}

void CReceiveVipRewards::_DressOwn()
{
    CStrengthSidePanel::SetWord(m_pTitle, 103110001);
    CStrengthSidePanel::SetWord(m_pLvUpBtn, 103110003);
    CStrengthSidePanel::SetWord(m_pHint, 103120104);
    // Replaces the general title set above, which stays when the hero has no VIP row.
    if (const VipAuthorityData* row = HeroVipRow())
        m_pTitle->SetText(row->name + "：");
    m_pClaimBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CReceiveVipRewards::_OnReceiveBtnClick));
    m_pLvUpBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CReceiveVipRewards::_OnLvUpBtnClick));
    m_pClaimBtn->SetImage("currency_btn_fuli_u.png");
    m_pClaimBtn->SetTouchImage("currency_btn_fuli_d.png");
}

// Only drops pointers and counters and deletes nothing; the masks were added as children of the
// strip's container. m_vipInfo is kept.
void CReceiveVipRewards::_ForgetOwn()
{
    m_pTime = nullptr;
    m_pClaimBtn = m_pLvUpBtn = nullptr;
    m_nSelected = 0;
    m_ullCountdown = 0;
    m_fTick = 0.f;
    m_masks.clear();
}

// Returns 1 for every id, including foreign ones and payloads that fail to parse.
int CReceiveVipRewards::MessagePro(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kRankVipRewardState)
        return 1;
    DaxVipInfo info;
    if (!ReadVipInfo(payload, length, info)) {
        Sarnik::CLog::Log(kLog, "147101 of %u bytes: dropped", length);
        return 1;
    }
    _DealWithVipInfo(info);
    return 1;
}

void CReceiveVipRewards::_DealWithVipInfo(const DaxVipInfo& info)
{
    m_vipInfo = info;
    // Zero or less becomes 0; cast directly to the unsigned counter, -1 would turn into an
    // enormous countdown.
    m_ullCountdown = info.leftSeconds > 0 ? static_cast<unsigned long long>(info.leftSeconds) : 0;
    _SetData();
}

void CReceiveVipRewards::_SetData()
{
    // With the widgets not bound there is nothing to fill, but the caller has already stored the
    // state in m_vipInfo.
    if (!m_pName)
        return;
    if (const CRole* hero = CRole::GetInstance())
        m_pName->SetText(hero->GetName());
    // Must precede the refill: the old pointers belong to the previous strip, and firstDaily below
    // is an index counted from an empty list.
    m_masks.clear();
    vipui::SRewardLayers layers;
    CWidgetForm* container = _StartRewardStrip(layers);
    if (!container)
        return;
    const int heroType = HeroVipType();
    int c = 0;
    // Adds one icon at slot c and its mask. When _AddReward fails, c stays put and the next reward
    // takes the slot. When only the mask cannot be created, c still advances, so m_masks can be
    // shorter than the strip and its indices are not slot numbers.
    auto add = [&](int itemId, int num, int seconds) {
        if (!_AddReward(container, c, itemId, num, seconds, layers))
            return;
        engine::ColorLayer* mask = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 180), PixelToPhysical(vipui::kCell),
                                                             PixelToPhysical(vipui::kCell));
        if (mask) {
            // With the anchor honoured and set to the middle, the mask is centred on the icon's
            // position.
            mask->ignoreAnchorPointForPosition(false);
            mask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            mask->setPosition(m_icons[c]->getPosition());
            mask->setVisible(false);
            container->addChild(mask, 1000);
            m_masks.push_back(mask);
        }
        ++c;
    };
    // The top rewards come first in the strip, and only when hero and server both say type 3 and
    // they are still unclaimed. Writing the loop bound as i + 1 also keeps an empty list from
    // wrapping size() - 1.
    if (heroType == 3 && m_vipInfo.vipType == 3 && m_vipInfo.topState == 1) {
        if (CTopVipRewardDataMgr* top = CTopVipRewardDataMgr::GetInstance()) {
            const std::vector<TopVipRewardData*>& list = top->GetTopVipRewardDat();
            // Every entry but the last.
            for (size_t i = 0; i + 1 < list.size(); ++i)
                add(list[i]->id, list[i]->num, list[i]->time);
        }
    }
    // Taken from the mask list, not from c, so it still marks the first daily mask if a top mask
    // could not be created. It is 0 when no top rewards were added.
    const size_t firstDaily = m_masks.size();
    if (const VipAuthorityData* row = HeroVipRow()) {
        // Plain amounts have no item of their own and go in under negative ids. A zero amount gets
        // no icon, while the gift item is added whatever the row holds.
        if (row->rewardAmount1 != 0)
            add(-1, row->rewardAmount1, 0);
        if (row->rewardAmount5 != 0)
            add(-5, row->rewardAmount5, 0);
        add(row->giftItemId, 1, 0);
        if (row->rankValue > 0)
            add(-7, row->rankValue, 0);
    }
    _EndRewardStrip(container, c);
    m_pRewardScroll->SetCanFreeMove(true);
    if (!_FillGrades())
        return;
    // m_nSelected counts from 0 and VIP types from 1: a type 2 hero with index 2 selected gives 2
    // < 3, so the button changes its word.
    if (m_pVipListForm && heroType < m_nSelected + 1)
        CStrengthSidePanel::SetWord(m_pLvUpBtn, 103120105);

    // State 0 means claimed. A type 3 hero is finished only when the top reward is claimed as
    // well: daily 0 and top 1 leave taken false, so the masks from firstDaily on are shown and the
    // claim button stays enabled for the rest.
    bool taken = m_vipInfo.dailyState == 0;
    if (heroType == 3 && taken) {
        taken = m_vipInfo.topState == 0;
        if (!taken)
            _ShowMasks(firstDaily);  // the daily rewards are already claimed
    }
    // Straight into the stored settings: the settings cache takes "" for absent, and the
    // empty mark must replace yesterday's date.
    engine::Settings* store = engine::Settings::getInstance();
    // The hint effect moves with the state: on the claim button while something is left, on the
    // level-up button once all is taken.
    if (taken) {
        store->setStringForKey(kClaimMark, Today());
        _ShowMasks(0);
        m_pClaimBtn->RemoveHintEffect();
        m_pClaimBtn->SetIsEnable(false);
        m_pLvUpBtn->AddHintEffect(E_HINT_EFFECT_LK, false);
    } else {
        store->setStringForKey(kClaimMark, std::string());
        m_pClaimBtn->SetIsEnable(true);
        m_pClaimBtn->AddHintEffect(E_HINT_EFFECT_LK, true);
        m_pLvUpBtn->RemoveHintEffect();
    }
    store->flush();
}

void CReceiveVipRewards::_ShowMasks(size_t from)
{
    for (size_t i = from; i < m_masks.size(); ++i)
        m_masks[i]->setVisible(true);
}

// Reads only the stored mark, so it needs no open window. The empty test matters because Today()
// can itself return an empty string, and two empty strings would otherwise count as claimed.
bool CReceiveVipRewards::CheckIsGet()
{
    const std::string mark = engine::Settings::getInstance()->getStringForKey(kClaimMark, std::string());
    return !mark.empty() && mark == Today();
}

void CReceiveVipRewards::Update(float dt)
{
    if (!m_pRoot || !m_pTime)
        return;
    m_fTick += dt;
    if (m_fTick <= 1.f)
        return;
    // The counter is unsigned, so the test stops it at 0 instead of letting it wrap. The label is
    // rewritten only when a second is counted off.
    if (m_ullCountdown != 0) {
        --m_ullCountdown;
        m_pTime->SetText(GetTime(static_cast<int>(m_ullCountdown)));
    }
    m_fTick = 0.f;
}

void CReceiveVipRewards::_OnReceiveBtnClick(CWidget*)
{
    const int heroType = HeroVipType();
    const CBackPackage* bag = CBackPackage::GetInstance();
    // The stored state must fit the hero's present type, either equal or 100 below it: state type
    // 3 serves hero types 3 and 103. Otherwise, or without a backpack, the click does nothing.
    if ((m_vipInfo.vipType != heroType && m_vipInfo.vipType != heroType - 100) || !bag)
        return;
    const bool top = m_vipInfo.topState == 1 && m_vipInfo.vipType % 100 == 3;
    // The top reward needs at least five usable cells; with four the notice appears and neither
    // request is sent, the daily one included.
    if (top && bag->GetCanUseCell() <= 4) {
        std::string text = UIText(108820005);
        if (text.empty())
            text = "背包空间不足，请清理一下空间再来领取礼包！";
        SendNoticeMsg(1, text.c_str());
        return;
    }
    // Masks go up at once, before any answer; the next state message rebuilds them from the
    // server's values.
    _ShowMasks(0);
    if (m_vipInfo.topState == 1)
        Request(MsgId::kVipTopRewardClaim);
    if (m_vipInfo.dailyState == 1) {
        Request(MsgId::kVipDailyRewardClaim);
        return;
    }
    // Reached when no daily reward is open. If no top claim went out either, the player gets a
    // report text instead of silence.
    if (!top) {
        CReportMessageEvent report;
        report.nType = 1;
        report.strText = UIText(103120103);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(report);
    }
}

void CReceiveVipRewards::_OnLvUpBtnClick(CWidget*)
{
    vipui::BuyCard(m_nSelected, true, kLog);
}

} // namespace Dax
