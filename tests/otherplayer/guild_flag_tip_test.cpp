// The guild-flag tip: what it shows of the hero's guild and its banner (with and without
// a banner record), when it does not open, its date text in local time, where the banner
// icons of both panels open it and the touch that closes it.

#include "OtherPlayerKit.h"

#include <cstdlib>
#include <ctime>

#include "Logic/CharacterPanel/RoleUIGuildFalgTips.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Tips/TipsMgr.h"
#include "Utility/Utility.h"

namespace otherplayertest {
namespace {

// The process's time zone for one test.
class Zone {
public:
    explicit Zone(const char* tz)
    {
        // The old value is copied before setenv, because the pointer from getenv may not outlive
        // the change.
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // Puts the old zone back even when an assertion ends the test early. A variable that was not
    // set is removed again, as an empty TZ is not the same as none, and tzset makes the time
    // functions take up the change.
    ~Zone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

// 2014-05-01 00:00 at UTC+8, still 30 April in UTC.
const unsigned int kMayFirst2014 = 1398873600u;

class GuildFlagTip : public OtherPlayerTest {
protected:
    void SetUp() override
    {
        OtherPlayerTest::SetUp();
        // These labels keep their "t" texts, which is how the tests recognise a fixed label, such
        // as t100210111 in static_txt31.
        Words({100210111, 100210112, 100210113, 100210114, 100210115, 100210116, 100210117, 100210118, 100210119,
               101110024, 101110023, 101320009});
        Word(101720125, "%d年%d月%d日");
    }
    // Makes the hero a member of guild 31 with a banner of the given level. The leader's name
    // contains %s on purpose: it has to appear unchanged, which fails if a name is ever used as a
    // format.
    void Guild(int level)
    {
        loopback::GuildRecord guild = guildfeed::Guild(31, "青云门");
        guild.banner = "青云旗";
        guild.leaderName = "%s掌门";
        guild.bannerLevel = static_cast<uint8_t>(level);
        guild.created = static_cast<uint32_t>(kMayFirst2014);
        guildfeed::HeroGuild(*Dax::CGuildManager::GetInstance(), guild);
    }
    Dax::CRoleUIGuildFalgTips& Tip() { return Dax::CTipsMgr::GetInstance()->GetGuildFlagTips(); }
    // Works for the tip as OText does for the panel: a missing window or label gives a marker text
    // and no crash.
    std::string TipText(const char* name)
    {
        Dax::CWidgetForm* window = Tip().GetWindow();
        Dax::CStaticText* text = window ? dynamic_cast<Dax::CStaticText*>(window->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<missing ") + name + ">";
    }
};

TEST_F(GuildFlagTip, TheBannerOfTheHerosGuildWithOrWithoutItsRecord)
{
    // In the TZ notation the sign is reversed, so CST-8 means eight hours ahead of UTC. It has to
    // be in force before the tip opens, as the date is put into local time when the text is made.
    Zone zone("CST-8");
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int level;
        std::string levelText, hp, attack, defence, life, exp, meditation;
    } cases[] = {
        {3, "3级", "3300", "+7", "+8", "+9", "15%", "2%"},
        // Level 0 has no record: the fixed bonuses.
        {0, "0级", "900", "+50", "+20", "+180", "10%", "10%"},
    };
    // Level 3 takes its bonuses from the banner record, where 1550 and 220 show as 15% and 2% with
    // the fraction dropped. The hit points come from the monster template in both cases: 3300 for
    // 3200 and 900 for 2900.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Guild(c.level);
        ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowRoleUIGuildFlagTips(engine::Vec2(120.f, 300.f)));
        ASSERT_TRUE(Tip().IsOpen());
        EXPECT_EQ(Tip().GetWindow()->getPosition(), engine::Vec2(120.f, 300.f));
        EXPECT_EQ(TipText("static_txt2"), "青云旗");
        EXPECT_EQ(TipText("static_txt4"), "%s掌门");
        EXPECT_EQ(TipText("static_txt6"), "14年5月1日");
        EXPECT_EQ(TipText("static_txt8"), c.levelText);
        EXPECT_EQ(TipText("static_txt10"), c.hp);
        EXPECT_EQ(TipText("static_txt13"), c.attack);
        EXPECT_EQ(TipText("static_txt15"), c.defence);
        EXPECT_EQ(TipText("static_txt17"), c.life);
        EXPECT_EQ(TipText("static_txt20"), c.exp);
        EXPECT_EQ(TipText("static_txt32"), c.meditation);
        EXPECT_EQ(TipText("static_txt31"), "t100210111");
        EXPECT_EQ(TipText("static_txt16"), "t101320009");
        // Closing the tip between the cases makes the second one open it anew, so values left from
        // level 3 cannot pass for those of level 0.
        Post(MsgId::kCloseAllTips);
        Frames(2);
        EXPECT_FALSE(Tip().IsOpen());
    }
}

TEST_F(GuildFlagTip, NoGuildOrNoBannerTemplateOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    guildfeed::HeroLeavesGuild(*Dax::CGuildManager::GetInstance());
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->ShowRoleUIGuildFlagTips(engine::Vec2(0.f, 0.f)));
    EXPECT_FALSE(Tip().IsOpen());
    // The call must fail before a window is made, so the form itself is absent and not just
    // hidden.
    EXPECT_EQ(Window(uiw::kGuildFlagTipForm), nullptr);
    // The guild exists this time, so the refusal comes from the missing template alone.
    Guild(5);  // template 3400 does not exist
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->ShowRoleUIGuildFlagTips(engine::Vec2(0.f, 0.f)));
    EXPECT_EQ(Window(uiw::kGuildFlagTipForm), nullptr);
}

// The pair holds the widget left out of the layout and whether the tip still opens without it.
class GuildFlagTipCut : public GuildFlagTip, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(GuildFlagTipCut, AMissingLabelOpensNothingAndAMissingValueIsSkipped)
{
    // Has to come before Enter, since the layout is saved with the cuts set at that time.
    m_tipCuts.without = {GetParam().first};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Guild(3);
    // The return value and the existence of the window must agree: a refused tip leaves no
    // half-built form behind.
    EXPECT_EQ(Dax::CTipsMgr::GetInstance()->ShowRoleUIGuildFlagTips(engine::Vec2(0.f, 0.f)), GetParam().second);
    EXPECT_EQ(Window(uiw::kGuildFlagTipForm) != nullptr, GetParam().second);
}

// The labels static_txt16 and static_txt are required, so the tip does not open without them. The
// values static_txt32 and static_txt2 and the close button are optional.
INSTANTIATE_TEST_SUITE_P(Widgets, GuildFlagTipCut,
                         ::testing::Values(std::make_pair("static_txt16", false), std::make_pair("static_txt", false),
                                           std::make_pair("static_txt32", true), std::make_pair("static_txt2", true),
                                           std::make_pair("currency_btn_close_u21", true)));

TEST_F(GuildFlagTip, TheDateIsTheLocalDayOfTheStamp)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    {
        Zone zone("CST-8");
        // The stamp is 16:00 UTC on 30 April, so eight hours ahead it is already 1 May. The year
        // is shown less 2000.
        EXPECT_EQ(Dax::GetGuildTimeString(kMayFirst2014), "14年5月1日");
    }
    {
        Zone zone("UTC0");
        EXPECT_EQ(Dax::GetGuildTimeString(kMayFirst2014), "14年4月30日");
        // A zero stamp is not treated as a missing date: it is 1 January 1970, and 1970 - 2000
        // gives -30.
        EXPECT_EQ(Dax::GetGuildTimeString(0), "-30年1月1日");
    }
}

TEST_F(GuildFlagTip, BothBannerIconsListenersOpenItBelowThemAndATouchOutsideClosesIt)
{
    // The banner picture must be among the figures before Enter, or the icons would have nothing
    // to show.
    m_figures = {kBanner};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Guild(3);
    fixtures::OtherPlayerRecord record = Player("甲");
    // Guild 8 differs from the hero's guild 31 in id and name, so the name in the tip tells whose
    // guild was used.
    record.guildId = 8;
    record.guildName = "别派";
    ASSERT_NO_FATAL_FAILURE(Show(record));
    Dax::CIcon* flag = OW<Dax::CIcon>("player_print_qizhi");
    ASSERT_NE(flag, nullptr);
    ASSERT_TRUE(flag->isVisible());
    View()->OnFlagIconClicked(flag);
    ASSERT_TRUE(Tip().IsOpen());
    // The other player's banner opens the hero's own guild's tip.
    EXPECT_EQ(TipText("static_txt2"), "青云旗");
    // The expected place is worked out from the icon with the same conversion for both panels,
    // then lowered by 100 pixels in physical units.
    engine::Vec2 below = flag->convertToWorldSpaceAR(flag->getPosition());
    below.y -= PixelToPhysical(100.f);
    EXPECT_EQ(Tip().GetWindow()->getPosition(), below);
    // A touch inside keeps it, one outside every tip closes it.
    const engine::Vec2 inside = Tip().GetWindow()->convertToWorldSpace(engine::Vec2(5.f, 5.f));
    TouchAt(inside);
    Frames(1);
    EXPECT_TRUE(Tip().IsOpen());
    // The touch goes to the side away from the tip: for an inside point beyond x = 480 it lands at
    // 5, otherwise at 955.
    TouchAt(engine::Vec2(inside.x > 480.f ? 5.f : 955.f, 635.f));
    Frames(1);
    EXPECT_FALSE(Tip().IsOpen());

    // The tip was closed by the touch above, so finding it open again later can only come from the
    // icon of the hero's own panel.
    Post(MsgId::kOtherPlayerClose);
    Open();
    ASSERT_NE(Panel(), nullptr);
    Dax::CIcon* own = W<Dax::CIcon>("player_print_qizhi");
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->isVisible());
    Panel()->_OnFlagIconClicked(own);
    EXPECT_TRUE(Tip().IsOpen());
    below = own->convertToWorldSpaceAR(own->getPosition());
    below.y -= PixelToPhysical(100.f);
    EXPECT_EQ(Tip().GetWindow()->getPosition(), below);
}

} // namespace
} // namespace otherplayertest
