// The army window's daily line, VIP line and button, and the rank rewards with their
// collect buttons, against the activity list and the VIP reward state the server sends.

#include "RankKit.h"

#include <chrono>
#include <climits>
#include <thread>

#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CDataBuff.h"
#include "../hub/HubRouteAccess.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "Utility/PanelJournal.h"
#include "Utility/SkillBuffInfo.h"

namespace ranktest {
namespace {

using devserver::SActivityRecord;

SActivityRecord Reward(int id, int state, const std::string& items, std::vector<std::string> texts = {})
{
    SActivityRecord r;
    r.id = id;
    r.state = state;
    r.items = items;
    r.texts = std::move(texts);
    return r;
}

std::string VipState(int flag)
{
    Dax::CDataBuff b;
    b.PushInt(1);
    b.PushInt(2);
    b.PushInt(flag);
    b.PushChar(0);
    return hudtest::Bytes(b);
}

class RankRewards : public RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        Item(1024, "军令状");
        Item(2001, "虎符");
        Item(1015, "旧令");
        Word(103520029, "需要:");
        Word(103520043, "今日军功%d");
        Word(103520044, "VIP加成%d%%");
        Word(103520045, "未开通");
        Word(103520046, "领取VIP");
        Word(103520047, "成为");
        Word(103520048, "进度");
        Word(103520027, "已领取");
    }
    void MakeVip()
    {
        Dax::SBuffInfo vip;
        vip.nBuffId = 1401;
        vip.llInstanceId = 77;
        Hero()->AddBuff(vip);
        ASSERT_TRUE(Hero()->IsVip());
    }
    std::vector<Dax::CItemIconBox*> Icons(Dax::CWidgetForm* row)
    {
        std::vector<Dax::CItemIconBox*> icons;
        for (engine::Node* child : row->getChildren())
            if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
                icons.push_back(box);
        return icons;
    }
};

TEST_F(RankRewards, TheDailyBarFillsAt313Points)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Points near 2^31 from the rank info the panel opens with: a full bar, not a wrapped one.
    ASSERT_NO_FATAL_FAILURE(RankInfo(1, 0, INT_MAX));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(Panel()->IsReady());
    EXPECT_EQ(Text("gotrank_txt"), "今日军功" + std::to_string(INT_MAX));
    EXPECT_NEAR(W<Dax::CProgressUI>("currency_frame_load1")->GetPercentage(), 100.f, 1e-4);
    EXPECT_EQ(Text("taskper_txt"), "进度100.0%");
    struct Case {
        int today;
        float bar;
        std::string text;
    };
    // Any count times 100 past the int range, and negative counts, stay within 0-100.
    const Case cases[] = {{0, 0.f, "进度0.0%"},           {100, 100 * 100 / 313.f, "进度31.9%"},
                          {313, 100.f, "进度100.0%"},     {500, 100.f, "进度100.0%"},
                          {INT_MAX / 100 + 1, 100.f, "进度100.0%"}, {INT_MAX, 100.f, "进度100.0%"},
                          {-1, 0.f, "进度0.0%"},          {INT_MIN, 0.f, "进度0.0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        // "RankChanged" rebuilds the daily line.
        TakeHandled();
        ServerSends(117102, Ints({0, 0, c.today}));
        ASSERT_TRUE(UntilHandled(117102));
        Frames(1);
        EXPECT_EQ(Text("gotrank_txt"), "今日军功" + std::to_string(c.today));
        EXPECT_NEAR(W<Dax::CProgressUI>("currency_frame_load1")->GetPercentage(), c.bar, 1e-4);
        EXPECT_EQ(Text("taskper_txt"), c.text);
    }
}

TEST_F(RankRewards, TheVipLineAndButtonFollowTheHeroAndThe147101Flag)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Dax::CButton* vipButton = W<Dax::CButton>("currency_btn411");
    ASSERT_NE(vipButton, nullptr);
    EXPECT_EQ(Text("viprank_txt"), "VIP未开通");
    EXPECT_TRUE(Same(W<Dax::CStaticText>("viprank_txt")->GetColor(), engine::Color3B(255, 0, 0)));
    EXPECT_EQ(vipButton->GetText(), "成为VIP");
    // Flag 0 for a hero who is not VIP changes nothing.
    ServerSends(147101, VipState(0));
    ASSERT_TRUE(UntilHandled(147101));
    EXPECT_TRUE(vipButton->GetIsEnable());
    EXPECT_EQ(vipButton->GetText(), "成为VIP");
    // Its button opens the become-VIP window.
    TakeHandled();
    Panel()->OnVipBtnClicked(vipButton);
    Frames(1);
    EXPECT_EQ(TakeHandledOf({485, 487}), (std::vector<unsigned int>{485}));

    ASSERT_NO_FATAL_FAILURE(MakeVip());
    TakeHandled();
    ServerSends(147101, VipState(1));
    ASSERT_TRUE(UntilHandled(147101));
    EXPECT_TRUE(vipButton->GetIsEnable());
    EXPECT_EQ(Text("viprank_txt"), "VIP加成10%");
    EXPECT_TRUE(Same(W<Dax::CStaticText>("viprank_txt")->GetColor(), engine::Color3B(0, 255, 0)));
    EXPECT_EQ(vipButton->GetText(), "领取VIP");
    TakeHandled();
    ServerSends(147101, VipState(0));
    ASSERT_TRUE(UntilHandled(147101));
    EXPECT_FALSE(vipButton->GetIsEnable());
    EXPECT_EQ(vipButton->GetText(), "已领取");
    TakeHandled();
    Panel()->OnVipBtnClicked(vipButton);
    Frames(1);
    EXPECT_EQ(TakeHandledOf({485, 487}), (std::vector<unsigned int>{487}));
}

// A 147101 shorter than its fields is logged and dropped, the button as it was; a
// complete one goes to the VIP reward window first and then to the panel.
TEST_F(RankRewards, AShort147101IsDroppedAndTheVipRewardWindowSeesItFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(MakeVip());
    Dax::CButton* vipButton = W<Dax::CButton>("currency_btn411");
    ASSERT_NE(vipButton, nullptr);
    const std::string full = VipState(0);
    for (size_t cut : {size_t(0), size_t(4), size_t(11), full.size() - 1}) {
        SCOPED_TRACE(cut);
        TakeHandled();
        ServerSends(147101, full.substr(0, cut));
        ASSERT_TRUE(UntilHandled(147101));
        EXPECT_TRUE(vipButton->GetIsEnable());
        EXPECT_NE(vipButton->GetText(), "已领取");
    }
    Hub()._CreateReceiveVipRewardUI();
    // The VIP reward window keeps the same state the panel reads.
    TakeHandled();
    ServerSends(147101, full);
    ASSERT_TRUE(UntilHandled(147101));
    const Dax::CReceiveVipRewards* rewards =
        static_cast<const Dax::CReceiveVipRewards*>(Dax::CGameUILogicRouteAccess::Panel(Hub(), "CReceiveVipRewards"));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetVipInfo().dailyState, 0);
    EXPECT_FALSE(vipButton->GetIsEnable());
}

TEST_F(RankRewards, RewardRowsByState)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Rewards({Reward(1000003, 0, "2001,1"), Reward(1000001, 1, "1015,2;2001,1"),
                                     Reward(1000002, 2, "", {"军衔达到3级", "x"}), Reward(1000004, 2, "2001,5"),
                                     Reward(1000005, 7, "2001,1"), Reward(1000006, 1, "2001,1"),
                                     Reward(999, 1, "2001,1")}));
    CRankTaskUI* panel = Panel();
    // Only the rank rewards, and no row for an unknown state.
    std::vector<int> ids;
    for (const auto& row : panel->GetRewardRows())
        ids.push_back(row.first);
    EXPECT_EQ(ids, (std::vector<int>{1000001, 1000002, 1000003, 1000004}));
    // The smallest id on top.
    std::vector<Dax::CWidgetForm*> top = RowsTopDown(panel->GetRewardContainer());
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0], panel->GetRewardRows().at(1000001).get());
    EXPECT_EQ(top[3], panel->GetRewardRows().at(1000004).get());

    Dax::CWidgetForm* ready = panel->GetRewardRows().at(1000001).get();
    EXPECT_EQ(TextOf(ready, "required_txt"), "");
    EXPECT_FALSE(Child<Dax::CStaticImage>(ready, "army_icon_received1")->isVisible());
    EXPECT_EQ(Child<Dax::CButton>(ready, "receive")->getKey(), 1000001);
    // Two pairs: 1015 shows as 1024, with the count read; at x 37 and 111.
    std::vector<Dax::CItemIconBox*> icons = Icons(ready);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_FLOAT_EQ(icons[0]->getPositionX(), PixelToPhysical(37));
    EXPECT_FLOAT_EQ(icons[1]->getPositionX(), PixelToPhysical(111));
    ASSERT_NE(icons[0]->GetBindingItem(), nullptr);
    EXPECT_EQ(icons[0]->GetBindingItem()->GetTempleteId(), 1024u);
    EXPECT_EQ(icons[1]->GetBindingItem()->GetTempleteId(), 2001u);
    // The template keeps its own bind flag and count.
    EXPECT_EQ(icons[0]->GetBindingItem()->GetIsBind(), 0);

    Dax::CWidgetForm* waiting = panel->GetRewardRows().at(1000002).get();
    EXPECT_EQ(TextOf(waiting, "required_txt"), "需要:军衔达到3级");
    EXPECT_TRUE(Icons(waiting).empty()) << "an empty reward text gives no icons";
    // State 2 without a requirement text: the word alone.
    EXPECT_EQ(TextOf(panel->GetRewardRows().at(1000004).get(), "required_txt"), "需要:");

    Dax::CWidgetForm* taken = panel->GetRewardRows().at(1000003).get();
    EXPECT_FALSE(Child<Dax::CButton>(taken, "receive")->GetIsEnable());
    EXPECT_TRUE(Child<Dax::CStaticImage>(taken, "army_icon_received1")->isVisible());
}

// An item template that is missing ends the row's items; the row stays.
TEST_F(RankRewards, AMissingItemTemplateEndsTheItems)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Rewards({Reward(1000001, 1, "2001,1;4242,1;1024,3"), Reward(1000002, 1, "garbage")}));
    EXPECT_EQ(Icons(Panel()->GetRewardRows().at(1000001).get()).size(), 1u);
    EXPECT_TRUE(Icons(Panel()->GetRewardRows().at(1000002).get()).empty());
}

// Copper is item template -1: a reward of it shows like any other item.
TEST_F(RankRewards, ANegativeItemTemplateIsAnItemToo)
{
    Item(-1, "铜钱");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Rewards({Reward(1000001, 1, "-1,500;2001,1")}));
    std::vector<Dax::CItemIconBox*> icons = Icons(Panel()->GetRewardRows().at(1000001).get());
    ASSERT_EQ(icons.size(), 2u);
    ASSERT_NE(icons[0]->GetBindingItem(), nullptr);
    EXPECT_EQ(static_cast<int>(icons[0]->GetBindingItem()->GetTempleteId()), -1);
    EXPECT_EQ(icons[1]->GetBindingItem()->GetTempleteId(), 2001u);
}

TEST_F(RankRewards, CollectingSends138201AndANewListRebuildsTheRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Rewards({Reward(1000001, 1, "2001,1")}));
    Dax::CButton* receive = Child<Dax::CButton>(Panel()->GetRewardRows().at(1000001).get(), "receive");
    ASSERT_NE(receive, nullptr);
    Panel()->OnGetRewardClicked(receive);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(138201, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataBuff want;
    want.PushInt(1000001);
    want.PushInt(50000);
    want.PushInt(0);
    EXPECT_EQ(sent[0].payload, hudtest::Bytes(want));
    ASSERT_NO_FATAL_FAILURE(Rewards({Reward(1000001, 0, "2001,1"), Reward(1000002, 2, "")}));
    ASSERT_EQ(Panel()->GetRewardRows().size(), 2u);
    EXPECT_FALSE(Child<Dax::CButton>(Panel()->GetRewardRows().at(1000001).get(), "receive")->GetIsEnable());
    EXPECT_EQ(RowsTopDown(Panel()->GetRewardContainer()).size(), 2u);
}

// The dev server answers the panel's activity-list request with the five rank rewards,
// which the panel lists: the collectable one on top with its collect button.
TEST_F(RankRewards, TheDevServerAnswersTheActivityListRequestWithTheRankRewards)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(WaitAtServer(138202, 1));
    devserver::RankPlay play;
    TakeHandled();
    play.Tick(m_game);
    EXPECT_GE(play.Answered(), 1u);
    ASSERT_TRUE(UntilHandled(138101));
    Frames(2);
    CRankTaskUI* panel = Panel();
    ASSERT_EQ(panel->GetRewardRows().size(), 5u);
    const std::vector<Dax::CWidgetForm*> rows = RowsTopDown(panel->GetRewardContainer());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Child<Dax::CButton>(rows[0], "receive")->getKey(), 1000001);
    EXPECT_EQ(TextOf(rows[1], "required_txt"), "需要:军衔达到3级");
    EXPECT_FALSE(Child<Dax::CButton>(rows[4], "receive")->GetIsEnable());
    EXPECT_EQ(Icons(rows[0]).size(), 1u);
    // Each request is answered once. No frame runs from here on, so once the requests still
    // on their way (a loaded machine carries them late) have all arrived, nothing new comes.
    for (size_t seen = 0, quiet = 0; quiet < 3;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const size_t now = m_game.framesWithId(138202).size();
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
    play.Tick(m_game);
    const size_t answered = play.Answered();
    EXPECT_EQ(answered, m_game.framesWithId(138202).size());
    play.Tick(m_game);
    EXPECT_EQ(play.Answered(), answered);
}

}  // namespace
}  // namespace ranktest
