// What the dev server plays for the HUD's counters and banner reaches the client as
// it should: its kill streak and boss combo show their digits, and its level frame
// raises the hero's level and so the level-up banner.
#include "HudPopupKit.h"

#include "Logic/MainLogicUI/FightBatter.h"
#include "Logic/MainLogicUI/LevelUpTipsUI.h"
#include "devserver/HudPopupPlay.h"

namespace hudtest {
namespace {

class DevServerPopupTest : public HudPopupTest {};

TEST_F(DevServerPopupTest, TheDemoFramesShowTheCountersAndTheBanner)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(Hero()->GetLevel(), 1) << "the demo hero's level";
    // The server frames are whole frames; the fixture's sender takes the payloads, so the
    // frames go out as they are.
    ASSERT_TRUE(m_game.send(devserver::HudPopupPlay::StreakFrame(1, 10, 12)));
    ASSERT_TRUE(m_game.send(devserver::HudPopupPlay::StreakFrame(2, 6, 25)));
    ASSERT_TRUE(UntilHandled(MsgId::kFightBatter, 2));
    const Dax::CFightBatter* counter = static_cast<const Dax::CFightBatter*>(Hub().FindPanel("m_pFightBatter"));
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->GetDigits(1).size(), 2u);
    EXPECT_EQ(counter->GetDigits(1)[0]->getFrameName(), "currency_num_levelup_1.png");
    EXPECT_EQ(counter->GetDigits(1)[1]->getFrameName(), "currency_num_levelup_2.png");
    EXPECT_EQ(counter->GetData(2).nCount, 25);
    EXPECT_NE(counter->GetForm(2), nullptr);

    ASSERT_TRUE(m_game.send(devserver::HudPopupPlay::LevelFrame(kHeroId, 2)));
    ASSERT_TRUE(UntilHandled(MsgId::kHeroLevelUp));
    Frames(1);
    EXPECT_EQ(Hero()->GetLevel(), 2);
    const Dax::CLevelUpTipsUI* banner = static_cast<const Dax::CLevelUpTipsUI*>(Hub().FindPanel("m_pLevelUpTipsUI"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetLevel(), 2);
}

} // namespace
} // namespace hudtest
