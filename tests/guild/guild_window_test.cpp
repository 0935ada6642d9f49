// The guild window through the hub: the row's guild button opens and closes it, the tab
// captions and the tabs shown follow the hero's guild, the members header shows the member
// limit of the banner configuration, and the automatic-acceptance box follows the office.

#include "GuildKit.h"

#include "Engine/SpriteFrameCache.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ui/ImageFixture.h"

namespace {

using guildtest::GuildTest;

// Adds only a caption reader to GuildTest; the tests share one sequence. A test enters the world,
// sends the hero's guild record if he is to have a guild, then toggles the window. The same toggle
// opens and closes, so a loop that opens the window must toggle again before its next round.
class GuildWindowTest : public GuildTest {
protected:
    // Folds presence, caption and visibility into one string per tab, so a single vector
    // comparison checks all three. A shown tab gives its bare caption, a hidden one gives for
    // example "t101720002 hidden", and an absent widget gives "<missing>" instead of a null
    // dereference.
    std::vector<std::string> TabCaptions()
    {
        std::vector<std::string> out;
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "currency_" + std::to_string(n);
            Dax::CCheckbox* box = W<Dax::CCheckbox>(name.c_str());
            out.push_back(box ? box->GetText() + (box->isVisible() ? "" : " hidden") : "<missing>");
        }
        return out;
    }
};

TEST_F(GuildWindowTest, TheRowsGuildButtonOpensTheMembersPageOfTheHerosGuildAndClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    // The record alone opens nothing; this makes sure the frame found further down comes from the
    // toggle.
    ASSERT_EQ(Frame(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Window("faction_main"), Frame()) << "registered in the widget registry";
    EXPECT_EQ(Frame()->getZOrder(), 600);
    // The window and its members page each ask for the member list with the hero's guild
    // (the page's own limit does not know the window's request).
    const std::vector<loopback::ReceivedFrame> asked = AtServer(121206, 2);
    ASSERT_EQ(asked.size(), 2u);
    // Each payload is compared whole with the first eight bytes of the built one, so a request
    // carrying anything after them fails too.
    for (const loopback::ReceivedFrame& f : asked)
        EXPECT_EQ(f.payload, loopback::GuildPlayerGuildPayload(100, 0).substr(0, 8));
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"t101720005", "t101720003", "t101720002", "t101720001"}));
    EXPECT_EQ(Text("static_txt"), "t101720024");
    EXPECT_EQ(Text("static_txt3"), "t102510116");
    EXPECT_EQ(Text("static_txt2"), "t101720018");
    // The members header: 42 of the level-2 limit 120, and the fight power.
    Dax::CWidgetForm* header = W<Dax::CWidgetForm>("form_chengyuan");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(Text("static_txt4"), "42/120");
    EXPECT_EQ(Text("static_txt7"), "98765");
    EXPECT_TRUE(W<Dax::CCheckbox>("currency_checkbox_grid12")->GetIsSelected());
    // DrawnIn looks at what a frame has drawn, so one has to run after the window was built.
    Frames(1);
    // Drawn: the frame's draw operations include the header's text.
    EXPECT_FALSE(DrawnIn(W<Dax::CStaticText>("static_txt4")).empty());

    // The button again closes it and frees the sheet's frames.
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(Frame(), nullptr);
    // The registry is asked as well as the window object: a frame that was forgotten by the window
    // but still registered would pass the check above and fail here.
    EXPECT_EQ(Window("faction_main"), nullptr);
}

TEST_F(GuildWindowTest, AHeroWithoutAGuildSeesOnlyCreationAndTheGuildList)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Frame(), nullptr);
    // Hidden tabs keep a caption. The second and fourth both read t101720001 here, so only the "
    // hidden" suffix tells the guild list tab from the unused one.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"t101720004", "t101720001", "t101720002 hidden", "t101720001 hidden"}));
    EXPECT_EQ(Text("static_txt2"), "t101720017");
    EXPECT_FALSE(W<Dax::CWidgetForm>("form_chengyuan")->isVisible());
    EXPECT_TRUE(AtServer(121206).empty()) << "no member list without a guild";
    // The hero's own switch: enabled, and its tap sends 121202.
    Dax::CCheckbox* own = W<Dax::CCheckbox>("currency_checkbox_grid11");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->GetIsEnable());
    Tap(own);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(121202, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The expected byte follows the box after the tap, so the test holds whichever state the box
    // started in. The count and character constructor is needed for the zero case: a plain "\x00"
    // literal would make an empty string, not one zero byte.
    EXPECT_EQ(sent[0].payload, std::string(1, own->GetIsSelected() ? '\x01' : '\x00'));
}

// The window is built for a hero without a guild and the record arrives afterwards. The captions
// are compared only after a tab was tapped, because that tap is what has to bring all four up to
// date, not just the tapped one.
TEST_F(GuildWindowTest, JoiningWhileOpenRecaptionsAllTabsOnTheNextTabTap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ASSERT_NE(Frame(), nullptr) << "a record alone does not close the window";
    Tap(W<Dax::CCheckbox>("currency_2"));
    Frames(1);
    EXPECT_EQ(GuildWindow().GetCurrentTabName(), "currency_2");
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"t101720005", "t101720003", "t101720002", "t101720001"}));
}

// The selected tab must not survive a close. The third tab is chosen, the window is closed by its
// own button and opened again, and the members header has to be back.
TEST_F(GuildWindowTest, ReopeningStartsOnTheMembersPage)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    Tap(W<Dax::CCheckbox>("currency_3"));
    Frames(1);
    EXPECT_EQ(GuildWindow().GetCurrentTabName(), "currency_3");
    ASSERT_NE(W<Dax::CWidgetForm>("form_chengyuan"), nullptr);
    // On another tab the header still exists and is only hidden, which is why the pointer is
    // asserted first and the visibility checked separately.
    EXPECT_FALSE(W<Dax::CWidgetForm>("form_chengyuan")->isVisible());
    // The window's close button posts 10016.
    TakeHandled();
    Tap(W<Dax::CButton>("currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(10016));
    EXPECT_EQ(Frame(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Toggle());
    // A freshly opened window reports an empty tab name although the members page is showing. Code
    // that reads the current tab must not expect "currency_1" until that tab has been tapped.
    EXPECT_EQ(GuildWindow().GetCurrentTabName(), "");
    ASSERT_NE(W<Dax::CWidgetForm>("form_chengyuan"), nullptr);
    EXPECT_TRUE(W<Dax::CWidgetForm>("form_chengyuan")->isVisible());
}

TEST_F(GuildWindowTest, TheMemberLimitFallsBackToAHundred)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Level 3's limit is no number; level 4 has none; level 9 is not in the file.
    for (uint8_t level : {3, 4, 9}) {
        SCOPED_TRACE(static_cast<int>(level));
        loopback::GuildRecord g = OwnGuild();
        g.bannerLevel = level;
        ASSERT_NO_FATAL_FAILURE(SendOwn(g));
        ASSERT_NO_FATAL_FAILURE(Toggle());
        EXPECT_EQ(Text("static_txt4"), "42/100");
        // Closes the window so that the next level's toggle opens a new one. Without it the second
        // round would close the window and find no header text to read.
        ASSERT_NO_FATAL_FAILURE(Toggle());
    }
}

// The configured limit is 2^32 + 120. Cut to 32 bits it would read 120, which is also the real
// limit of level 2, so a wrapped value would look quite plausible on screen. The expected
// 2147483647 is 2^31 - 1.
TEST_F(GuildWindowTest, AMemberLimitBeyondAnIntSaturatesInsteadOfWrapping)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    loopback::GuildRecord g = OwnGuild();
    g.bannerLevel = 5;
    ASSERT_NO_FATAL_FAILURE(SendOwn(g));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    // 4294967416 wraps to 120 in 32 bits: the limit is the largest int instead.
    EXPECT_EQ(Text("static_txt4"), "42/2147483647");
}

// Permission and display are separate: office 0 finds the box disabled, 1 and 2 find it enabled,
// and all three must see it selected because the record's autoAccept is 1.
TEST_F(GuildWindowTest, APlainMemberSeesTheGuildsSwitchDisabledButShowingItsSetting)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    for (int office : {0, 1, 2}) {
        SCOPED_TRACE(office);
        loopback::GuildRecord g = OwnGuild(100, office);
        g.autoAccept = 1;
        ASSERT_NO_FATAL_FAILURE(SendOwn(g));
        ASSERT_NO_FATAL_FAILURE(Toggle());
        Dax::CCheckbox* box = W<Dax::CCheckbox>("currency_checkbox_grid11");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetIsEnable(), office != 0);
        EXPECT_TRUE(box->GetIsSelected());
        ASSERT_NO_FATAL_FAILURE(Toggle());
    }
}

// The box a hero without a guild uses for his own setting (121202) serves the guild here and sends
// 121212 instead. The record is checked before the test waits for the server's frame, so the
// window itself has to set it.
TEST_F(GuildWindowTest, TheLeadersSwitchSetsTheRecordAndTellsTheServer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    Dax::CCheckbox* box = W<Dax::CCheckbox>("currency_checkbox_grid11");
    ASSERT_NE(box, nullptr);
    // The default record leaves the box off; without this the tap could switch it off and the
    // expected byte 1 would be wrong.
    ASSERT_FALSE(box->GetIsSelected());
    Tap(box);
    ASSERT_TRUE(box->GetIsSelected());
    EXPECT_TRUE(Guilds().GetGuildInfo()->cAutoGuildAgreeAdd);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(121212, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Nine bytes in all: the eight of the guild, then the new setting as a single byte.
    EXPECT_EQ(sent[0].payload, loopback::GuildPlayerGuildPayload(100, 0).substr(0, 8) + std::string(1, '\x01'));
}

// Covers how a guild's name and a member's chat title are put together. The king's guild and a
// plain one come from the guild list, a third guild only from the short names.
TEST_F(GuildWindowTest, KingPrefixAndChatTitlesComeFromTheTextTable)
{
    Words({102520126, 102520127});
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    loopback::GuildRecord king = guildfeed::Guild(200, "王城派");
    king.kingCity = 1;
    king.leaderId = 11;
    king.viceId = 12;
    ASSERT_NO_FATAL_FAILURE(SendRaw(121103, loopback::GuildListPayload(0, {king, guildfeed::Guild(300, "平民派")})));
    ASSERT_NO_FATAL_FAILURE(SendRaw(121122, loopback::GuildShortNamesPayload(0, {{400, 0, "短"}})));
    // The prefix depends on kingCity: guild 200 has it set and gets t101720063, guild 300 gets
    // t101720066. The name follows the prefix directly, without a space.
    EXPECT_EQ(Guilds().GetBangName(200), "t101720063王城派");
    EXPECT_EQ(Guilds().GetBangName(300), "t101720066平民派");
    // Guild 400 is not in the list, so its short name stands in, with the plain prefix.
    EXPECT_EQ(Guilds().GetBangName(400), "t101720066短");
    // In the king's guild, id 11 matches leaderId and 12 matches viceId, and each has a title of
    // its own; 13 matches neither and gets just the king prefix.
    EXPECT_EQ(Guilds().GetBangMessForChat(200, 11), "t102520126");
    EXPECT_EQ(Guilds().GetBangMessForChat(200, 12), "t102520127");
    EXPECT_EQ(Guilds().GetBangMessForChat(200, 13), "t101720063");
    // Outside the king's guild the title is empty.
    EXPECT_EQ(Guilds().GetBangMessForChat(300, 11), "");
    // Id 0 gets nothing even in the king's guild; it must not fall through to the prefix that an
    // ordinary member such as 13 gets.
    EXPECT_EQ(Guilds().GetBangMessForChat(200, 0), "");
}

class GuildWindowWithoutAutoAcceptBox : public GuildWindowTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the cut is already in place
    // when the layouts are written. Setting it in a test body would be too late.
    GuildWindowWithoutAutoAcceptBox() { m_cuts.without = {"currency_checkbox_grid11"}; }
};

// The caption static_txt2 must be set even when the box beside it is absent from the layout. Both
// texts are checked, t101720017 without a guild and t101720018 in one, since each depends on the
// hero's guild.
TEST_F(GuildWindowWithoutAutoAcceptBox, TheSwitchsCaptionStillShows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Text("static_txt2"), "t101720017") << "without a guild";
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Text("static_txt2"), "t101720018") << "in a guild";
}

class GuildWindowWithoutTabStrip : public GuildWindowTest {
protected:
    GuildWindowWithoutTabStrip() { m_cuts.without = {"lable"}; }
};

// A frame lacking its tab strip is given up entirely: neither the window nor the registry may keep
// a half-built one.
TEST_F(GuildWindowWithoutTabStrip, OpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Window("faction_main"), nullptr);
    // The next tap tries again and still opens nothing.
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(Frame(), nullptr);
}

// Closing always lets the sheet go and tells the tutorial, also when no window stood.
class GuildWindowClosingTest : public GuildWindowWithoutTabStrip {
protected:
    // Adds one extra picture to the faction sheet after the base class has written its assets.
    // Whether that picture is in the frame cache then tells whether the sheet is loaded.
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(GuildWindowWithoutTabStrip::WriteAssets());
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/faction.plist", "faction.pvr",
                                     uiw::FrameStrip({"guild_probe.png"}, 8, 8), 8, 8));
    }
    // Keeps the value of each operator event with id 1006 and ignores the others. A test calls it
    // after entering the world, so nothing raised before that is counted.
    void ListenOperators()
    {
        Dax::CPublicDispatcher::GetInstance()->AddEventHandler(COperatorEvent::EventName, &m_listener, [this](Event& e) {
            if (COperatorEvent* o = dynamic_cast<COperatorEvent*>(&e))
                if (o->nOperateId == 1006) m_closes.push_back(o->nValue);
        });
    }
    // The handler captures this fixture, so it has to leave the bus before the fixture is
    // destroyed. It is removed ahead of the base TearDown, while the bus can still be reached.
    void TearDown() override
    {
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance())
            bus->RemoveEventListener(COperatorEvent::EventName, &m_listener);
        GuildWindowWithoutTabStrip::TearDown();
    }
    static bool ProbeCached() { return engine::SpriteFrameCache::getInstance()->spriteFrameByName("guild_probe.png") != nullptr; }

    CObjectBase m_listener;
    // One entry per reported close, in order of arrival, so a missing or doubled report shows in
    // the vector's length.
    std::vector<int> m_closes;
};

TEST_F(GuildWindowClosingTest, AWindowThatNeverStoodStillReleasesItsSheetAndReportsTheClose)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ListenOperators();
    // The opening adds the sheet before the frame turns out to lack its tab strip.
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_EQ(Frame(), nullptr);
    // Without this the later check that the probe is gone would also pass if the sheet had never
    // been loaded.
    ASSERT_TRUE(ProbeCached());
    EXPECT_TRUE(m_closes.empty()) << "nothing was built";
    TakeHandled();
    Post(10016);
    ASSERT_TRUE(UntilHandled(10016));
    EXPECT_FALSE(ProbeCached()) << "the close drops the sheet";
    EXPECT_EQ(m_closes, std::vector<int>{2});
    // The hero leaving the guild closes the window too, whether it stood or not.
    ASSERT_NO_FATAL_FAILURE(SendRaw(121390, loopback::GuildHeroGonePayload()));
    // Nothing is open at this point, yet a second 2 is expected: reports are made per close
    // request and not merged.
    EXPECT_EQ(m_closes, (std::vector<int>{2, 2}));
}

}  // namespace
