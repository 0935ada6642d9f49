// The development tab's window: the short number form, the name check, the office
// dependent buttons, the notice area, the refresh kinds and the rebuild.

#include "GuildPanelsKit.h"
#include "Logic/Guild/GuildText.h"
#include "SDK/gui/CScrollWidget.h"

namespace guildtest {
namespace {

class GuildGrowTabTest : public GuildPanelsTest {};

TEST_F(GuildGrowTabTest, LargeNumbersShortenToTenThousandsAndHundredMillions)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Up to 10000 the number stands as it is. Above that it is divided by 10000 and cut, not
    // rounded: 99999999 gives 9999. From 100000000 on, four decimals follow, also cut and padded
    // with zeros: 123456789 gives 1.2345 and 100050000 leaves 5, shown as 0005. The last row is
    // the largest 64-bit value.
    const struct {
        unsigned long long n;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {10000, "10000"},
        {10001, "1t101720118"},
        {99999999, "9999t101720118"},
        {100000000, "1.0000t101720119"},
        {100050000, "1.0005t101720119"},
        {123456789, "1.2345t101720119"},
        {18446744073709551615ULL, "184467440737.0955t101720119"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::GetFormatNumber(c.n), c.shown) << c.n;
}

// The check is a plain function of its text, so no fixture or world is needed.
TEST(GuildNameCheck, OnlyBytesAboveLowercaseZPass)
{
    // One byte up to 'z' (0x7A) fails the whole text, so a space, a digit or the final letter of
    // "青龙a" is enough. '{' (0x7B) and 0x7F pass although they are ASCII. Bytes of Chinese
    // characters in UTF-8 are 0x80 or more and have to be compared as unsigned, or they would
    // count as negative. An empty text has no failing byte and passes.
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"青龙会", true}, {"", true},        {"abc", false},     {"A1", false},       {"青 龙", false},
        {"青龙a", false}, {"z", false},      {"{|}~", true},     {"\x7f", true},      {"龙!", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::IsHanZhi(c.text), c.passes) << c.text;
}

TEST_F(GuildGrowTabTest, OfficesDecideTheDiplomacyNoticeAndDisbandButtons)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The office follows from comparing the hero's id with the guild's leader and vice leader; 5
    // and 6 stand for other players.
    const struct {
        const char* who;
        unsigned long long leader, vice;
        bool officer, disband;
    } cases[] = {
        {"leader", hudtest::kHeroId, 5, true, true},
        {"vice leader", 5, hudtest::kHeroId, true, false},
        {"member", 5, 6, false, false},
    };
    for (const auto& c : cases) {
        Dax::UIGuildInfo g = SampleGuild();
        g.llBangZhuid = c.leader;
        g.llViceBangZhuid = c.vice;
        GiveGuild(g);
        ASSERT_NO_FATAL_FAILURE(Open());
        for (const char* name : {"currency_btn411", "currency_btn412", "currency_btn211"})
            EXPECT_EQ(Enabled(name), c.officer) << c.who << " " << name;
        Dax::CButton* disband = W<Dax::CButton>("currency_btn216");
        ASSERT_NE(disband, nullptr);
        // Disbanding is for the leader alone, and the button is both hidden and disabled for
        // others, unlike the officer buttons, which are checked only for being enabled.
        EXPECT_EQ(disband->isVisible(), c.disband) << c.who;
        EXPECT_EQ(disband->GetIsEnable(), c.disband) << c.who;
        // Planting waits for the banner war, whatever the office.
        EXPECT_FALSE(Enabled("currency_btn213")) << c.who;
        EXPECT_EQ(Text("currency_btn213"), "t101720116");
    }
}

TEST_F(GuildGrowTabTest, PlantingNeedsTheBannerWarAndAnOfficer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(SampleGuild());
    const struct {
        bool war;
        int office;
        // Offices 1 and 2 may plant during the war; 0 and 3 may not. Here the member record
        // decides, not the leader ids of the guild.
        bool enabled;
    } cases[] = {{false, 2, false}, {true, 2, true}, {true, 1, true}, {true, 3, false}, {true, 0, false}};
    for (const auto& c : cases) {
        // A non-zero value starts the war and 0 ends it. War and office are both set before Open,
        // where the button's state is worked out.
        SendBannerWar(c.war ? 5 : 0);
        m_member.office = static_cast<unsigned char>(c.office);
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(Enabled("currency_btn213"), c.enabled) << "war " << c.war << ", office " << c.office;
    }
    // Without the hero's member record the button stays disabled.
    SendBannerWar(5);
    Grow().SetMemberInfo(nullptr);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(Enabled("currency_btn213"));
}

TEST_F(GuildGrowTabTest, OpeningAsksForTheBannersAndTwiceLeavesOneWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(SampleGuild());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Each opening sends its own request, although the second replaces the first window.
    EXPECT_EQ(Sent(149201, 2).size(), 2u);
    ASSERT_NE(Page(), nullptr);
    int windows = 0;
    // Only direct children that are forms and bear the window's name count, so a window left
    // behind by the first opening would make it 2.
    for (engine::Node* child : Page()->getChildren())
        if (Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(child))
            windows += f->GetName() == "faction_fazhan" ? 1 : 0;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(Grow().GetParentForm(), Page());
    // Closing takes the window off the page but leaves the page itself standing and empty.
    Grow().closeUI();
    EXPECT_EQ(Grow().GetMainForm(), nullptr);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->getChildren().size(), 0u);
}

TEST_F(GuildGrowTabTest, OnlyTheDevelopmentKindOfTheRefreshRedraws)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::UIGuildInfo g = SampleGuild();
    g.llStockGold = 5000;
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text("static_txt2"), "5000");
    // g is the test's own copy; the new funds reach the window's data only through GiveGuild.
    g.llStockGold = 7000;
    GiveGuild(g);
    // The guild record's refresh may have run; the label is set back to see what each kind does.
    ASSERT_NE(W<Dax::CStaticText>("static_txt2"), nullptr);
    W<Dax::CStaticText>("static_txt2")->SetText("old");
    // The first of the three numbers is the kind, and only 3 redraws this window.
    for (int kind : {0, 1, 2}) {
        const std::string payload = IntsPayload({kind, 0, 0});
        Grow().FlushUI(payload.data(), static_cast<unsigned int>(payload.size()));
        EXPECT_EQ(Text("static_txt2"), "old") << kind;
    }
    // The kind is right but the third number is absent, so the length has to be checked before the
    // kind is acted on.
    const std::string shortOne = IntsPayload({3, 0});
    Grow().FlushUI(shortOne.data(), static_cast<unsigned int>(shortOne.size()));
    EXPECT_EQ(Text("static_txt2"), "old") << "a cut refresh request is dropped";
    const std::string three = IntsPayload({3, 0, 0});
    Grow().FlushUI(three.data(), static_cast<unsigned int>(three.size()));
    EXPECT_EQ(Text("static_txt2"), "7000");
}

TEST_F(GuildGrowTabTest, TheNoticeAreaHoldsTheNoticeOrTheHint)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::UIGuildInfo g = SampleGuild();
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Grow().GetNoticeForm(), nullptr);
    Dax::CScrollWidget* area = W<Dax::CScrollWidget>("edit_box");
    ASSERT_NE(area, nullptr);
    // The notice is a form of its own, set as the container of the scroll area, so its editor is
    // looked up inside that form and not in the window.
    EXPECT_EQ(area->GetContainer(), Grow().GetNoticeForm());
    Dax::CEditbox* editor = W<Dax::CEditbox>("static_txt1", Grow().GetNoticeForm());
    ASSERT_NE(editor, nullptr);
    // Without a bulletin the editor holds the hint's text id; further down a bulletin takes its
    // place.
    EXPECT_EQ(editor->GetText(), "t101720117");
    EXPECT_EQ(editor->GetMaxTextNum(), 120u);
    // The name editor shows the name after the tag.
    ASSERT_NE(W<Dax::CEditbox>("edit_box2"), nullptr);
    EXPECT_EQ(W<Dax::CEditbox>("edit_box2")->GetText(), "青龙会");

    g.strGuildBulletin = "今晚攻城";
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Looked up again: the reopening may have rebuilt the notice area.
    ASSERT_NE(Grow().GetNoticeForm(), nullptr);
    editor = W<Dax::CEditbox>("static_txt1", Grow().GetNoticeForm());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetText(), "今晚攻城");
}

TEST_F(GuildGrowTabTest, AWindowWithoutTheNoticeLayoutStaysUnwired)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(SampleGuild());
    // A result of 0 shows that the file was there and is now gone; a wrong path would otherwise
    // let the test run with the layout still in place.
    ASSERT_EQ(std::remove(Asset("ui/960X640/faction_fazhan_gonggao.ui").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Grow().GetNoticeForm(), nullptr);
    // The buttons after the notice area keep the layout's state and the page is not built.
    EXPECT_EQ(Text("static_txt2"), "layout static_txt2");
    EXPECT_EQ(Text("currency_btn213"), "t102510062") << "the caption, not the planting text";
}

TEST_F(GuildGrowTabTest, WithoutTheLayoutTheTabStaysEmpty)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(SampleGuild());
    ASSERT_EQ(std::remove(Asset("ui/960X640/faction_fazhan.ui").c_str()), 0);
    Grow().OpenUI(Page());
    EXPECT_EQ(Grow().GetMainForm(), nullptr);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->getChildren().size(), 0u);
    // The banner request goes out only once the window has loaded, so a failed load sends nothing.
    EXPECT_TRUE(Sent(149201).empty());
}

TEST_F(GuildGrowTabTest, ClosingKeepsThePageNameAndRebuildsThatPage)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(SampleGuild());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CCheckbox* planting = W<Dax::CCheckbox>("currency_bangqiancha");
    ASSERT_NE(planting, nullptr);
    Grow().OnClickMainTab(planting);
    // The text is t101720111, the number 1 and t101520007 run together; the last 1 before the
    // second id is not part of the first id.
    EXPECT_EQ(Text("static_txt23"), "t1017201111t101520007");
    // A null widget is ignored and leaves the chosen page as it was.
    Grow().OnClickMainTab(nullptr);
    EXPECT_EQ(Grow().GetCurPageName(), "currency_bangqiancha");
    ChooseKind(2);
    EXPECT_EQ(Grow().GetGongType(), 2);
    Grow().closeUI();
    // Closing puts the chosen kind back to 5, while the page name survives.
    EXPECT_EQ(Grow().GetGongType(), 5);
    EXPECT_EQ(Grow().GetCurPageName(), "currency_bangqiancha");
    ASSERT_NO_FATAL_FAILURE(Open());
    // Reopening does not build the remembered page by itself, so the label still has the layout's
    // text until UpdataGuanXIUI builds the page from the kept name.
    EXPECT_EQ(Text("static_txt23"), "layout static_txt23");
    Grow().UpdataGuanXIUI();
    EXPECT_EQ(Text("static_txt23"), "t1017201111t101520007");
}

}  // namespace
}  // namespace guildtest
