// The banner level-up page with the rename costs, the banner tips and the level-up
// request.

#include <ctime>

#include "GuildPanelsKit.h"
#include "Eneity/Monster.h"

namespace guildtest {
namespace {

class GuildLevelUpTest : public GuildPanelsTest {
protected:
    // stock is given to all four materials alike; a test that needs one of them short changes that
    // field afterwards.
    Dax::UIGuildInfo Guild(int level, long long funds, unsigned int stock)
    {
        Dax::UIGuildInfo g = SampleGuild();
        g.cBannerLevel = static_cast<unsigned char>(level);
        g.llStockGold = funds;
        g.nDragon = g.nWhiteTiger = g.nSuzaku = g.nBasaltic = stock;
        return g;
    }
    Dax::CWidgetForm* Tips() { return Grow().GetTipsForm(); }
    // Being loaded is not enough: the tips count as shown only when they hang in form_qiup,
    // because a failed build can leave them loaded without a parent.
    bool TipsShown()
    {
        Dax::CWidgetForm* holder = W<Dax::CWidgetForm>("form_qiup");
        return holder && Tips() && Tips()->getParent() == holder;
    }
};

TEST_F(GuildLevelUpTest, CoveredCostsAreGreenAndEnableTheLevelUp)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Funds exactly the level-1 cost: only the cost is shown.
    GiveGuild(Guild(1, 1000000, 10));
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    EXPECT_EQ(Text("static_txt27"), "t1017201051t101520007");
    // The text id t101720097 is followed by the cost in short form: 1000000 / 10000 = 100, then
    // t101720118.
    EXPECT_EQ(Text("static_txt30"), "t101720097100t101720118)\n");
    EXPECT_TRUE(Green(W<Dax::CStaticText>("static_txt30")));
    // The labels run upwards while their text ids run downwards, from t101720101 to t101720098, so
    // the two arrays have to stay paired by index.
    const char* const lines[] = {"static_txt40", "static_txt41", "static_txt42", "static_txt43"};
    const char* const texts[] = {"t101720101", "t101720100", "t101720099", "t101720098"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(lines[i]), std::string(texts[i]) + "10)\n") << lines[i];
        EXPECT_TRUE(Green(W<Dax::CStaticText>(lines[i]))) << lines[i];
    }
    // The number between the two ids is the next level, 2, while static_txt27 above shows the
    // present level, 1.
    EXPECT_EQ(Text("static_txt39"), "t1017201042t101520007");
    EXPECT_EQ(Text("static_txt32"), "100%");
    ASSERT_NE(W<Dax::CStaticText>("static_txt32"), nullptr);
    EXPECT_EQ(W<Dax::CStaticText>("static_txt32")->GetAlign(), 8ul);
    EXPECT_TRUE(Enabled("currency_btn215"));
    // The rename costs 500,000 and one of each material.
    EXPECT_EQ(Text("static_txt44"), "t10172009750t101720118)\n");
    EXPECT_EQ(Text("static_txt46"), "t1017201001)\n");
    EXPECT_TRUE(Enabled("currency_btn214"));
    // The name editor carries the banner name.
    ASSERT_NE(W<Dax::CEditbox>("edit_box2"), nullptr);
    EXPECT_EQ(W<Dax::CEditbox>("edit_box2")->GetText(), "龙旗");
}

TEST_F(GuildLevelUpTest, AMissingMaterialIsRedAndDisablesTheLevelUp)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::UIGuildInfo g = Guild(1, 5000000, 10);
    // A single material at 0 is enough to disable both buttons, as the rename needs one of it too.
    // The line then reads stock/cost: t101720100 followed by 0/10.
    g.nWhiteTiger = 0;
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    EXPECT_EQ(Text("static_txt41"), "t1017201000/10)\n");
    EXPECT_TRUE(Red(W<Dax::CStaticText>("static_txt41")));
    EXPECT_TRUE(Green(W<Dax::CStaticText>("static_txt40")));
    EXPECT_FALSE(Enabled("currency_btn215"));
    EXPECT_EQ(Text("static_txt46"), "t1017201000/1)\n");
    EXPECT_FALSE(Enabled("currency_btn214"));
}

TEST_F(GuildLevelUpTest, ShortFundsShowWhatTheGuildHasAgainstTheCost)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(4, 123456789, 100));
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    // Both sides use the short form: 123456789 is cut to 1.2345, and the cost of 200000000 becomes
    // 2.0000.
    EXPECT_EQ(Text("static_txt30"), "t1017200971.2345t101720119/2.0000t101720119)\n");
    EXPECT_TRUE(Red(W<Dax::CStaticText>("static_txt30")));
    EXPECT_EQ(Text("static_txt32"), "70%");
    EXPECT_FALSE(Enabled("currency_btn215"));
}

TEST_F(GuildLevelUpTest, LevelThreeComparesWithLevelFourOnTheTips)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::UIGuildInfo g = Guild(3, 5000000, 100);
    std::tm created = {};
    // std::tm counts years from 1900 and months from 0, so 4 is May.
    created.tm_year = 2014 - 1900;
    created.tm_mon = 4;
    created.tm_mday = 1;
    created.tm_hour = 12;
    // -1 lets mktime work out daylight saving itself. It reads the fields as local time, and noon
    // keeps the date well away from midnight.
    created.tm_isdst = -1;
    g.nCreateTime = static_cast<unsigned int>(std::mktime(&created));
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    EXPECT_EQ(Text("static_txt32"), "80%");
    ASSERT_TRUE(TipsShown());
    EXPECT_EQ(Text("static_txt2", Tips()), "龙旗");
    EXPECT_EQ(Text("static_txt4", Tips()), "帮主");
    EXPECT_EQ(Text("static_txt6", Tips()), "14-5-1") << "created on 1 May 2014";
    // t101720096 separates the present value from the next level's: 3, then 4, each with
    // t101520007 after it. The figures below use the same separator.
    EXPECT_EQ(Text("static_txt8", Tips()), "3t101520007t1017200964t101520007");
    EXPECT_TRUE(Green(W<Dax::CStaticText>("static_txt8", Tips())));
    // Templates 3200 and 3300 hold 3000 and 4000 hit points.
    EXPECT_EQ(Text("static_txt10", Tips()), "3000t1017200964000");
    EXPECT_EQ(Text("static_txt13", Tips()), "80t10172009690");
    EXPECT_EQ(Text("static_txt15", Tips()), "40t10172009645");
    EXPECT_EQ(Text("static_txt17", Tips()), "300t101720096350");
    EXPECT_EQ(Text("static_txt20", Tips()), "14% t10172009616%");
    EXPECT_EQ(Text("static_txt32", Tips()), "15% t10172009617%");
    EXPECT_EQ(Text("static_txt12", Tips()), "t101720044");
}

TEST_F(GuildLevelUpTest, EqualBonusesShowOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(1, 5000000, 100));
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    ASSERT_TRUE(TipsShown());
    // Levels 1 and 2 have the same 15% here, so the separator and second value are left out, while
    // 10% against 12% shows both.
    EXPECT_EQ(Text("static_txt32", Tips()), "15%");
    EXPECT_EQ(Text("static_txt20", Tips()), "10% t10172009612%");
}

TEST_F(GuildLevelUpTest, AtTheTopLevelNothingIsComparedAndTheButtonIsLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(5, 0, 0));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* levelUp = W<Dax::CButton>("currency_btn215");
    ASSERT_NE(levelUp, nullptr);
    // The guild has no funds or materials, so a cost check would disable the button; it is enabled
    // first to make that visible.
    levelUp->SetIsEnable(true);
    Grow().showBangUp();
    EXPECT_EQ(Text("static_txt32"), "t101720103");
    EXPECT_EQ(Text("static_txt39"), "t101720102");
    EXPECT_TRUE(levelUp->GetIsEnable());
    EXPECT_EQ(Text("static_txt30"), "layout static_txt30") << "no level-up costs at the top";
    // The short form of the rename's funds is 0/50: the guild has 0 and needs 50 times 10000.
    EXPECT_EQ(Text("static_txt44"), "t1017200970/50t101720118)\n") << "the rename block is still built";
    ASSERT_TRUE(TipsShown());
    // Looking for the separator in the labels covers figures that are not compared one by one.
    for (engine::Node* child : Tips()->getChildren()) {
        if (Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(child)) {
            EXPECT_EQ(t->GetText().find("t101720096"), std::string::npos) << t->GetName();
        }
    }
    EXPECT_EQ(Text("static_txt8", Tips()), "5t101520007");
    EXPECT_EQ(Text("static_txt10", Tips()), "5000");
}

TEST_F(GuildLevelUpTest, ShortCostListsCountTheirMissingNumbersAsNothing)
{
    // The level-up list holds only the funds and the rename list is empty. The four materials
    // therefore cost 0, and a guild with 5000 in funds and no stock can still pay 100.
    m_levels = {{1, "100", "", 60, 30, 200, 1000, 1500, "3000"}};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(1, 5000, 0));
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    // 100 is not above 10000, so it is shown in full, without the t101720118 of larger amounts.
    EXPECT_EQ(Text("static_txt30"), "t101720097100)\n");
    EXPECT_EQ(Text("static_txt43"), "t1017200980)\n");
    EXPECT_TRUE(Enabled("currency_btn215"));
    EXPECT_EQ(Text("static_txt44"), "t1017200970)\n");
    // Without a level-2 record the tips fall back to the fixed figures.
    ASSERT_TRUE(TipsShown());
    // 60 comes from the level-1 record and 50 is the fixed figure standing in for level 2.
    EXPECT_EQ(Text("static_txt13", Tips()), "60t10172009650");
    EXPECT_EQ(Text("static_txt20", Tips()), "10%");
}

TEST_F(GuildLevelUpTest, ALevelMissingFromTheTableOnlyRefreshesTheNameEditor)
{
    m_levels = {};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(2, 5000000, 100));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(W<Dax::CEditbox>("edit_box2"), nullptr);
    // The editor is overwritten so that the banner name found afterwards must have been set by
    // showBangUp, which does this before it looks for the level record.
    W<Dax::CEditbox>("edit_box2")->SetText("x");
    Grow().showBangUp();
    EXPECT_EQ(W<Dax::CEditbox>("edit_box2")->GetText(), "龙旗");
    EXPECT_EQ(Text("static_txt27"), "layout static_txt27");
    EXPECT_FALSE(TipsShown());
}

TEST_F(GuildLevelUpTest, WithoutTheBannerMonsterTheTipsStayUnattached)
{
    m_withoutBannerMonster = true;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(2, 5000000, 100));
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().showBangUp();
    // The level part of the page is built before the monster is needed, so the rate is shown even
    // though the tips are not.
    EXPECT_EQ(Text("static_txt32"), "90%");
    EXPECT_FALSE(TipsShown());
    EXPECT_NE(Tips(), nullptr) << "loaded, but left out of the page";
    EXPECT_EQ(Grow().GetFlagShuXing(), nullptr);
}

TEST_F(GuildLevelUpTest, LevellingUpWaitsForTheReply)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(Guild(1, 5000000, 100));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* levelUp = W<Dax::CButton>("currency_btn215");
    Grow().OnClickGuildUP(levelUp);
    const std::vector<std::string> sent = Sent(121217, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataBuff want;
    want.PushUInt64(kOwnGuild);
    // The request holds nothing but the guild's 64-bit id; the level to reach is not sent.
    EXPECT_EQ(sent[0], hudtest::Bytes(want));
    // The button stays disabled until GuildUpEvent, which keeps a second press from asking again
    // while the reply is awaited.
    EXPECT_FALSE(levelUp->GetIsEnable());
    Grow().GuildUpEvent();
    EXPECT_TRUE(levelUp->GetIsEnable());
    ASSERT_NE(Grow().GetFlagShuXing(), nullptr);
    // The template follows the level in steps of 100: 3000 for level 1, up to 3200 for level 3.
    // GuildUpEvent leaves the guild's record at level 1 here, so the preview is still 3000.
    EXPECT_EQ(Grow().GetFlagShuXing()->GetTempleteId(), 3000u);
}

}  // namespace
}  // namespace guildtest
