// The player head and the experience bar in the client: the health and experience texts
// as the server's messages change them, the VIP images, the battle icons, the routing of
// unlocked functions, and the bar's rise with the row.
#include "HudRowKit.h"

#include <cmath>

#include "Eneity/Role/Role.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"

namespace hudtest {
namespace {

// Drives the head and experience bar inside a running client and reads back their widgets, the
// handled messages and the reported operations. A test first sets the hero's record and the
// unlocked functions, then calls Enter, then Built, since the later steps dereference widgets that
// Built has checked. Input then comes as server messages, posted interface messages, dispatched
// events or taps, and frames must run before queued messages or timed moves show. The record of
// handled messages is shared by the whole test, so it is emptied before a step whose own messages
// are to be compared.
class HudHead : public HudRowTest {
protected:
    // Gives "-" when the head or its text widget is missing, so a comparison fails with a readable
    // value instead of dereferencing null.
    std::string HpText() { return Head() && Head()->GetHpText() ? Head()->GetHpText()->GetText() : "-"; }
    // The head with every widget its layout gives; one missing (a file withheld) fails here.
    void Built()
    {
        // A fatal assertion leaves only this function, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, without which they would run on and
        // use the null widget.
        Dax::CMasterHeadLogic* h = Head();
        ASSERT_NE(h, nullptr);
        ASSERT_NE(h->GetForm(), nullptr);
        ASSERT_NE(h->GetHpText(), nullptr);
        ASSERT_NE(h->GetLevelText(), nullptr);
        ASSERT_NE(h->GetHpBar(), nullptr);
        ASSERT_NE(h->GetVipBadge(), nullptr);
        ASSERT_NE(h->GetVipChatIcon(), nullptr);
        ASSERT_NE(h->GetInBattleIcon(), nullptr);
        ASSERT_NE(h->GetLeaveBattleIcon(), nullptr);
    }
    // The hero's health as the server tells it.
    void ServerHp(int hp, int max)
    {
        // The payload is the 64-bit hero id, then health, then maximum. Waiting for the message to
        // be handled makes the texts current on return, and emptying the record keeps this message
        // out of later checks.
        ServerSends(103109, Bytes64(kHeroId) + I32(hp) + I32(max));
        ASSERT_TRUE(UntilHandled(103109));
        TakeHandled();
    }
    static std::string Bytes64(unsigned long long v)
    {
        Dax::CDataBuff b;
        b.PushUInt64(v);
        return Bytes(b);
    }
};

TEST_F(HudHead, HealthTextTurnsToTenThousandsOncePast9999)
{
    // The held health alone picks the form of both numbers: 9999/10000 stays plain although its
    // maximum has reached 10000, and 5000/12000 does too. From 10000 held, both are shown in ten
    // thousands with one decimal, cut and not rounded: 15999 is 1.5999 and shows as 1.5W, 123456
    // is 12.3456 and shows as 12.3W. A decimal of zero is left off, as in 2W.
    const struct {
        int hp, max;
        const char* text;
        float percent;
    } cases[] = {
        {9999, 10000, "9999/10000", 99.99f},
        {10000, 10000, "1W/1W", 100.f},
        {15999, 20000, "1.5W/2W", 79.995f},
        {5000, 12000, "5000/12000", 41.666668f},
        {123456, 200000, "12.3W/20W", 61.728f},
        {0, 0, "0/0", 0.f},  // a maximum not known yet: an empty bar, not NaN
    };
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    ASSERT_NE(Head(), nullptr);
    EXPECT_EQ(HpText(), "800/1000") << "from the hero's record";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NO_FATAL_FAILURE(ServerHp(c.hp, c.max));
        EXPECT_EQ(HpText(), c.text);
        const float shown = Head()->GetHpBar()->GetPercentage();
        EXPECT_FALSE(std::isnan(shown));
        EXPECT_NEAR(shown, c.percent, 0.01f);
        Frames(1);
        EXPECT_EQ(Glyphs(Head()->GetHpText()), std::string(c.text).size()) << "drawn, a glyph a character";
    }
    // A negative maximum counts as unknown, like zero. Plain division would give about -167
    // percent here.
    EXPECT_EQ(Dax::CMasterHeadLogic::GaugePercent(5, -3), 0.f);
}

TEST_F(HudHead, TheLevelTextFollowsTheLevelAndOtherAttributesLeaveTheTexts)
{
    // Set before Enter so that the hero comes in at level 2. The first check then covers the text
    // built from the record, and the message below covers the update.
    m_level = 2;
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(Head()->GetLevelText()->GetText(), "2");
    ServerSends(103104, HudHead::Bytes64(kHeroId) + I32(3));
    ASSERT_TRUE(UntilHandled(103104));
    EXPECT_EQ(Head()->GetLevelText()->GetText(), "3");
}

TEST_F(HudHead, VipChangesShowTheMatchingImagesOrHideBoth)
{
    // Types 1 and 101 share one badge, as do 3 and 103. A flag of 0 hides both images whatever the
    // type, and a gained type without a badge, such as 0 or 7, hides them too.
    const struct {
        int type;
        int flag;
        bool shown;
        const char* badge;
    } cases[] = {
        {1, 1, true, "currency_vip1.png"},   {101, 1, true, "currency_vip1.png"}, {2, 1, true, "currency_vip2.png"},
        {3, 1, true, "currency_vip3.png"},   {103, 1, true, "currency_vip3.png"}, {101, 0, false, nullptr},
        {2, 0, false, nullptr},              {0, 1, false, nullptr},              {7, 1, false, nullptr},
    };
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_FALSE(Head()->GetVipBadge()->isVisible()) << "a hero without VIP shows neither";
    EXPECT_FALSE(Head()->GetVipChatIcon()->isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.flag ? " gained" : " lost"));
        // Start from the other state, so a case that changes nothing shows.
        Head()->GetVipBadge()->setVisible(!c.shown);
        Head()->GetVipChatIcon()->setVisible(!c.shown);
        CVipChangeEvt change;
        change.nVipType = c.type;
        change.nFlag = c.flag;
        // The event goes straight to the hero's listeners, so the images are checked at once, with
        // no frame in between.
        Hero()->DispatchEvent(change);
        EXPECT_EQ(Head()->GetVipBadge()->isVisible(), c.shown);
        EXPECT_EQ(Head()->GetVipChatIcon()->isVisible(), c.shown);
        if (c.badge) {
            EXPECT_EQ(Head()->GetVipBadge()->GetStrImage(), c.badge);
            // The chat image name is built from the badge name: "currency_vip1.png" loses
            // "currency_" and becomes "currency_icon_chat_vip1.png".
            EXPECT_EQ(Head()->GetVipChatIcon()->GetStrImage(),
                      "currency_icon_chat_" + std::string(c.badge).substr(std::string("currency_").size()));
        }
    }
}

TEST_F(HudHead, EnteringBattleTwiceChangesNothingTheSecondTime)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    Dax::CStaticImage* in = Head()->GetInBattleIcon();
    Dax::CStaticImage* out = Head()->GetLeaveBattleIcon();
    EXPECT_FALSE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    const engine::Vec2 start = Pos(in);
    Post(229);
    Frames(1);
    EXPECT_EQ(Head()->GetBattleState(), 1);
    EXPECT_TRUE(in->isVisible());
    Pass(2.f);
    const engine::Vec2 mid = Pos(in);
    EXPECT_GT(mid.y, start.y) << "rising";
    // Called directly and not posted, because only a direct call shows the return value: 0 for a
    // message the head does not act on.
    EXPECT_EQ(Head()->MessageProc(229, nullptr, 0), 0) << "already in battle";
    Pass(1.f);
    EXPECT_GT(Pos(in).y, mid.y) << "the first rise runs on";
    EXPECT_TRUE(in->isVisible());

    Post(230);
    Frames(1);
    // The state is 1 in battle and 2 after leaving. The two icons swap at once, without waiting
    // for the first icon's rise to end.
    EXPECT_EQ(Head()->GetBattleState(), 2);
    EXPECT_FALSE(in->isVisible());
    EXPECT_TRUE(out->isVisible());
    // The fade lasts 10 s; the frame after it the icon is put back, hidden.
    for (int i = 0; i < 11; ++i)
        Pass(1.f);
    Frames(1);
    EXPECT_FALSE(out->isVisible());
    EXPECT_EQ(Pos(out), At(7, 0));
    // Back in battle: the icon faded and hidden before shows whole again and rises anew.
    EXPECT_LT(in->getOpacity(), 255) << "its first fade was under way when it was hidden";
    Post(229);
    Frames(1);
    EXPECT_TRUE(in->isVisible());
    // A bound and not exactly 255, because a frame has already run since the message. The position
    // check below leaves room for the same reason.
    EXPECT_GT(in->getOpacity(), 200);
    EXPECT_LT(Pos(in).y, Px(2)) << "from its place, not from where the last rise stopped";
    // The collapse pair is not the head's.
    EXPECT_EQ(Head()->MessageProc(293, nullptr, 0), 0);
    EXPECT_EQ(Head()->MessageProc(294, nullptr, 0), 0);
}

TEST_F(HudHead, UnlockedFunctionsGoToTheRowOrTheActivityHub)
{
    // 706 and 923 go out as 309 alone, while 103 goes out as 297 alone. 922 and 924 send 297 and
    // then also 303 and 304, the last with a 16-bit 3 or 4. The order counts, since whole lists
    // are compared.
    const struct {
        int function;
        std::vector<Handled> posts;
    } cases[] = {
        {706, {{309, I32(706)}}},
        {103, {{297, I32(103)}}},
        {922, {{297, I32(922)}, {303, ""}, {304, I16(3)}}},
        {924, {{297, I32(924)}, {303, ""}, {304, I16(4)}}},
        {923, {{309, I32(923)}}},
    };
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        TakeHandled();
        COpenFunEvent open;
        open.nFunId = c.function;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
        Frames(2);
        EXPECT_EQ(TakeOf({297, 303, 304, 309}), c.posts);
    }
}

TEST_F(HudHead, TheRoundButtonTogglesTheRow)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_NO_FATAL_FAILURE(Built());
    Dax::CButton* round = dynamic_cast<Dax::CButton*>(Head()->GetForm()->GetChild("mainUI_btn_yuanxing_u1"));
    ASSERT_TRUE(Tap(round));
    ASSERT_TRUE(UntilHandled(284));
    EXPECT_NE(Row(), nullptr);
    // The tap only posts the row request. The row announces its rise with 284 later, so by the
    // time that is handled the request is already in the record.
    EXPECT_EQ(TakeOf({235}), (std::vector<Handled>{{235, RowAsk(0, false)}}));
    EXPECT_EQ(m_ops.Take().front(), Operation(26, 0));
    ASSERT_TRUE(Tap(round));
    // The row slides away in 0.2 s and then asks for its deletion.
    ASSERT_TRUE(UntilHandled(235));
    Pass(0.25f);
    ASSERT_TRUE(UntilHandled(236));
    Frames(1);
    EXPECT_EQ(Row(), nullptr);
}

TEST_F(HudHead, AHeadWithoutAWidgetHasNoWindowAndNoListener)
{
    m_layouts.without = {"mainUI_level_frame1"};
    // Enter itself must survive the withheld layout: the head object still exists, but without a
    // form, a registered window or a reaction to messages.
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NE(Head(), nullptr);
    EXPECT_EQ(Head()->GetForm(), nullptr);
    EXPECT_EQ(Window("form_main_head"), nullptr);
    EXPECT_EQ(Head()->MessageProc(229, nullptr, 0), 0);
    COpenFunEvent open;
    open.nFunId = 103;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    Frames(2);
    EXPECT_TRUE(TakeOf({297}).empty()) << "the unlock listener was never added";
}

// ---- the experience bar ----

class HudExp : public HudRowTest {
protected:
    // The bar with every widget its layout gives; one missing (a file withheld) fails here.
    void Built()
    {
        Dax::CExperienceArticleUILogic* bar = ExpBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->GetForm(), nullptr);
        ASSERT_NE(bar->GetBar(), nullptr);
        ASSERT_NE(bar->GetNumText(), nullptr);
        ASSERT_NE(bar->GetPercentText(), nullptr);
    }
    // "-" stands for a missing widget and must differ from an empty text, which is a valid result
    // for a level without a row.
    std::string Numbers() { return ExpBar() && ExpBar()->GetNumText() ? ExpBar()->GetNumText()->GetText() : "-"; }
    std::string Percent()
    {
        return ExpBar() && ExpBar()->GetPercentText() ? ExpBar()->GetPercentText()->GetText() : "-";
    }
    void ServerExp(unsigned long long exp)
    {
        Dax::CDataBuff b;
        // Unlike the health and level messages, this one carries no hero id, only the 64-bit
        // amount.
        b.PushUInt64(exp);
        ServerSends(103103, b);
        ASSERT_TRUE(UntilHandled(103103));
        TakeHandled();
    }
};

TEST_F(HudExp, HeldAndNeededWithTheirPercentage)
{
    const struct {
        unsigned long long held;
        const char* numbers;
        const char* percent;
    } cases[] = {
        {0, "0/1000", "(0.00%)"}, {999, "999/1000", "(99.90%)"}, {1000, "1000/1000", "(100.00%)"},
        {123, "123/1000", "(12.30%)"}, {5, "5/1000", "(0.50%)"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    ASSERT_NE(ExpBar()->GetForm(), nullptr);
    EXPECT_EQ(Window("form_main_exp"), ExpBar()->GetForm());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        ASSERT_NO_FATAL_FAILURE(ServerExp(c.held));
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(Percent(), c.percent);
        Frames(1);
        EXPECT_EQ(Glyphs(ExpBar()->GetPercentText()), std::string(c.percent).size()) << "drawn";
    }
}

TEST_F(HudExp, PercentagesAreCutToHundredths)
{
    // 12.345f is stored slightly above 12.345, so rounding would give 12.35 where cutting gives
    // 12.34. NaN and negative values show as zero. The two huge values print the exact number the
    // float holds, which is why their digits differ from a round power of ten.
    const struct {
        float percent;
        const char* text;
    } cases[] = {
        {12.345f, "(12.34%)"}, {12.05f, "(12.05%)"}, {0.f, "(0.00%)"}, {100.f, "(100.00%)"},
        {std::nanf(""), "(0.00%)"}, {-3.f, "(0.00%)"},
        // Past any 64-bit whole part: held experience is 64-bit and a level may need little.
        {1e16f, "(10000000272564224.00%)"}, {1e20f, "(100000002004087734272.00%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Dax::CExperienceArticleUILogic::PercentText(c.percent), c.text);
    }
    EXPECT_EQ(Dax::CExperienceArticleUILogic::ExpPercent(5, 0), 0.f) << "nothing needed: no NaN";
}

TEST_F(HudExp, ALevelThatNeedsNothingShowsAnEmptyBarNotNaN)
{
    // Level 4 has a row whose need is 0, which is a different case from a level with no row at
    // all: the numbers are still shown.
    m_level = 4;
    m_experience = 700;
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(Numbers(), "700/0");
    EXPECT_EQ(Percent(), "(0.00%)");
    EXPECT_EQ(ExpBar()->GetBar()->GetPercentage(), 0.f);
}

TEST_F(HudExp, TheNeededExperienceIsReadAsAnUnsignedValue)
{
    m_level = 5;
    m_experience = 700;
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    // This need is the largest 64-bit value. 700 of it is far below a hundredth of a percent, so
    // the text is cut to 0.00. Read as signed, the need would be -1 and the share -70000 percent.
    EXPECT_EQ(Numbers(), "700/18446744073709551615");
    EXPECT_EQ(Percent(), "(0.00%)");
    // 700 of the largest need: a sliver, never a negative share of a need read as -1.
    EXPECT_GE(ExpBar()->GetBar()->GetPercentage(), 0.f);
    EXPECT_LT(ExpBar()->GetBar()->GetPercentage(), 0.001f);
}

TEST_F(HudExp, ALevelWithoutARowShowsEmptyTexts)
{
    // No row exists for level 9, so the need is unknown and both texts are empty, not "700/0".
    m_level = 9;
    m_experience = 700;
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(Numbers(), "");
    EXPECT_EQ(Percent(), "");
    EXPECT_EQ(ExpBar()->GetBar()->GetPercentage(), 0.f);
}

TEST_F(HudExp, OnlyAnExperienceChangeRedrawsTheBar)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Built());
    // A planted text that any redraw would overwrite, so its survival proves that the level
    // message left the bar alone.
    ExpBar()->GetNumText()->SetText("mark");
    Dax::CDataBuff level;
    level.PushUInt64(kHeroId);
    level.PushInt(2);
    ServerSends(103104, level);
    ASSERT_TRUE(UntilHandled(103104));
    // Makes sure the level did change. Otherwise the mark would survive merely because nothing had
    // happened.
    ASSERT_EQ(Hero()->GetLevel(), 2);
    EXPECT_EQ(Numbers(), "mark") << "attribute 1 leaves the bar";
    ASSERT_NO_FATAL_FAILURE(ServerExp(10));
    // The need is now level 2's 20000, so the redraw looks up the current level and does not keep
    // the need from entry.
    EXPECT_EQ(Numbers(), "10/20000");
}

TEST_F(HudExp, TheBarRisesWithTheRowAndALoweringDuringTheRiseTurnsItBack)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_NO_FATAL_FAILURE(Built());
    Dax::CWidgetForm* bar = ExpBar()->GetForm();
    const engine::Vec2 rest = Pos(bar);
    EXPECT_EQ(rest, At(uiw::kExpX, uiw::kExpY));
    EXPECT_EQ(ExpBar()->GetRaisedPos(), engine::Vec2(rest.x, rest.y + Px(66)));

    // 284 raises the bar and 285 lowers it. Stopping after 0.1 s catches it between its two
    // places, which the lowering below needs.
    Post(284);
    Frames(1);
    Pass(0.1f);
    const engine::Vec2 mid = Pos(bar);
    EXPECT_GT(mid.y, rest.y);
    EXPECT_LT(mid.y, rest.y + Px(66));
    Post(285);
    Frames(1);
    Pass(0.05f);
    EXPECT_LT(Pos(bar).y, mid.y) << "turned back at once";
    Pass(0.25f);
    EXPECT_EQ(Pos(bar), rest);

    // Twice up ends up, once.
    Post(284);
    // Both messages are handled before the move ends. If each added its own 66, the bar would stop
    // at 132 above its rest.
    Post(284);
    Frames(2);
    Pass(0.25f);
    EXPECT_EQ(Pos(bar), ExpBar()->GetRaisedPos());
    // The collapse pair leaves it where it is.
    EXPECT_FALSE(ExpBar()->MessageProc(293, nullptr, 0));
    EXPECT_FALSE(ExpBar()->MessageProc(294, nullptr, 0));
    Pass(0.25f);
    EXPECT_EQ(Pos(bar), ExpBar()->GetRaisedPos());

    // The arrows switch the shortcut bar.
    TakeHandled();
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CButton*>(bar->GetChild("main_l_u1"))));
    Frames(1);
    // One tap must give exactly one 222. The record was emptied first, so nothing earlier is
    // counted.
    EXPECT_EQ(TakeOf({222}).size(), 1u);
}

TEST_F(HudExp, TheRowsRiseLiftsTheBar)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_NO_FATAL_FAILURE(Built());
    const engine::Vec2 rest = Pos(ExpBar()->GetForm());
    // No 284 is posted by hand here: the row announces its own rise and the bar follows that
    // message.
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    Pass(0.25f);
    EXPECT_EQ(Pos(ExpBar()->GetForm()), engine::Vec2(rest.x, rest.y + Px(66)));
    // The same request that builds a row sends a standing one away. The bar must then return
    // exactly to its rest, with no offset left for the next rise.
    Post(235, RowAsk(0, false));
    ASSERT_TRUE(UntilHandled(235));
    Pass(0.25f);
    ASSERT_TRUE(UntilHandled(236));
    Pass(0.25f);
    EXPECT_EQ(Pos(ExpBar()->GetForm()), rest);
}

} // namespace
} // namespace hudtest
