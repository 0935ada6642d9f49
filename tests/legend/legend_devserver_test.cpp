// The dev server's legend weapons against the client's: the demo hero enters owning a
// star array, a hidden weapon, a cloak and a bow, and the answers to the features'
// requests reach the four logics through the game world.

#include "LegendKit.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "devserver/LegendPlay.h"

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
