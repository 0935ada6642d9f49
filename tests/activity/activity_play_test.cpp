// The dev server's activity list as the client reads it: every open-server tab, the
// holiday, the discount offer, the recurring page kinds, the login gift and the rank
// rewards; a claim leaves the claimed record with state 0 and the others as they were.

#include "ActivityListKit.h"
#include "devserver/ActivityListPlay.h"

namespace activitytest {
namespace {

using Dax::ActivityInfo;
using Dax::COpenServerMain;

TEST_F(ActivityListTest, TheDevServersListFillsEveryPanelsSelector)
{
    m_hide.reset(new Dax::CHideBtnLogic());
    Send(138101, fixtures::ActivityList(devserver::DemoActivities({})));
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_TRUE(m_list->IsCanOpen(tab)) << "tab " << tab;
    unsigned char recommended = 0;
    ASSERT_TRUE(m_list->IsCanOpenAndTuiJian(1, recommended));
    EXPECT_EQ(recommended, 1);
    ASSERT_NE(m_list->GetActivityInfo(1001), nullptr);
    EXPECT_EQ(m_list->GetActivityInfo(1001)->state, 1) << "a claimable recharge gift";
    std::vector<ActivityInfo*> ranks;
    m_list->GetRankData(ranks);
    EXPECT_EQ(ranks.size(), 5u);
    std::vector<ActivityInfo*> offers;
    m_list->GetDiscountActiveData(offers);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->group, 17026);
    ASSERT_NE(m_list->GetHolidayActiveData(), nullptr);
    COpenServerMain::CycleMap cycles;
    m_list->GetCycleActiveData(cycles);
    std::vector<int> kinds;
    for (const auto& category : cycles)
        for (const auto& group : category.second)
            for (const ActivityInfo* a : group.second)
                kinds.push_back(a->type % 10000);
    EXPECT_EQ(kinds, (std::vector<int>{9, 13, 15, 16}));
    ASSERT_NE(m_list->GetActivityInfo(9003), nullptr);
    EXPECT_EQ(m_list->GetActivityInfo(9003)->jsonList, std::vector<std::string>{"{\"showpanel\":1}"});
    std::vector<unsigned int> posted = Posted();
    EXPECT_EQ(Count(posted, 407), 1u);
    EXPECT_EQ(Count(posted, 423), 1u);
    EXPECT_EQ(Count(posted, 325), 1u);
    EXPECT_EQ(Count(posted, 10141), 0u);

    Send(138101, fixtures::ActivityList(devserver::DemoActivities({1001})));
    EXPECT_EQ(m_list->GetActivityInfo(1001)->state, 0);
    EXPECT_EQ(m_list->GetActivityInfo(4003)->state, 1);
}

} // namespace
} // namespace activitytest
