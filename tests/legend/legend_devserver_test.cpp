// The dev server's legend weapons against the client's: the demo hero enters owning a
// star array, a hidden weapon, a cloak and a bow, and the answers to the features'
// requests reach the four logics through the game world.

#include "LegendKit.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "devserver/LegendPlay.h"
#include "ui/LegendLayouts.h"
#include "Logic/Cloak/CloakGridTips.h"
#include "Logic/Cloak/CloakStartBreakUI.h"
#include "Message/CPublicDispatcher.h"

namespace legendtest {
namespace {

class LegendDevServer : public LegendTest {
protected:
    void SetUp() override
    {
        LegendTest::SetUp();
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        LegendTest::TearDown();
    }
    devserver::LegendResponder m_server;
};

TEST_F(LegendDevServer, TheStatesArriveAndAttemptsChangeThem)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(FramesUntil([] {
        return Star()->GetStarArrayInfo().stInfo.nArrayID == 11 && Cloak()->GetCloakInfo()->stInfo.nCloakID == 20 &&
               Hidden()->GetHiddenWeaponInfo().layer == 2 && Bow()->GetArrowInfo()->nArrowlv == 1;
    })) << "the state requests of the world's and the hero's start are answered";
    EXPECT_EQ(Star()->GetStarArrayInfo().stInfo.mapStone.size(), 2u);
    EXPECT_EQ(Hidden()->GetHiddenWeaponInfo().skills.size(), 2u);
    ASSERT_NE(Bow()->GetFightSpiritInfo(), nullptr);
    EXPECT_EQ(Bow()->GetFightSpiritInfo()->nNum, 120);

    for (int i = 0; i < 3; ++i)
        Dax::MsgReqStarArrayLevelUp(0).send();
    ASSERT_TRUE(FramesUntil([] { return Star()->GetStarArrayInfo().stInfo.nArrayID == 12; }))
        << "the third attempt moves to the next record";
    Dax::MsgCSReqCloakLevelUp(0).SendMsg();
    ASSERT_TRUE(FramesUntil([] { return Cloak()->GetCloakInfo()->stInfo.nBless == 2; }));
    Dax::MsgCSCloakStoneSet(55).SendMsg();
    ASSERT_TRUE(FramesUntil([] { return Cloak()->GetCloakInfo()->stInfo.mapStone.count(2) == 1; }));

    Dax::CDataBuff light;
    light.PushInt(151202);
    light.PushInt(1);
    light.PushInt(3);
    SendMsgToServer(light.GetData(), static_cast<unsigned int>(light.GetLength()), 0);
    ASSERT_TRUE(FramesUntil([] { return Bow()->GetArrowInfo()->stStarinfo.nStarSubLv == 3; }));
    EXPECT_EQ(Bow()->GetFightSpiritInfo()->nNum, 120 - 13);

    Dax::CDataBuff stageUp;
    stageUp.PushInt(162204);
    stageUp.PushChar(0);
    SendMsgToServer(stageUp.GetData(), static_cast<unsigned int>(stageUp.GetLength()), 0);
    ASSERT_TRUE(FramesUntil([] { return Hidden()->GetHiddenWeaponInfo().bless == 2; }));
}

} // namespace
} // namespace legendtest

namespace legendtest {
namespace {

// The dev server's base package: its legend tables and the window's layouts under the
// client's assets, its answers on the loopback server. The window opens from 74 with rows
// on the star array and hidden-weapon tabs.
class LegendDevServerPackage : public LegendTest {
protected:
    void SetUp() override
    {
        LegendTest::SetUp();
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        LegendTest::TearDown();
    }
    void WriteMoreAssets() override
    {
        // In the dev server's order: the cloak's files first, the window's after; the grid
        // tip's content window comes with the task windows there.
        ASSERT_TRUE(uiw::SaveCloakBowAssets(m_assets));
        ASSERT_TRUE(devserver::WriteLegendContent(m_assets));
        uiw::StarLayoutCuts cuts;
        cuts.itemsBar = true;
        ASSERT_TRUE(uiw::SaveStarArrayAssets(m_assets, cuts));
    }
    Dax::CLegendWeaponUI* Window()
    {
        return static_cast<Dax::CLegendWeaponUI*>(const_cast<void*>(Hub().FindPanel("m_pLegendWeaponUI")));
    }
    devserver::LegendResponder m_server;
};

TEST_F(LegendDevServerPackage, TheWindowOpensWithRowsForTheKeptStates)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(FramesUntil([] {
        return Star()->GetStarArrayInfo().stInfo.nArrayID == 11 && Hidden()->GetHiddenWeaponInfo().layer == 2 &&
               Cloak()->GetCloakInfo()->stInfo.nCloakID == 20;
    }));
    ASSERT_NE(StarData()->GetArrayData(11), nullptr);
    EXPECT_NE(StarData()->GetArrayData(StarData()->GetArrayData(11)->d_next_id), nullptr);
    EXPECT_NE(Hidden()->GetWeaponInfo(3), nullptr);
    EXPECT_NE(Cloak()->GetCloakData(20), nullptr);
    Post(74, IntsPayload({0}));
    Frames(2);
    Dax::CLegendWeaponUI* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetStarForm(1), nullptr) << "the star array page of record 11";
    EXPECT_FALSE(DrawnIn(window->GetStarForm(2)).empty());
    Post(74, IntsPayload({2}));
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_NE(Window()->GetHideWpForm(2), nullptr) << "the hidden-weapon page of stage 2";
}

// The star array's and the cloak's pages read the same files: each finds every widget it
// looks up, whichever half wrote last. Under ASan: a tab change and the hub's end with
// the cloak's break panel, grid tip, warnings open, after bag and map events.
TEST_F(LegendDevServerPackage, TheCloakTabBuildsFromTheSharedFilesAndGoesWithTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(FramesUntil([] {
        return Star()->GetStarArrayInfo().stInfo.nArrayID == 11 && Cloak()->GetCloakInfo()->stInfo.nCloakID == 20;
    }));
    Post(74, IntsPayload({1}));
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetPageType(), Dax::EPAGE_CLOAK);
    Dax::CCloakModule& cloak = Window()->GetCloakPage();
    ASSERT_NE(cloak.GetPageForm(), nullptr) << "74 on the cloak tab shows the cloak page";
    EXPECT_NE(cloak.GetLeftForm(), nullptr);
    EXPECT_NE(cloak.GetMidForm(), nullptr);
    EXPECT_NE(cloak.GetRightForm(), nullptr);
    EXPECT_FALSE(DrawnIn(cloak.GetPageForm()).empty());

    Post(106);
    Frames(2);
    EXPECT_NE(cloak.GetWarnForm(), nullptr) << "106 reaches the cloak page";
    Post(109);
    Frames(2);
    EXPECT_NE(cloak.GetGridTips(), nullptr) << "the grid tip opens from the shared files";
    cloak.OnBreakBtnClicked(nullptr);
    EXPECT_NE(cloak.GetBreakUI(), nullptr) << "the break panel opens from the shared file";
    Post(97);
    Frames(2);
    Post(96, std::string(1, '\0'));
    Frames(2);
    EXPECT_NE(cloak.GetBreakUI(), nullptr) << "a stop and a failed attempt keep the panel";
    Post(98);
    Frames(2);
    EXPECT_EQ(cloak.GetBreakUI(), nullptr) << "98 reaches the cloak page";
    Post(99);
    Frames(2);
    EXPECT_NE(Hub().FindPanel("m_pCloakBlessTipsUI"), nullptr) << "the bless warning finds its widgets";

    // A tab change takes everything of the cloak with it.
    cloak.OnBreakBtnClicked(nullptr);
    ASSERT_NE(cloak.GetBreakUI(), nullptr);
    Window()->OnTabClicked(Window()->GetMainForm()->GetChild("star"));
    EXPECT_EQ(cloak.GetPageForm(), nullptr);
    EXPECT_EQ(cloak.GetBreakUI(), nullptr);
    EXPECT_EQ(cloak.GetGridTips(), nullptr);
    EXPECT_EQ(cloak.GetWarnForm(), nullptr);
    ASSERT_NE(Window()->GetStarForm(1), nullptr) << "the star page builds from the same files";
    Post(96, std::string(1, '\1'));
    Frames(2);

    // Back on the cloak tab with everything open; bag and map events; then the hub goes.
    Post(74, IntsPayload({1}));
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    Dax::CCloakModule& again = Window()->GetCloakPage();
    ASSERT_NE(again.GetPageForm(), nullptr);
    again.OnBreakBtnClicked(nullptr);
    Post(106);
    Post(109);
    Post(99);
    Frames(2);
    Give(kCloakStone1, 1);
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    Frames(3);
}

} // namespace
} // namespace legendtest
