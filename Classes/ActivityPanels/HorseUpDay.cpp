/*
 * Gives CRewardListTab the layouts, log texts and text ids of one tab and selects the records for
 * it from COpenServerMain.
 */
#include "ActivityPanels/HorseUpDay.h"

#include "ActivityPanels/OpenServerMain.h"

namespace Dax {

const char* const CHorseUpDay::kLayout = "ui/newevent_zqjjr.ui";
const char* const CHorseUpDay::kRowLayout = "ui/newevent_zqjjr_list.ui";

namespace {

// Its address goes into kStyle, so the value outlives any single tab object.
float g_fTick = 0.0f;

// The initialisers are positional: their order has to match the fields of CRewardListTab::Style.
const CRewardListTab::Style kStyle = {false,
                                      CHorseUpDay::kLayout,
                                      CHorseUpDay::kRowLayout,
                                      "坐骑进阶日界面的活动打不开了",
                                      "坐骑进阶日界面的数据获取有问题",
                                      "坐骑进阶日界面读取滑动区某个list的数据有问题",
                                      "坐骑进阶日界面读取滑动区每个list的数据有问题",
                                      "坐骑进阶日界面读取读取活动奖励数据有问题",
                                      {102810071, 102810072, 102810073, 102810075, 102810076, 102810077, 102810074},
                                      102810078,
                                      &g_fTick};

} // namespace

CHorseUpDay::CHorseUpDay() : CRewardListTab(kStyle) {}

CHorseUpDay::~CHorseUpDay() {}

// Appends borrowed pointers that the list still owns; without a COpenServerMain the vector stays
// as it came.
void CHorseUpDay::Select(std::vector<ActivityInfo*>& out) const
{
    if (COpenServerMain* list = COpenServerMain::GetInstance())
        list->GetHorseUpDay(out);
}

} // namespace Dax
