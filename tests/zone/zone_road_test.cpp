// Into the sword formation and back by the real road: the loopback game server carries
// the hero onto map 42111 and back (101117/101120); the server's frame record holds the
// auto-play mode the zone switched to (131201 with mode 2) and then the player's own
// mode from before the zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "ZoneWindowKit.h"

namespace {

using namespace zonewin;

class ZoneRoad : public ZoneWindowTest {
protected:
    // The modes in the 131201 frames the server got since the hero entered.
    std::vector<int> ServerModes(size_t n)
    {
        std::vector<int> modes;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kAutomationRulesSave, n)) {
            // Flags, five percent and item bytes, the constant 1, then the mode.
            EXPECT_GT(f.payload.size(), 13u);
            if (f.payload.size() > 13)
                modes.push_back(static_cast<unsigned char>(f.payload[13]));
        }
        return modes;
    }
};

TEST_F(ZoneRoad, TheSwordFormationSwitchesAutoPlayAndGivesThePlayersModeBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CAutoMachineRule* rules = Dax::CAutoMachineRule::GetInstance();
    ASSERT_NE(rules, nullptr);
    rules->SetAutoMachineType(Dax::EAutoPlug_AttackRange);

    ASSERT_NO_FATAL_FAILURE(TransferTo(kSwordMap));
    EXPECT_EQ(ServerModes(1), std::vector<int>{Dax::EAutoPlug_WholeMap});
    EXPECT_EQ(rules->GetAutoMachineType(), Dax::EAutoPlug_WholeMap);
    EXPECT_NE(Window("form_sxjz"), nullptr);

    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(ServerModes(2), (std::vector<int>{Dax::EAutoPlug_WholeMap, Dax::EAutoPlug_AttackRange}))
        << "131201 twice, the second with the mode from before the zone";
    EXPECT_EQ(rules->GetAutoMachineType(), Dax::EAutoPlug_AttackRange);
    EXPECT_EQ(Window("form_sxjz"), nullptr);
    // No third one comes later.
    Frames(5);
    EXPECT_EQ(ServerModes(0).size(), 2u);
}

} // namespace
