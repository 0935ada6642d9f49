// The VIP windows in the whole client against a loopback game server answered by the VIP
// play: the reward window opened through the hub shows the server's state and claims both
// rewards, and the become-VIP window shows the top-VIP list read at the hub's start.

#include <memory>

#include "../hub/HubRouteAccess.h"
#include "../hud/HudFixture.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "Logic/Vip/ToBeVipUI.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SkillBuffInfo.h"
#include "devserver/VipHuntPlay.h"
#include "anim/FigureWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/VipTables.h"
#include "ui/HubLayouts.h"
#include "ui/VipLayouts.h"

namespace shoptest {
namespace {

// Runs the VIP windows inside the whole client, from a posted message through the hub to the
// loopback server and back to the drawn frame. The assets supply the item, VIP and top reward
// tables, and the shared responder holds the state the server answers with. A test enters the
// world, posts the opening message, waits until the expected message has been handled and then
// lets a frame pass, because the cell counts come from what was last drawn.
class VipWorldTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Word(103110001, "VIP特权");
        Word(103110002, "成为至尊VIP");
        Word(103120106, "秒");
    }
    void WriteAssets() override
    {
        // The claim button's hint animation, with the hero's figures the world draws.
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "",
                                          {"animation/playerwalk/21/", "animation/playerwalk/22/", "animation/playerwalk/1/",
                                           "animation/playerwalk/2/", "animation/playerwalk/0/", "animation/playerride/0/",
                                           "animation/effect/ui/lk/"}));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // The ids include those named by the tables written below, 3001 and 501 to 503, as well as
        // -1, which the strip shows for the first daily amount.
        for (int id : {1020, 1021, 1022, -1, -5, -7, 3001, 501, 502, 503})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        // Only the first amount and the gift are filled in, so the daily part of the strip has two
        // cells.
        fixtures::VipRowSpec row;
        row.type = 3;
        row.name = "至尊";
        row.giftItemId = 3001;
        row.rewardAmount1 = 10;
        ASSERT_TRUE(fixtures::VipTable({row}).WriteFile(Asset("res/d_vip.res")));
        ASSERT_TRUE(fixtures::WriteTopVipRewardList(m_assets, {{"", 501, 1, 0, ""}, {"", 502, 2, 0, ""}, {"", 503, 3, 0, ""}}));
        ASSERT_TRUE(uiw::SaveVipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_assets));
    }
    void Serve()
    {
        // The handler holds its own shared pointer instead of the fixture's this, so the responder
        // lives as long as the handler does.
        std::shared_ptr<devserver::VipResponder> server = m_server;
        m_game.setReplyHandler([server](const loopback::ReceivedFrame& f) { return server->answer(f); });
    }
    // The item cells drawn in the window last frame.
    static size_t Grids(const engine::Node* window)
    {
        // Every item cell draws one sprite of this name, so counting those sprites counts the
        // cells on screen, not just the objects in the panel's list.
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(window))
            n += op.kind == "sprite" && op.detail == "currency_grid_min.png" ? 1 : 0;
        return n;
    }
    template <class T>
    T* PanelOf(const char* name)
    {
        // The hub hands out an untyped pointer and the cast isn't checked: T must be the class
        // that belongs to the name. A missing panel comes back as null.
        return static_cast<T*>(const_cast<void*>(Dax::CGameUILogicRouteAccess::Panel(Hub(), name)));
    }
    std::shared_ptr<devserver::VipResponder> m_server = std::make_shared<devserver::VipResponder>();
};

TEST_F(VipWorldTest, TheRewardWindowShowsTheServersStateAndClaimsBothRewards)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Serve();
    devserver::VipResponder::State state;
    state.vipType = 3;
    state.leftSeconds = 59;
    state.dailyState = 1;
    state.topState = 1;
    // The state has to be in place before the window is opened, since opening asks the server for
    // it.
    m_server->SetState(state);
    Dax::SBuffInfo buff;
    buff.llInstanceId = 5;
    buff.nBuffId = 1403;
    Hero()->AddBuff(buff);
    // Drops what was handled while entering the world, so the waits below count only messages from
    // here on.
    TakeHandled();
    Post(MsgId::kRankOpenVipRewards);
    ASSERT_TRUE(UntilHandled(MsgId::kRankVipRewardState));
    Frames(1);
    Dax::CWidgetForm* window = Window("vipmain_reward");
    ASSERT_NE(window, nullptr);
    // The texts are the window's; the icon cells are drawn, one grid each.
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(window->GetChild("static_txt1"))->GetText(), "至尊：");
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(window->GetChild("static_txt2"))->GetText(), "hero");
    // Four cells: 501 and 502, as the last top reward is left out, then -1 and the gift 3001.
    EXPECT_EQ(Grids(window), 4u);
    Dax::CReceiveVipRewards* rewards = PanelOf<Dax::CReceiveVipRewards>("CReceiveVipRewards");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetRewardIcons().size(), 4u) << "two of three top rewards, then −1 and the gift";
    EXPECT_NE(dynamic_cast<Dax::CButton*>(window->GetChild("currency_btn211"))->GetHintEffect(), nullptr)
        << "something to claim draws the eye to the claim";
    // 1.1 s is enough for one step of the countdown, 59 to 58.
    Pass(1.1f);
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(window->GetChild("static_txt5"))->GetText(), "58秒");

    // Both flags are 1, so one tap sends both requests, the top reward's 147203 and the daily
    // 147201.
    Tap(dynamic_cast<Dax::CWidget*>(window->GetChild("currency_btn211")));
    EXPECT_EQ(AtServer(147203, 1).size(), 1u);
    EXPECT_EQ(AtServer(147201, 1).size(), 1u);
    // The 3 is a total since the handled messages were taken, not since the tap, so the state that
    // filled the window on opening is already among them. Checking sooner could read flags from
    // before the claims were answered.
    ASSERT_TRUE(UntilHandled(MsgId::kRankVipRewardState, 3));
    Frames(1);
    EXPECT_EQ(rewards->GetVipInfo().dailyState, 0);
    EXPECT_EQ(rewards->GetVipInfo().topState, 0);
    Dax::CButton* claim = dynamic_cast<Dax::CButton*>(window->GetChild("currency_btn211"));
    EXPECT_FALSE(claim->GetIsEnable()) << "nothing left to claim";
    EXPECT_EQ(claim->GetHintEffect(), nullptr);
    EXPECT_NE(dynamic_cast<Dax::CButton*>(window->GetChild("currency_btn212"))->GetHintEffect(), nullptr)
        << "the eye goes to the level-up";

    Tap(dynamic_cast<Dax::CWidget*>(window->GetChild("currency_btn_close_d1")));
    // The close travels as a message, so the window is gone only once that has been handled.
    ASSERT_TRUE(UntilHandled(MsgId::kVipRewardsClose));
    EXPECT_EQ(Window("vipmain_reward"), nullptr);
}

TEST_F(VipWorldTest, TheBecomeVipWindowShowsTheTopListReadAtTheStart)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    TakeHandled();
    // No reply handler is set in this test: the list comes from the file written with the assets,
    // not from a server's answer.
    Post(MsgId::kOpenVipPanel);
    ASSERT_TRUE(UntilHandled(MsgId::kOpenVipPanel));
    Frames(1);
    Dax::CWidgetForm* window = Window("vipmain");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(window->GetChild("static_txt4"))->GetText(), "成为至尊VIP");
    // All three top rewards are drawn here, whereas the reward window leaves the last one out.
    EXPECT_EQ(Grids(window), 3u) << "one drawn cell per top reward";
    Dax::CToBeVipUI* panel = PanelOf<Dax::CToBeVipUI>("CToBeVipUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetRewardIcons().size(), 3u);
    Tap(dynamic_cast<Dax::CWidget*>(window->GetChild("currency_btn_close_d1")));
    ASSERT_TRUE(UntilHandled(MsgId::kToBeVipClose));
    // Closing removes the panel from the hub together with its window, so the panel pointer taken
    // above must not be used after this point.
    EXPECT_EQ(PanelOf<Dax::CToBeVipUI>("CToBeVipUI"), nullptr);
    EXPECT_EQ(Window("vipmain"), nullptr);
}

} // namespace
} // namespace shoptest
