// The banner planting page with its leading guilds and banner list, the planting
// request and the disband question.

#include "GuildPanelsKit.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/CMessageBox.h"
#include "ui/GodTreeLayouts.h"

namespace guildtest {
namespace {

// A planted banner: owning guild, its name, level, map and life.
loopback::GuildBanner Banner(unsigned long long guild, const std::string& name, int level, int map, int life)
{
    loopback::GuildBanner b;
    b.guildId = guild;
    b.guildName = name;
    b.level = level;
    b.mapId = map;
    b.lifePercent = life;
    return b;
}

class GuildPlantingTest : public GuildPanelsTest {
protected:
    void WriteAssets() override
    {
        GuildPanelsTest::WriteAssets();
        // The yes/no box's window.
        ASSERT_TRUE(uiw::SaveGodTreeQuestionLayout(m_assets));
    }
    std::vector<mapw::MapEntry> Maps() const override
    {
        // Adds a second map to the kit's, so that a row's map name shows which id was looked up.
        std::vector<mapw::MapEntry> maps = GuildPanelsTest::Maps();
        mapw::MapEntry second;
        second.id = 3002;
        second.name = "洛阳";
        second.grid = mapw::MapGrid(40, 30);
        maps.push_back(second);
        return maps;
    }
    void Ready()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        GiveGuild(SampleGuild());
        ASSERT_NO_FATAL_FAILURE(Open());
    }
    void ShowPlanting()
    {
        // The page is filled from the banners held at this moment, so tests send them before
        // calling this.
        Grow().OnClickMainTab(W<Dax::CWidget>("currency_bangqiancha"));
    }
};

TEST_F(GuildPlantingTest, TheTwoGuildsWithTheMostBannersLeadByNameOnEqualCounts)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Guilds 1 and 2 have three banners each, guild 3 has two and the hero's guild one. B arrives
    // before A, so A in first place can only come from the comparison of names.
    SendBanners({Banner(1, "B", 1, 3001, 90), Banner(1, "B", 1, 3001, 90), Banner(1, "B", 1, 3001, 90),
                 Banner(2, "A", 2, 3002, 80), Banner(2, "A", 2, 3002, 80), Banner(2, "A", 2, 3002, 80),
                 Banner(3, "C", 3, 3001, 70), Banner(3, "C", 3, 3001, 70),
                 Banner(kOwnGuild, "[龙]青龙会", 1, 3002, 100)});
    ShowPlanting();
    EXPECT_EQ(Text("static_txt17"), "t101720107A");
    EXPECT_EQ(Text("static_txt18"), "t101720106B");
    EXPECT_EQ(Text("static_txt23"), "t1017201111t101520007");
    // The figure between the two words is the number of the hero's own banners: 1 here, and 0 in
    // the test with an empty list.
    EXPECT_EQ(Text("static_txt24"), "t1017201101t102520128");
    EXPECT_EQ(Text("static_txt25"), "插旗时间");
    EXPECT_TRUE(Red(W<Dax::CStaticText>("static_txt25")));
    // Rows stack upwards: the first banner is the bottom row.
    const auto& rows = Grow().GetRowForms();
    // There is a row for each banner and not for each guild: 3 + 3 + 2 + 1 = 9. Index 3 is the
    // fourth banner sent, the first one of guild 2.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front()->getPositionY(), 0.f);
    EXPECT_GT(rows.back()->getPositionY(), rows.front()->getPositionY());
    EXPECT_EQ(Text("static_txt", rows[3]), "洛阳");
    EXPECT_EQ(Text("static_txt2", rows[3]), "A");
    EXPECT_EQ(Text("static_txt3", rows[3]), "2");
    EXPECT_EQ(Text("static_txt4", rows[3]), "80%");
    EXPECT_TRUE(White(W<Dax::CStaticText>("static_txt4", rows[3])));
    Dax::CScrollWidget* area = W<Dax::CScrollWidget>("flip_area");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetContainer(), Grow().GetListContainer());
    EXPECT_FLOAT_EQ(Grow().GetFlagListStep(), rows.front()->getContentSize().height);
    // The container is placed from its lower edge, so its position plus its height is the list's
    // top. A list taller than the area needs a negative position for this to hold.
    const float top = Grow().GetListContainer()->getPositionY() + Grow().GetListContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(top, area->getContentSize().height) << "the list's top meets the area's top";
}

TEST_F(GuildPlantingTest, FewGuildsKeepTheStartingTexts)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    SendBanners({Banner(1, "B", 1, 3001, 90)});
    ShowPlanting();
    // A single guild takes the first place, while the second keeps its waiting text. With no
    // banners at all the first place has a waiting text of its own.
    EXPECT_EQ(Text("static_txt17"), "t101720107B");
    EXPECT_EQ(Text("static_txt18"), "t101720108");
    SendBanners({});
    // The page is already open, so the new list shows only after this update.
    Grow().UpdataGuanXIUI();
    EXPECT_EQ(Text("static_txt17"), "t101720109");
    EXPECT_EQ(Text("static_txt18"), "t101720108");
    EXPECT_EQ(Text("static_txt24"), "t1017201100t102520128");
    EXPECT_TRUE(Grow().GetRowForms().empty());
    EXPECT_EQ(Grow().GetFlagListStep(), 0.f);
}

TEST_F(GuildPlantingTest, ABannerWithoutAMapKeepsTheRowsOwnTexts)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Map 0 has no entry. The row is still made, but none of the banner's own data goes in,
    // neither the name A nor the 50 percent.
    SendBanners({Banner(1, "B", 1, 3001, 90), Banner(2, "A", 4, 0, 50)});
    ShowPlanting();
    const auto& rows = Grow().GetRowForms();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text("static_txt2", rows[1]), "layout static_txt2");
    EXPECT_EQ(Text("static_txt4", rows[1]), "layout static_txt4");
    EXPECT_EQ(Grow().GetFlagListStep(), 0.f) << "the last row gave no step";
}

TEST_F(GuildPlantingTest, PlantingAsksForTheNewList)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Grow().OnClickAnChaGuildFlag(nullptr);
    // Waits for two list requests, the tab's opening one and the one after planting. Once the
    // second is there, the planting request sent before it has arrived as well, and the order can
    // be read.
    ASSERT_TRUE(WaitAtServer(149201, 2));
    std::vector<uint32_t> order;
    const std::vector<loopback::ReceivedFrame> all = m_game.frames();
    for (size_t i = m_seen; i < all.size(); ++i)
        if (all[i].messageId == 149202 || all[i].messageId == 149201)
            order.push_back(all[i].messageId);
    // The first 149201 is the tab's opening request.
    EXPECT_EQ(order, (std::vector<uint32_t>{149201, 149202, 149201}));
}

TEST_F(GuildPlantingTest, TheDisbandQuestionAnsweredYesPostsTheDisband)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // The question only asks. It carries the message number 10017, which is posted when the answer
    // is yes.
    Grow().showBangJieShang(W<Dax::CWidget>("currency_btn216"));
    Dax::CMessageBoxYesNo* box = Dax::CMessageBoxYesNo::GetInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetMessage(), "解散[龙]青龙会？");
    EXPECT_EQ(box->GetAnswerMsg(), 10017);
    ASSERT_NE(box->GetWindow(), nullptr);
    Frames(1);
    TakeHandled();
    Tap(box->GetWindow()->GetChild("currency_btn211"));
    Frames(3);
    // Message 21 comes with either answer, so 10017 after it is what marks a yes. The list keeps
    // the order of handling.
    EXPECT_EQ(TakeHandledOf({21, 10017}), (std::vector<unsigned int>{21, 10017}));
}

TEST_F(GuildPlantingTest, DecliningSendsNothingAndLeavesTheButton)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // The question also opens without a widget to name its button.
    Grow().showBangJieShang(nullptr);
    Dax::CMessageBoxYesNo* box = Dax::CMessageBoxYesNo::GetInstance();
    ASSERT_NE(box->GetWindow(), nullptr);
    Frames(1);
    TakeHandled();
    Tap(box->GetWindow()->GetChild("currency_btn212"));
    Frames(3);
    EXPECT_EQ(TakeHandledOf({21, 10017}), (std::vector<unsigned int>{21}));
    // Looks at the server as well as at the posted messages, so a request sent straight from the
    // box would be noticed too.
    EXPECT_TRUE(Sent(121220).empty());
    EXPECT_TRUE(Enabled("currency_btn216"));
}

TEST_F(GuildPlantingTest, AGuildNameWithConversionsShowsAsWrittenInTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::UIGuildInfo g = SampleGuild();
    g.strGuildName = "%s%n%d";
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangJieShang(nullptr);
    // The name is put in as text and never read as a format, so its own %s, %n and %d survive.
    EXPECT_EQ(Dax::CMessageBoxYesNo::GetInstance()->GetMessage(), "解散%s%n%d？");
    // A long name is cut at a whole character within 299 bytes.
    std::string name;
    // 150 characters of three bytes are 450 bytes, well beyond the limit. Since 解散 and 龙 are all
    // three bytes long, whole characters can fill at most 297 of the 299, and a remainder after
    // dividing by 3 would reveal a split one.
    for (int i = 0; i < 150; ++i)
        name += "龙";
    g.strGuildName = name;
    GiveGuild(g);
    // The name is read when the question is shown, so the window need not be opened again after
    // the guild changed.
    Grow().showBangJieShang(nullptr);
    const std::string shown = Dax::CMessageBoxYesNo::GetInstance()->GetMessage();
    EXPECT_LE(shown.size(), 299u);
    EXPECT_EQ(shown.size() % 3, 0u) << "whole three-byte characters only";
    EXPECT_EQ(shown.compare(0, 6, "解散"), 0);
}

}  // namespace
}  // namespace guildtest
