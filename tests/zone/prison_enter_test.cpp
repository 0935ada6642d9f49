// The prison's arrival and departure through the zone manager: it posts only its
// window's open and close, keeps the common HUD and the player's auto-play mode, and its
// window's messages reach it through the manager.

#include <gtest/gtest.h>

#include <vector>

#include "Logic/zone/Prison.h"
#include "Message/MsgIds.h"
#include "ZoneKit.h"
#include "fixtures/ZoneTypeMessages.h"

namespace {

using namespace zonetest;

TEST_F(ZoneTest, ThePrisonPostsOnlyItsWindowsOpenAndCloseAndKeepsThePlayersMode)
{
    m_rules->SetAutoMachineType(Dax::EAutoPlug_AttackRange);
    Transfer(42122);
    Dax::CPrison* prison = dynamic_cast<Dax::CPrison*>(m_zones->GetCurZoneObj());
    ASSERT_NE(prison, nullptr);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kPrisonWindowOpen});
    EXPECT_EQ(m_rules->GetAutoMachineType(), Dax::EAutoPlug_AttackRange);

    // The server's figures come through the manager.
    EXPECT_TRUE(Send(MsgId::kPrisonInfo, fixtures::PrisonInfoMessage(4, 60)));
    EXPECT_EQ(prison->GetShownValue(), 4);
    EXPECT_EQ(prison->GetRemainingSeconds(), 60);

    Transfer(20003);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kPrisonWindowClose});
    EXPECT_TRUE(m_sent.empty()) << "no auto-play settings saved";
    EXPECT_EQ(m_rules->GetAutoMachineType(), Dax::EAutoPlug_AttackRange);
}

} // namespace
