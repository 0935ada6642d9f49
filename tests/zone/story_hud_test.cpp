// The story zone's monster HUD and sweep window in the running client, opened through the
// hub: the picked monster's name, picture and kill progress, the damage of a five-second
// window divided by five (the closing hit not counted), the zone's reference figure, the
// tip a tap opens; the sweep's time left and the fast finish offered for reputation, then
// gold, else the not-enough-gold tip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/zone/ScenarioZoneAutoChallengeUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ScenarioZoneMonsterUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "ZoneTypeKit.h"

namespace {

using namespace zonetype;

const unsigned long long kPlainOne = 501, kBossOne = 502, kStrangerOne = 503;

class StoryHud : public ZoneTypeTest {
protected:
    // On the zone's map with its goals and three monsters in view.
    void InZone()
    {
        ASSERT_NO_FATAL_FAILURE(TransferTo(kStoryMap));
        // The fighting hero picks targets itself; the tests pick them. The entry restarts it a
        // tenth of a second on.
        ASSERT_TRUE(FramesUntil([] { return Hero()->IsOpenAutoFight(); }, 60, kFrameTime)) << "auto-fight starts again";
        Hero()->EnableAutoFight(false, 0);
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kStoryZoneGoals,
                                       fixtures::StoryZoneGoalsMessage({{kMonster, 5}, {kBoss, 1}})));
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kStoryZoneKill, fixtures::StoryZoneKillMessage(kMonster, 2)));
        ASSERT_NO_FATAL_FAILURE(AddMonster(kPlainOne, kMonster));
        ASSERT_NO_FATAL_FAILURE(AddMonster(kBossOne, kBoss));
        ASSERT_NO_FATAL_FAILURE(AddMonster(kStrangerOne, kStranger));
    }
    // The HUD made again for a zone: its damage window starts at 0.
    Dax::CWidgetForm* Reopen(int zoneId)
    {
        EXPECT_NO_FATAL_FAILURE(Client(MsgId::kStoryMonsterHudClose));
        EXPECT_NO_FATAL_FAILURE(Client(MsgId::kStoryMonsterHudOpen, loopback::BE32(static_cast<uint32_t>(zoneId))));
        return Window(kHud);
    }
    void Money(int reputation, int gold)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagReputation, fixtures::ByteWriter().I32(reputation).bytes()));
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagGold, fixtures::ByteWriter().I32(gold).bytes()));
    }
    static void SweepLeft(int seconds, float percent)
    {
        CUpdateTime time;
        time.nRemaining = seconds;
        time.fPercent = percent;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(time);
    }
    // What tapping the finish button posted: the ids 491 and 320 with their payloads.
    std::vector<hudtest::Handled> TapFinish(Dax::CWidgetForm* form)
    {
        TakeHandled();
        Tap(Child<Dax::CButton>(form, "currency_btn_banner4_u1"));
        EXPECT_TRUE(FramesUntil([&] {
            return HandledCount(MsgId::kGoldSpendConfirm) + HandledCount(MsgId::kGoldShortTip) > 0;
        }));
        std::vector<hudtest::Handled> out;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == MsgId::kGoldSpendConfirm || h.id == MsgId::kGoldShortTip)
                out.push_back(h);
        return out;
    }
    static std::string Offer(int cost, bool byReputation)
    {
        Dax::CDataBuff b;
        b.PushInt(4);
        b.PushInt(cost);
        b.PushInt(static_cast<int>(MsgId::kQiYaoFinishAuto));
        b.PushChar(1);
        b.PushBool(byReputation);
        return hudtest::Bytes(b);
    }
};

TEST_F(StoryHud, APickedMonsterShowsItsNamePictureProgressAndTheZonesFigure)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(InZone());
    Dax::CWidgetForm* hud = Window(kHud);
    ASSERT_NE(hud, nullptr) << "the zone's entry opened the HUD through the hub";
    Dax::CStaticImage* picture = Child<Dax::CStaticImage>(hud, "zone_boss_20103");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isVisible());

    Pick(kPlainOne);
    Frames(1);
    EXPECT_EQ(Text(hud, "static_txt_mc"), "山贼");
    EXPECT_EQ(Text(hud, "static_txt_sl"), "2/5");
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->GetStrImage(), "zone_boss_20103.png");
    EXPECT_EQ(Text(hud, "static_txt3"), "t103610052");
    EXPECT_EQ(Text(hud, "static_txt4"), "0");
    EXPECT_EQ(Text(hud, "static_txt5"), "t103610053");
    EXPECT_EQ(Text(hud, "static_txt6"), "460");
    const struct {
        const char* widget;
        const char* text;
    } drawn[] = {{"static_txt_mc", "山贼"}, {"static_txt_sl", "2/5"}, {"static_txt3", "t103610052"},
                 {"static_txt4", "0"},      {"static_txt5", "t103610053"}, {"static_txt6", "460"}};
    for (const auto& d : drawn)
        EXPECT_TRUE(DrawnText(hud, d.widget, d.text)) << d.widget;

    // A later kill shows at the next pick; a monster without a goal keeps the count shown.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kStoryZoneKill, fixtures::StoryZoneKillMessage(kMonster, 3)));
    Pick(kPlainOne);
    EXPECT_EQ(Text(hud, "static_txt_sl"), "3/5");
    Pick(kStrangerOne);
    EXPECT_EQ(Text(hud, "static_txt_mc"), "路人");
    EXPECT_EQ(Text(hud, "static_txt_sl"), "3/5");
    EXPECT_EQ(picture->GetStrImage(), "zone_boss_20105.png");

    // The hero is no monster: nothing changes.
    Pick(hudtest::kHeroId);
    EXPECT_EQ(Text(hud, "static_txt_mc"), "路人");
    EXPECT_EQ(picture->GetStrImage(), "zone_boss_20105.png");

    // Zone 1005 has no figure: the layout's own text stays.
    hud = Reopen(kPlainZone);
    ASSERT_NE(hud, nullptr);
    Pick(kBossOne);
    EXPECT_EQ(Text(hud, "static_txt_mc"), "山贼头目");
    EXPECT_EQ(Text(hud, "static_txt_sl"), "0/1");
    EXPECT_EQ(Text(hud, "static_txt6"), "layout static_txt6");

    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kStoryMonsterHudClose));
    EXPECT_EQ(Window(kHud), nullptr);
    Pick(kPlainOne);  // gone, it hears no more
    Hit(10);
}

TEST_F(StoryHud, TheDamageFigureIsAFiveSecondWindowDividedByFiveWithoutItsClosingHit)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(InZone());
    Dax::CWidgetForm* hud = Reopen(kZone);
    ASSERT_NE(hud, nullptr);
    Pick(kPlainOne);
    // A hit every 2 s from the opening; a figure shows at each hit that finds 5 s gone.
    const struct {
        int damage;
        const char* shown;
    } hits[] = {{100, "0"}, {153, "0"}, {999, "50"}, {40, "50"}, {60, "50"}, {7, "20"}};
    for (const auto& h : hits) {
        Pass(2.0f);
        Hit(h.damage);
        EXPECT_EQ(Text(hud, "static_txt4"), h.shown) << "after the hit of " << h.damage;
    }
    Frames(1);
    EXPECT_TRUE(DrawnText(hud, "static_txt4", "20"));
}

TEST_F(StoryHud, AWindowOfHitsBeyondThirtyTwoBitsStillShowsItsFifth)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(InZone());
    Dax::CWidgetForm* hud = Reopen(kZone);
    ASSERT_NE(hud, nullptr);
    Pick(kPlainOne);
    // The server's damage is a full 32-bit figure; two of the largest fill one window.
    const int most = 2147483647;
    Pass(1.0f);
    Hit(most);
    Pass(1.0f);
    Hit(most);
    Pass(4.0f);
    Hit(1);
    EXPECT_EQ(Text(hud, "static_txt4"), "858993458");
}

TEST_F(StoryHud, ATapOnTheHudOpensTheTipOfThePickedMonstersKind)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(InZone());
    Dax::CWidgetForm* hud = Window(kHud);
    ASSERT_NE(hud, nullptr);
    const struct {
        unsigned long long entity;
        const char* tip;
        const char* other;
    } cases[] = {{kBossOne, "form_zone_main_tips_boss", "form_zone_main_tips_xb"},
                 {kPlainOne, "form_zone_main_tips_xb", "form_zone_main_tips_boss"}};
    for (const auto& c : cases) {
        Pick(c.entity);
        Tap(hud);
        Frames(2);
        EXPECT_NE(Window(c.tip), nullptr) << c.entity;
        EXPECT_EQ(Window(c.other), nullptr) << c.entity;
        if (Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance()) {
            tips->GetJuDaxBossTips().CloseTips();
            tips->GetJuDaxMonsterTips().CloseTips();
        }
        Frames(1);
    }
}

TEST_F(StoryHud, TheSweepWindowShowsTheServersSweepAndOffersTheFastFinish)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Money(1230, 0));
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kZoneAutoChallengeOpen, loopback::BE32(kZone)));
    Dax::CWidgetForm* sweep = Window(kSweep);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(Text(sweep, "static_txt_3"), "t104420002");
    // The server's sweep of 7323 s: a second later 7322 are left.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(7323, kZone)));
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.25f);
        return Text(sweep, "static_txt_3") != "t104420002";
    }));
    EXPECT_EQ(Text(sweep, "static_txt_3"), "t10442000302:02:02");
    Frames(1);
    EXPECT_TRUE(DrawnText(sweep, "static_txt_3", "t10442000302:02:02"));
    Dax::CProgressUI* bar = Child<Dax::CProgressUI>(sweep, "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), static_cast<float>(100.0 / 7323));
    // 123 started minutes, ten times in reputation.
    const std::vector<hudtest::Handled> posted = TapFinish(sweep);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, MsgId::kGoldSpendConfirm);
    EXPECT_EQ(posted[0].payload, Offer(1230, true));
}

TEST_F(StoryHud, TheFastFinishPriceAndItsCurrency)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kZoneAutoChallengeOpen));
    Dax::CWidgetForm* sweep = Window(kSweep);
    ASSERT_NE(sweep, nullptr);
    const struct {
        int left, reputation, gold;
        unsigned int id;
        std::string payload;
    } cases[] = {
        {30, 10, 0, MsgId::kGoldSpendConfirm, Offer(10, true)},
        {60, 10, 0, MsgId::kGoldSpendConfirm, Offer(10, true)},
        {61, 20, 0, MsgId::kGoldSpendConfirm, Offer(20, true)},
        {3600, 600, 0, MsgId::kGoldSpendConfirm, Offer(600, true)},
        {61, 19, 2, MsgId::kGoldSpendConfirm, Offer(2, false)},
        {3600, 599, 60, MsgId::kGoldSpendConfirm, Offer(60, false)},
        {61, 19, 1, MsgId::kGoldShortTip, hudtest::HudTest::IntsPayload({1})},
        {3600, 0, 0, MsgId::kGoldShortTip, hudtest::HudTest::IntsPayload({60})},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Money(c.reputation, c.gold));
        SweepLeft(c.left, 50.f);
        const std::vector<hudtest::Handled> posted = TapFinish(sweep);
        ASSERT_EQ(posted.size(), 1u) << c.left << " s";
        EXPECT_EQ(posted[0].id, c.id) << c.left << " s, reputation " << c.reputation << ", gold " << c.gold;
        EXPECT_EQ(posted[0].payload, c.payload) << c.left << " s, reputation " << c.reputation << ", gold " << c.gold;
        // The confirmation that 491 opened goes again before the next case.
        Post(MsgId::kPresageConsumeClose);
        Frames(2);
    }
}

TEST_F(StoryHud, TheSweepTimeKeepsEveryDigitOfTheHours)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kZoneAutoChallengeOpen, loopback::BE32(kZone)));
    Dax::CWidgetForm* sweep = Window(kSweep);
    ASSERT_NE(sweep, nullptr);
    const struct {
        int left;
        const char* shown;
    } cases[] = {{7322, "t10442000302:02:02"}, {0, "t10442000300:00:00"}, {59, "t10442000300:00:59"},
                 {3600, "t10442000301:00:00"}, {360125, "t104420003100:02:05"}};
    for (const auto& c : cases) {
        SweepLeft(c.left, 10.f);
        EXPECT_EQ(Text(sweep, "static_txt_3"), c.shown) << c.left;
    }
}

} // namespace

namespace {

class StoryHudCut : public StoryHud {
protected:
    void SetUp() override
    {
        StoryHud::SetUp();
        m_omit[uiw::kStoryMonsterHudLayout] = {"static_txt_sl", "zone_boss_20103", "static_txt4"};
    }
};

TEST_F(StoryHudCut, AWidgetTheLayoutLacksIsSkippedAndTheOthersShow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(InZone());
    Dax::CWidgetForm* hud = Window(kHud);
    ASSERT_NE(hud, nullptr);
    Pick(kPlainOne);
    Hit(30);
    Frames(1);
    EXPECT_EQ(Text(hud, "static_txt_mc"), "山贼");
    EXPECT_EQ(Text(hud, "static_txt3"), "t103610052");
    EXPECT_EQ(Text(hud, "static_txt6"), "460");
    EXPECT_EQ(hud->GetChild("static_txt_sl"), nullptr);
}

} // namespace
