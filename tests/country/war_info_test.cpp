// The country war's information panel through the hub against the loopback server: the
// zone's state taken at the start and shown with the first event, the timers counted once
// a second of frame time, the seal's events, the war's end opening the ranking, the side
// of the line the hero stands on, and the arrow toward a seal off screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CountryKit.h"
#include "Engine/Director.h"
#include "Logic/CountryWar/CountryBattleInfo.h"
#include "SDK/gui/CWidgetMgr.h"

namespace {

using namespace countrytest;
using fixtures::ByteWriter;

class WarInfo : public CountryTest {
protected:
    void SetUp() override
    {
        CountryTest::SetUp();
        Words({106210046, 106210047, 106210048, 106210049, 106210050, 106210051, 106210052, 100820008, 106220004,
               106220005, 106220006});
    }
    Dax::CCountryBattleInfo* Panel()
    {
        return static_cast<Dax::CCountryBattleInfo*>(const_cast<void*>(Hub().FindPanel("m_pCountryBattleInfo")));
    }
    Dax::CWidgetForm* Info() { return Panel() ? Panel()->GetInfoForm() : nullptr; }
    void Battle(uint64_t side, const std::string& name, int16_t px, int16_t py, int32_t held, int32_t end)
    {
        fixtures::CountryBattleInfoSpec s;
        s.side = side;
        s.holder = 77;
        s.name = name;
        s.sealX = px;
        s.sealY = py;
        s.held = held;
        s.end = end;
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryBattleInfo, fixtures::CountryBattleInfoMessage(s)));
    }
    void State(int state) { ASSERT_NO_FATAL_FAILURE(Server(146107, ByteWriter().U8(static_cast<uint8_t>(state)).bytes())); }
    void Seal(int16_t x, int16_t y)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kJadeSealPosition, ByteWriter().I16(x).I16(y).bytes()));
    }
};

TEST_F(WarInfo, TheZonesStateShowsWithTheFirstEventAndCountsBySeconds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Panel(), nullptr) << "entering the war map opens the panel";
    ASSERT_NE(Info(), nullptr);
    EXPECT_FALSE(Info()->isVisible()) << "hidden until the first event";
    EXPECT_EQ(Text(Info(), "static_txt2"), T(100820008)) << "nobody holds the seal";
    EXPECT_EQ(Text(Info(), "static_txt6"), T(100820008)) << "held for 0 s";
    EXPECT_EQ(Text(Info(), "static_txt4"), T(106220004) + "(214, 13)");
    EXPECT_EQ(Text(Info(), "static_txt14"), T(106210046));
    EXPECT_EQ(Text(Info(), "static_txt"), T(106210052));
    Pass(1.1f);
    EXPECT_EQ(Panel()->GetHoldTime(), 0) << "no holder: no counting";

    ASSERT_NO_FATAL_FAILURE(Battle(1, "守玺人", 250, 500, 30, 3000000));
    EXPECT_TRUE(Info()->isVisible());
    EXPECT_EQ(Text(Info(), "static_txt2"), "守玺人");
    EXPECT_EQ(Text(Info(), "static_txt4"), T(106220004) + "(10, 20)");
    EXPECT_EQ(Text(Info(), "static_txt6"), "00:00:30");
    EXPECT_EQ(Text(Info(), "static_txt8"), "833:20:00") << "3,000,000 s without overflow";
    Pass(0.6f);
    Pass(0.6f);
    EXPECT_EQ(Text(Info(), "static_txt8"), "833:19:59");
    EXPECT_EQ(Text(Info(), "static_txt6"), "00:00:31");

    // A seal x of 0 keeps the last one; the rewards fill their texts.
    ASSERT_NO_FATAL_FAILURE(Battle(1, "守玺人", 0, 750, 40, 100));
    EXPECT_EQ(Text(Info(), "static_txt4"), T(106220004) + "(10, 30)");
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryWarReward, fixtures::CountryRewardMessage(321, 654)));
    EXPECT_EQ(Text(Info(), "static_txt11"), "654");
    EXPECT_EQ(Text(Info(), "static_txt12"), "321");
}

TEST_F(WarInfo, AHoldingTimeAtTheEndOfItsRangeStaysThereAsTheSecondsPass)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Info(), nullptr);
    // The server's holding time is a full signed 32-bit figure; the panel counts it on.
    ASSERT_NO_FATAL_FAILURE(Battle(1, "守玺人", 250, 500, 2147483647, 60));
    EXPECT_EQ(Text(Info(), "static_txt6"), "1193:02:47");
    Pass(1.1f);
    Pass(1.1f);
    EXPECT_EQ(Panel()->GetHoldTime(), 2147483647);
    EXPECT_EQ(Text(Info(), "static_txt6"), "1193:02:47") << "still held, not nobody";
    EXPECT_EQ(Text(Info(), "static_txt8"), "00:00:58");
}

TEST_F(WarInfo, SealEventsAndTheWarsEnd)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Info(), nullptr);
    // Taken up before any holder is known: ignored.
    ASSERT_NO_FATAL_FAILURE(Server(146102, fixtures::Bytes()));
    EXPECT_FALSE(Panel()->IsHeld());
    ASSERT_NO_FATAL_FAILURE(Battle(1, "守玺人", 250, 250, 5, 60));
    EXPECT_TRUE(Panel()->IsHeld());
    // Home again: nobody, and the seal on its home tile.
    ASSERT_NO_FATAL_FAILURE(Server(146103, fixtures::Bytes()));
    EXPECT_FALSE(Panel()->IsHeld());
    EXPECT_EQ(Text(Info(), "static_txt2"), T(100820008));
    EXPECT_EQ(Text(Info(), "static_txt4"), T(106220004) + "(214, 13)");

    // The war's end zeroes the timers, hides the arrow and opens the ranking, once per event.
    HandledOf(MsgId::kCountryRankOpen);
    ASSERT_NO_FATAL_FAILURE(State(0));
    ASSERT_NO_FATAL_FAILURE(State(2));
    EXPECT_EQ(Panel()->GetTimeLeft(), 0);
    EXPECT_EQ(Panel()->GetHoldTime(), 0);
    EXPECT_EQ(Text(Info(), "static_txt8"), "00:00:00");
    ASSERT_NE(Panel()->GetArrowForm(), nullptr);
    EXPECT_FALSE(Panel()->GetArrowForm()->isVisible());
    EXPECT_EQ(HandledOf(MsgId::kCountryRankOpen).size(), 2u);
    ASSERT_NO_FATAL_FAILURE(State(1));
    EXPECT_TRUE(HandledOf(MsgId::kCountryRankOpen).empty()) << "a running war opens nothing";
}

TEST_F(WarInfo, AHeroOnTheSideLineShowsTheSecondSide)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(1, 30));
    ASSERT_NE(Info(), nullptr);
    Pass(1.1f);
    EXPECT_EQ(Text(Info(), "static_txt9"), T(106220006)) << "tile (1, 30) lies on the line: 0 is not above it";
}

TEST_F(WarInfo, ASealLevelWithTheHeroOffScreenToTheRightPointsAtNinetyDegreesAtMidHeight)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(40, 40));
    Dax::CCountryBattleInfo* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetArrow(), nullptr);
    ASSERT_NE(panel->GetArrowForm(), nullptr);
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const float W2 = frame.width / 2, H2 = frame.height / 2;
    const int hx = 40 * 25 + 12, hy = 40 * 25 + 12;

    // On screen: no arrow.
    ASSERT_NO_FATAL_FAILURE(Seal(static_cast<int16_t>(hx + 10), static_cast<int16_t>(hy + 10)));
    EXPECT_FALSE(panel->GetArrowForm()->isVisible());

    ASSERT_NO_FATAL_FAILURE(Seal(static_cast<int16_t>(hx + W2 + 100), static_cast<int16_t>(hy)));
    Dax::CWidgetForm* form = panel->GetArrowForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FLOAT_EQ(panel->GetArrow()->getRotation(), 90.f);
    const float s = Dax::CWidgetMgr::GetInstance()->getScale();
    EXPECT_FALSE(std::isnan(form->getPositionX()));
    EXPECT_FALSE(std::isnan(form->getPositionY()));
    EXPECT_NEAR(form->getPositionX() * s, 1.7f * W2 - form->getContentSize().width, 0.01f);
    EXPECT_NEAR(form->getPositionY() * s, H2 - form->getContentSize().height / 2, 0.01f) << "mid-height";
    EXPECT_EQ(panel->GetSealX(), static_cast<short>((hx + W2 + 100) / 25));

    // Exactly W2 to the left counts as off screen: 270 degrees.
    ASSERT_NO_FATAL_FAILURE(Seal(static_cast<int16_t>(hx - W2), static_cast<int16_t>(hy + 5)));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FLOAT_EQ(panel->GetArrow()->getRotation(), 270.f);
    // A corner: above and right (the map's y grows downward) gives 45 degrees.
    ASSERT_NO_FATAL_FAILURE(Seal(static_cast<int16_t>(hx + W2 + 50), static_cast<int16_t>(hy - H2 - 50)));
    EXPECT_FLOAT_EQ(panel->GetArrow()->getRotation(), 45.f);
}

TEST_F(WarInfo, TheArrowTakesTheCornersAndFollowsTheLineAboveAndBelow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(40, 40));
    Dax::CCountryBattleInfo* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetArrow(), nullptr);
    Dax::CWidgetForm* form = panel->GetArrowForm();
    ASSERT_NE(form, nullptr);
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const float W2 = frame.width / 2, H2 = frame.height / 2;
    ASSERT_EQ(H2, std::floor(H2)) << "the level-with-the-edge case needs a whole half height";
    const float w = form->getContentSize().width, h = form->getContentSize().height;
    const int hx = 40 * 25 + 12, hy = 40 * 25 + 12;
    const int iW2 = static_cast<int>(W2), iH2 = static_cast<int>(H2);
    // Map pixels (y down); k is the hero-to-seal slope in the panel's y-up points.
    auto k = [&](int px, int py) { return static_cast<float>(hx - px) / static_cast<float>((py - hy)); };
    const struct {
        int px, py;
        float p, q, rotation;
    } cases[] = {
        // above and left, below and right, below and left: fixed corner points
        {hx - iW2 - 50, hy - iH2 - 50, static_cast<float>(0.3 * W2), static_cast<float>(1.7 * H2 - h), 315.f},
        {hx + iW2 + 50, hy + iH2 + 50, static_cast<float>(1.7 * W2 - w), static_cast<float>(0.3 * H2), 135.f},
        {hx - iW2 - 50, hy + iH2 + 50, static_cast<float>(0.3 * W2), static_cast<float>(0.3 * H2), 225.f},
        // below: the bottom edge, x along the line toward the seal
        {hx + 40, hy + iH2 + 60,
         std::max(0.f, static_cast<float>(W2 - (H2 - 0.3 * H2) * k(hx + 40, hy + iH2 + 60) - w / 2)),
         static_cast<float>(0.3 * H2), 180.f},
        // above: the top edge
        {hx - 40, hy - iH2 - 60,
         std::max(0.f, static_cast<float>(W2 + 0.7 * H2 * k(hx - 40, hy - iH2 - 60) - w / 2)),
         static_cast<float>(1.7 * H2 - h), 0.f},
        // exactly H2 above, within W2: no row, so (0, 0) with the rotation before
        {hx + 10, hy - iH2, 0.f, 0.f, 0.f},
    };
    const float s = Dax::CWidgetMgr::GetInstance()->getScale();
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Seal(static_cast<int16_t>(c.px), static_cast<int16_t>(c.py)));
        EXPECT_TRUE(form->isVisible()) << c.px << "," << c.py;
        EXPECT_FLOAT_EQ(panel->GetArrow()->getRotation(), c.rotation) << c.px << "," << c.py;
        EXPECT_NEAR(form->getPositionX() * s, c.p, 0.01f) << c.px << "," << c.py;
        EXPECT_NEAR(form->getPositionY() * s, c.q, 0.01f) << c.px << "," << c.py;
    }
}

} // namespace
