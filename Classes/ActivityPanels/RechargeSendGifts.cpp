/*
 * Supplies the recharge-gift variant of CRewardListTab: the base class builds and runs the window,
 * while this class hands it a style, picks the records through Select and answers the recharge
 * button. Select takes the records from the COpenServerMain instance on each call and stores
 * nothing here.
 */
#include "ActivityPanels/RechargeSendGifts.h"

#include "ActivityPanels/OpenServerMain.h"
#include "Message/MsgIds.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CRechargeSendGifts::kLayout = "ui/newevent_czshl.ui";
const char* const CRechargeSendGifts::kRowLayout = "ui/newevent_czshl_list.ui";

namespace {

// Handed to the base through kStyle, so the accumulator is shared by the instances of this class
// and outlives each of them.
float g_fTick = 0.0f;

// The base keeps a reference to this object, so it needs static storage. The 0 closing the
// captions leaves the description to the first record's desc.
const CRewardListTab::Style kStyle = {true,
                                      CRechargeSendGifts::kLayout,
                                      CRechargeSendGifts::kRowLayout,
                                      "充值送好礼界面的活动打不开了",
                                      "充值送好礼界面的数据获取有问题",
                                      "充值送好礼界面读取滑动区每个list的数据有问题",
                                      "充值送好礼界面读取滑动区每个list的数据有问题",
                                      "充值送好礼界面读取读取活动奖励数据有问题",
                                      {102810008, 102810009, 102810010, 102810012, 102810014, 102810015, 0},
                                      102810017,
                                      &g_fTick};

} // namespace

CRechargeSendGifts::CRechargeSendGifts() : CRewardListTab(kStyle) {}

CRechargeSendGifts::~CRechargeSendGifts() {}

// Without a hub, out stays as it was passed in.
void CRechargeSendGifts::Select(std::vector<ActivityInfo*>& out) const
{
    if (COpenServerMain* list = COpenServerMain::GetInstance())
        list->GetRechargeSendGiftsData(out);
}

void CRechargeSendGifts::GoRechargeClick(CWidget* widget)
{
    if (!widget)
        return;
    const CLoginData* login = CLoginData::GetInstance();
    // With no login data the platform is 0, which leads to the recharge window message.
    const int platform = login ? login->m_nPlatformId : 0;
    if (platform == 101 || platform == 108 || platform == 124 || platform == 126) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    ::SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

} // namespace Dax
