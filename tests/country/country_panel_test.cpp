// The country panel in the running client: opened through the hub (303) against the loopback
// server, its court page drawn from the world state's 146105, its buttons and its tabs.

#include "CountryPanelKit.h"

#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CIcon.h"
#include "ui/TipsPetLayouts.h"

using namespace countrypaneltest;

namespace {

// Adds nothing to the shared fixture. The tests enter the client, open the panel through the hub
// and then play the server: they send court records, set the war state or change the hero's guild,
// run frames and read the widgets back. What a button allows is settled while the panel is built,
// so a state under test is set before Open(), and a case that needs another state closes the panel
// first. The court page alone is refreshed by a new 146105 while the panel stands.
class CountryPanel : public CountryPanelTest {};

// Name text, picture widget and picture stem of the five posts with pictures of their own.
struct PostSlot {
    uint8_t post;
    const char* text;
    const char* picture;
    // The picture file is this stem plus "_0.png" for a holder with flag 1 or "_1.png" for flag 0.
    const char* stem;
};
// The court test walks this table by index beside its own flags and names, so row i must stay the
// post i + 1.
const PostSlot kSlots[] = {{1, "static_txt_king", "daxwang_01", "daxwang"},
                           {2, "static_txt_liehou", "liehou_01", "liehou"},
                           {3, "static_txt_chengxiang", "chengxiang_01", "chengxiang"},
                           {4, "static_txt_taiwei", "taiwei_01", "taiwei"},
                           {5, "static_txt_yushi", "yushi_01", "yushi"}};

TEST_F(CountryPanel, OpensThroughTheHubWithThePlaceholderTextsAndAsksForTheWarStructure)
{
    // A fatal assertion inside a helper returns from that helper alone. The wrapper stops the test
    // as well, so nothing below runs on a client that failed to start.
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* window = Country();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Sent(MsgId::kGuideQuery, 1).size(), 1u) << "146203 once the court page stands";
    EXPECT_EQ(Text(window, "static_txt_jiemian"), T(106210017));
    EXPECT_EQ(Text(window, "currency_labelframe211"), T(106220007));
    EXPECT_EQ(Text(window, "currency_btn501"), T(105320001));
    EXPECT_EQ(Text(window, "currency_btn412"), T(106210005));
    EXPECT_EQ(Text(window, "currency_btn413"), T(106210004));
    // No 146105 has arrived yet, so these three hold placeholder texts. The court test finds the
    // same widgets filled from the record.
    EXPECT_EQ(Text(window, "static_txt_shijian"), T(106210013));
    EXPECT_EQ(Text(window, "static_txt_shuoming"), T(106210014));
    EXPECT_EQ(Text(window, "static_txt_bangpai"), T(106210015));
    Dax::CStaticText* tab = Child<Dax::CStaticText>(window, "currency_btn501");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetColor(), engine::Color3B(245, 222, 179));
    Dax::CButton* war = Child<Dax::CButton>(window, "currency_btn411");
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->GetColor(), engine::Color3B(255, 153, 18));
    // The sand-field and arena tabs wait for their functions.
    EXPECT_FALSE(Child<Dax::CWidget>(window, "currency_btn502")->isVisible());
    EXPECT_FALSE(Child<Dax::CWidget>(window, "currency_btn503")->isVisible());
    // The texts above are widget state and can be read at once. The two checks below are about
    // what is drawn, so a frame has to run first.
    Frames(1);
    EXPECT_TRUE(Shows(window, "static_txt_jiemian", T(106210017))) << "the title is drawn";
    EXPECT_TRUE(Has(FramesIn(Child<Dax::CWidget>(window, "icon_yuxi")), "currency_baquan_yuxi.png"))
        << "the seal's picture is drawn";
}

TEST_F(CountryPanel, TheCourtShowsTheHoldersAndTheirPicturesByTheirFlags)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Country(), nullptr);
    // The flags alternate over the posts 1 to 5, so neighbouring posts expect different picture
    // endings and a flag applied to the wrong post shows up.
    ASSERT_NO_FATAL_FAILURE(SendCountries({Court({Official(1, "秦王", 1), Official(2, "列侯甲", 0), Official(3, "丞相乙", 1),
                                                  Official(4, "太尉丙", 0), Official(5, "御史丁", 1), Official(101, "王后", 0)})}));
    Dax::CWidgetForm* window = Country();
    EXPECT_EQ(Text(window, "static_txt_shuoming"), "每周六晚八点国战");
    // The record's empty text replaces the placeholder 106210013. An empty value is written here,
    // not skipped.
    EXPECT_EQ(Text(window, "static_txt_shijian"), "");
    EXPECT_EQ(Text(window, "static_txt_bangpai"), "王者帮");
    EXPECT_EQ(Text(window, "static_txt_queen"), "王后");
    // Both arrays repeat the values sent above in post order: index 1 is post 2 with flag 0, which
    // gives "liehou_1.png" below.
    const int flags[] = {1, 0, 1, 0, 1};
    const char* const names[] = {"秦王", "列侯甲", "丞相乙", "太尉丙", "御史丁"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kSlots[i].text);
        EXPECT_EQ(Text(window, kSlots[i].text), names[i]);
        EXPECT_EQ(Picture(window, kSlots[i].picture), std::string(kSlots[i].stem) + (flags[i] == 1 ? "_0.png" : "_1.png"));
    }
    // The panel keeps the name of post 1 apart from the widget, and the seal's tip is expected to
    // carry that name.
    EXPECT_EQ(Panel()->GetKingName(), "秦王");
    Frames(1);
    EXPECT_TRUE(Has(FramesIn(Child<Dax::CWidget>(window, "daxwang_01")), "daxwang_0.png")) << "the king's picture is drawn";
}

// The queen's two pictures follow the king's flag, never her own: the world state hands out
// one record that its next call overwrites.
TEST_F(CountryPanel, TheQueensPicturesFollowTheKingsFlag)
{
    // Each row is a court and what it must show. King's flag 1 gives "wanghou_1.png" with
    // "country_queen.png"; flag 0 or no king at all gives "wanghou_0.png" with
    // "country_daxwang.png". Rows two and three give the queen the opposite flag to the king's, so
    // a picture chosen by her own flag would fail both.
    const struct {
        const char* what;
        std::vector<fixtures::OfficialRecord> court;
        // The word "layout" as the king's picture is a marker of this table and not a file name.
        // It stands for a vacant king's post.
        std::string queenName, kingPicture, queenPicture, queenTitle;
    } cases[] = {
        {"queen vacant, king's flag 1", {Official(1, "秦王", 1)}, T(106210007), "daxwang_0.png", "wanghou_1.png",
         "country_queen.png"},
        {"king's flag 0 with a queen", {Official(1, "秦王", 0), Official(101, "王后", 1)}, "王后", "daxwang_1.png",
         "wanghou_0.png", "country_daxwang.png"},
        {"king's flag 1, queen's 0", {Official(1, "秦王", 1), Official(101, "王后", 0)}, "王后", "daxwang_0.png",
         "wanghou_1.png", "country_queen.png"},
        {"queen without a king", {Official(101, "王后", 1)}, "王后", "layout", "wanghou_0.png", "country_daxwang.png"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is opened before the court is sent, so each row tests the refresh of a
        // standing panel and not only its first drawing.
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(SendCountries({Court(c.court)}));
        Dax::CWidgetForm* window = Country();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(window, "static_txt_queen"), c.queenName);
        // Without a king there is no picture to expect for him, so the row checks that his text
        // says vacant instead.
        if (c.kingPicture != "layout") EXPECT_EQ(Picture(window, "daxwang_01"), c.kingPicture);
        else EXPECT_EQ(Text(window, "static_txt_king"), T(106210007));
        EXPECT_EQ(Picture(window, "wanghou_01"), c.queenPicture);
        EXPECT_EQ(Picture(window, "country_queen1"), c.queenTitle);
        Post(MsgId::kCountryPanelClose);
        Frames(2);
        // The close is a message and takes effect in the frames above. Without this check the next
        // row could read the window of this one.
        ASSERT_EQ(Country(), nullptr);
    }
}

TEST_F(CountryPanel, EveryPostVacantShowsTheVacantTextAndKeepsTheLayoutsPictures)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* window = Country();
    ASSERT_NE(window, nullptr);
    // The pictures are recorded before the empty court arrives and compared afterwards, so the
    // test does not depend on which pictures the layout names.
    std::map<std::string, std::string> before;
    const char* const pictures[] = {"yushi_01", "liehou_01", "daxwang_01", "wanghou_01", "chengxiang_01", "taiwei_01",
                                    "country_queen1"};
    for (const char* p : pictures) before[p] = Picture(window, p);
    // An empty list of officials and an empty guild name. The guild's text falls back to the same
    // vacant text as the posts.
    ASSERT_NO_FATAL_FAILURE(SendCountries({Court({}, "")}));
    for (const char* name : {"static_txt_king", "static_txt_queen", "static_txt_liehou", "static_txt_chengxiang",
                             "static_txt_yushi", "static_txt_taiwei", "static_txt_bangpai"})
        EXPECT_EQ(Text(window, name), T(106210007)) << name;
    for (const char* p : pictures) EXPECT_EQ(Picture(window, p), before[p]) << p;
    // With no holder of post 1 the kept king's name is empty; the vacant text is for display and
    // must not end up in it.
    EXPECT_EQ(Panel()->GetKingName(), "");
}

TEST_F(CountryPanel, TheWarButtonFollowsTheWarStateWhenBuiltAndNoticesATapWithoutAWar)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // No war: disabled from the start.
    SetWarState(0);
    // The war state has to be set before this call, because the button takes its enabled flag and
    // its caption from it while the panel is built.
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* war = Child<Dax::CButton>(Country(), "currency_btn411");
    ASSERT_NE(war, nullptr);
    EXPECT_FALSE(war->GetIsEnable());
    EXPECT_EQ(war->GetText(), T(106220008));
    Post(MsgId::kCountryPanelClose);
    Frames(2);

    // A war when built: enabled; the war ends while open, the button stays as it was and a
    // tap only shows the notice.
    SetWarState(1);
    ASSERT_NO_FATAL_FAILURE(Open());
    // The earlier pointer belonged to the window just closed, so the button has to be looked up
    // again in the new one.
    war = Child<Dax::CButton>(Country(), "currency_btn411");
    ASSERT_NE(war, nullptr);
    EXPECT_TRUE(war->GetIsEnable());
    SetWarState(0);
    Frames(1);
    // The enabled flag is not refreshed while the panel is open, so the tap has to check the war
    // state again by itself.
    EXPECT_TRUE(war->GetIsEnable());
    Tap(war);
    Frames(2);
    // Exactly one notice is expected. The disabled button of the first part was not tapped, so
    // nothing else can have raised one.
    ASSERT_EQ(m_bus->reports.size(), 1u);
    EXPECT_EQ(m_bus->reports[0], std::make_pair(1, T(106220010)));
    EXPECT_NE(Country(), nullptr) << "the panel stays open";
    EXPECT_TRUE(Sent(MsgId::kCountryWarEnter).empty());

    // The war again: the tap enters (mode 1) and the panel closes.
    SetWarState(1);
    // This is the same button as before, not rebuilt after the state changed, which shows that the
    // tap reads the state of the moment.
    Tap(war);
    const std::vector<std::string> sent = Sent(MsgId::kCountryWarEnter, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The payload is one byte holding the mode: 1 to enter here, 2 to leave in the war map test
    // below.
    EXPECT_EQ(sent[0], std::string(1, '\x01'));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelClose));
    Frames(2);
    EXPECT_EQ(Country(), nullptr);
}

// Places the hero on the war map, where the same button leaves the war instead of entering it.
class CountryPanelOnTheWarMap : public CountryPanelTest {
protected:
    void SetUp() override
    {
        CountryPanelTest::SetUp();
        // Set after the base's SetUp(), so the base cannot overwrite it, and before Enter(), which
        // brings the hero into the client.
        m_heroMap = Dax::CCountryInterface::kWarMap;
    }
};

TEST_F(CountryPanelOnTheWarMap, TheWarButtonLeavesWithMode2WhateverTheWarState)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // If the hero stood on another map the button would be the entering one and the checks below
    // would test the wrong case.
    ASSERT_EQ(Hero()->GetMapID(), Dax::CCountryInterface::kWarMap);
    for (unsigned char state : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(state));
        SetWarState(state);
        ASSERT_NO_FATAL_FAILURE(Open());
        Dax::CButton* war = Child<Dax::CButton>(Country(), "currency_btn411");
        ASSERT_NE(war, nullptr);
        // Enabled for state 0 too, which disables the button on other maps: a hero must be able to
        // leave after the war is over.
        EXPECT_TRUE(war->GetIsEnable());
        EXPECT_EQ(war->GetText(), T(106220009));
        // Sent messages add up over the loop. The first pass starts from 0 and waits for 1, the
        // second starts from 1 and waits for 2.
        const size_t before = Sent(MsgId::kCountryWarEnter).size();
        Tap(war);
        const std::vector<std::string> sent = Sent(MsgId::kCountryWarEnter, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), std::string(1, '\x02'));
        // The tap closes the panel by itself. Waiting for the window to go lets the next pass
        // build a new one under its own war state.
        ASSERT_TRUE(FramesUntil([&] { return Country() == nullptr; }));
    }
    // Leaving raises no notice in either state, unlike the tap without a war on other maps.
    EXPECT_TRUE(m_bus->reports.empty());
}

TEST_F(CountryPanel, TheSalaryButtonServesOnlyTheKingGuildAndStaysDisabledAfterItsTap)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Sent before any panel exists: the world state keeps the court and the panel compares the
    // hero's guild with it when it is built. Court() is given no guild here, and the last row
    // relies on its default being kKingGuild.
    ASSERT_NO_FATAL_FAILURE(SendCountries({Court({Official(1, "秦王", 1)})}));
    const struct {
        const char* what;
        // Zero means that no guild is joined. Nothing in the loop leaves a guild again, so this
        // row has to come first.
        unsigned long long guild;
        bool enabled;
    } cases[] = {{"no guild", 0, false}, {"another guild", kKingGuild + 1, false}, {"the king guild", kKingGuild, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.guild) {
            ASSERT_NO_FATAL_FAILURE(JoinGuild(c.guild));
        }
        ASSERT_NO_FATAL_FAILURE(Open());
        Dax::CButton* salary = Child<Dax::CButton>(Country(), "currency_btn413");
        ASSERT_NE(salary, nullptr);
        EXPECT_EQ(salary->GetIsEnable(), c.enabled);
        if (c.enabled) {
            Tap(salary);
            EXPECT_EQ(Sent(MsgId::kCountrySalary, 1).size(), 1u);
            EXPECT_FALSE(salary->GetIsEnable());
            // A new 146105 refreshes the court but not the salary.
            ASSERT_NO_FATAL_FAILURE(SendCountries({Court({Official(1, "秦王", 1)})}));
            // The hero is still in the king guild, so a refresh that worked the button out anew
            // would enable it and allow a second claim.
            EXPECT_FALSE(salary->GetIsEnable());
        }
        Post(MsgId::kCountryPanelClose);
        Frames(2);
    }
}

TEST_F(CountryPanel, TheSalaryButtonFollowsTheHerosOwnGuildIdNotTheGuildRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SendCountries({Court({Official(1, "秦王", 1)})}));
    // The hero's own guild id decides, whatever the guild manager's last 121390 record says: the
    // hero's id is set straight on it here, as the guild feature sets it.
    const struct {
        const char* what;
        bool record;  // a 121390 record of the king guild first
        unsigned long long guild;
        bool enabled;
    } cases[] = {{"the king guild without a guild record", false, kKingGuild, true},
                 {"no guild left after the record", true, 0, false},
                 {"another guild after the record", true, kKingGuild + 1, false}};
    // The first row must run before any 121390 record has arrived, so the order of the rows
    // matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.record) {
            ASSERT_NO_FATAL_FAILURE(JoinGuild(kKingGuild));
        }
        // Set after the record, so that it replaces the id the record brought, and before Open(),
        // where the button is decided. In the second row the record still names the king guild
        // while the hero's id is 0, and the button is disabled.
        Hero()->_SetBanghuiID(c.guild);
        ASSERT_NO_FATAL_FAILURE(Open());
        Dax::CButton* salary = Child<Dax::CButton>(Country(), "currency_btn413");
        ASSERT_NE(salary, nullptr);
        EXPECT_EQ(salary->GetIsEnable(), c.enabled);
        Post(MsgId::kCountryPanelClose);
        Frames(2);
    }
}

TEST_F(CountryPanel, TabsOpenTheRealmMapAndPage3SelectsTheHiddenSandFieldTab)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* window = Country();
    ASSERT_NE(window, nullptr);
    Dax::CTab* tabs = Child<Dax::CTab>(window, "lable");
    ASSERT_NE(tabs, nullptr);
    // The realm object exists as soon as the panel does, but its form comes and goes with the
    // tabs. The pointer therefore stays usable through the whole test while GetForm() changes.
    Dax::CCountryTianxia* realm = Panel()->GetTianxia();
    ASSERT_NE(realm, nullptr);

    Tap(Child<Dax::CButton>(window, "currency_btn501"));
    Frames(1);
    ASSERT_NE(realm->GetForm(), nullptr) << "the realm tab opens the realm map";
    // The map is a form of its own hung into the tab's page, not a separate window.
    EXPECT_EQ(realm->GetForm()->getParent(), Child<Dax::CWidgetForm>(window, "form_tianxia"));

    // A short 304 is dropped: the tab stays.
    Post(MsgId::kCountryPanelPage, std::string(1, '\x03'));
    Frames(2);
    // One byte is too short for a page code. Its value is 3, so a reader that accepted it would
    // have moved to the sand-field tab.
    EXPECT_EQ(tabs->GetSelectedButton(), "currency_btn501");
    EXPECT_GE(ReportLines("304 of 1 bytes dropped"), 1);

    // Page 3 selects the sand-field tab although it is hidden; the realm map stays.
    ASSERT_FALSE(Child<Dax::CWidget>(window, "currency_btn502")->isVisible());
    ASSERT_NO_FATAL_FAILURE(Page(3));
    EXPECT_EQ(tabs->GetSelectedButton(), "currency_btn502");
    // Selecting a page by message does not close the realm map; the court tab does that at the end
    // of this test.
    EXPECT_NE(realm->GetForm(), nullptr);
    // Other codes do nothing.
    ASSERT_NO_FATAL_FAILURE(Page(5));
    EXPECT_EQ(tabs->GetSelectedButton(), "currency_btn502");

    // The court tab closes the realm map.
    Tap(Child<Dax::CButton>(window, "currency_labelframe211"));
    Frames(1);
    EXPECT_EQ(tabs->GetSelectedButton(), "currency_labelframe211");
    // The form is gone, but the realm object that answers here still belongs to the panel.
    EXPECT_EQ(realm->GetForm(), nullptr);
}

// Adds the layout of the seal's tip to the assets, which the other panel tests do without.
class CountryPanelSeal : public CountryPanelTest {
protected:
    void WriteAssets() override
    {
        CountryPanelTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_assets, "country_zhengba_yuxi.ui"));
    }
};

TEST_F(CountryPanelSeal, TheSealsTipNamesTheKingOfTheLastRefresh)
{
    Words({106220100, 106220101, 106220102});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The tip takes the king's name from the panel's last refresh, so the court has to arrive
    // before the tap.
    ASSERT_NO_FATAL_FAILURE(SendCountries({Court({Official(1, "秦王", 1)})}));
    Tap(Child<Dax::CWidget>(Country(), "icon_yuxi"));
    Pass(0.5f);  // a single tap is told from a double one after the gap
    Dax::CWidgetForm* tip = Window("form_yuxi");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Text(tip, "static_txt8"), T(106220101) + "秦王" + T(106220102));
}

TEST_F(CountryPanel, MessagesWithoutAPanelAreDroppedAndAMissingWidgetClosesIt)
{
    // The cut leaves one of the panel's widgets out of its layout. It is set before Enter() so
    // that the client starts with the reduced layout.
    m_cuts.without = {"country_frame_war1"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Page(3));
    Post(MsgId::kCountryPanelRefresh);
    Frames(2);
    // Neither the page message nor the refresh may create a panel; with none standing they have no
    // effect.
    EXPECT_EQ(Panel(), nullptr);
    // Clears what entering has logged, because the comparison below expects the complete list of
    // lines under the tag.
    engine::Log::clearEntries();
    Post(MsgId::kCountryPanelOpen);
    // With a member widget missing, opening ends in the panel's own close message. The test waits
    // for that message, since no window is left standing to wait for.
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelClose));
    Frames(2);
    EXPECT_EQ(Country(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    // The one line goes to the engine's log; the report file stays for what must survive.
    std::vector<std::string> lines;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "CCountryInterface") lines.push_back(e.text);
    EXPECT_EQ(lines, std::vector<std::string>{"国家界面CCountryInterface 有成员指针为NULL"});
    EXPECT_EQ(ReportLines("国家界面CCountryInterface"), 0);
}

} // namespace
