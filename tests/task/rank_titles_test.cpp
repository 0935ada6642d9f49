// The army window's "myrank" page: the row of rank titles, the current and next rank
// with the bar towards it, the bonuses, required level and pet of a shown rank.

#include "RankKit.h"

namespace ranktest {
namespace {

class RankTitles : public RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        // Level L asks for 100 x L points and hero level 10 x L; bonus i is 10 x L + i.
        for (int level = 1; level <= 4; ++level) {
            SLevel l{level, 100 * level, 10 * level, {}};
            for (int i = 0; i < 8; ++i)
                l.bonus[i] = 10 * level + i;
            Level(l);
        }
        for (int level = 0; level <= 5; ++level)
            Word(103520012 + level, "军衔" + std::to_string(level));
        Word(103520030, "当前:%s");
        Word(103520031, "下一:%s");
        Word(103520051, "选中:%s");
        Word(103520032, "%s需%d级(已达)");
        Word(103520033, "%s需%d级(未达)");
        Word(103520042, "%s坐骑");
        const char* bonusNames[8] = {"攻", "暴", "神", "防", "闪", "速", "血", "力"};
        for (int i = 0; i < 8; ++i)
            Word(103520034 + i, bonusNames[i]);
    }
    void Pet(unsigned int key, int rankLevel, const std::string& name, const std::string& scene)
    {
        Dax::CPetTemplateAttribute pet;
        pet.m_strName = name;
        pet.m_nMilitaryLv = rankLevel;
        pet.m_strSceneRes = scene;
        Dax::CPetDataMgr::Inst()->AddTemplate(key, pet);
    }
    void Tab()
    {
        Dax::CCheckbox* tab = W<Dax::CCheckbox>("myrank");
        ASSERT_NE(tab, nullptr);
        Tap(tab);
        Frames(2);
    }
};

TEST_F(RankTitles, TheTabBuildsTheTitleRowAndShowsTheHeldRank)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankInfo(2, 50, 0));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_TRUE(Panel()->GetTitleCells().empty()) << "built only when asked";
    ASSERT_NO_FATAL_FAILURE(Tab());
    CRankTaskUI* panel = Panel();
    EXPECT_EQ(panel->GetPage(), CRankTaskUI::kPageRank);
    ASSERT_NE(panel->GetTabMarker(), nullptr);
    EXPECT_FALSE(panel->GetTabMarker()->isVisible());
    ASSERT_EQ(panel->GetTitleCells().size(), 4u);
    const int cw = static_cast<int>(PixelToPhysical(121));
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Dax::CWidgetForm* cell = panel->GetTitleCells()[i];
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(static_cast<int>(i) * cw));
        Dax::CIcon* icon = Child<Dax::CIcon>(cell, "icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getKey(), static_cast<int>(i) + 1);
        // Levels above the held one are greyed.
        const bool above = static_cast<int>(i) + 1 > 2;
        ASSERT_NE(icon->GetBackImage(), nullptr);
        EXPECT_EQ(icon->GetBackImage()->getFrameName(), above ? "army_icon_bg_g.png" : "army_icon_bg_u.png");
        const char* prefixes[4] = {"army_icon_wuzhang_", "army_icon_shizhang_", "army_icon_tunzhang_",
                                   "army_icon_baijiang_"};
        ASSERT_NE(icon->GetForeImage(), nullptr);
        EXPECT_EQ(icon->GetForeImage()->getFrameName(), std::string(prefixes[i]) + (above ? "g.png" : "u.png"));
    }
    EXPECT_EQ(Text("present_txt"), "当前:军衔2");
    EXPECT_EQ(Text("nextrank_txt"), "下一:军衔3");
    EXPECT_EQ(Text("loading_txt"), "50/300");
    ASSERT_NE(W<Dax::CProgressUI>("army_loading_up1"), nullptr);
    EXPECT_FLOAT_EQ(W<Dax::CProgressUI>("army_loading_up1")->GetPercentage(), 16.f);
    // The held rank's details, the frame on its cell.
    EXPECT_EQ(Text("presentably_txt"), "选中:军衔2");
    ASSERT_NE(panel->GetTitleFrame(), nullptr);
    EXPECT_TRUE(panel->GetTitleFrame()->isVisible());
    EXPECT_FLOAT_EQ(panel->GetTitleFrame()->getPositionX(), PixelToPhysical(121));
    // The daily tab hides the frame again.
    Tap(W<Dax::CCheckbox>("dailyhonor"));
    Frames(2);
    EXPECT_EQ(panel->GetPage(), CRankTaskUI::kPageDaily);
    EXPECT_FALSE(panel->GetTitleFrame()->isVisible());
    EXPECT_TRUE(panel->GetTabMarker()->isVisible());
}

// Level 0 shows level 1; the held level and the ones below are gold, above grey; the
// required level reads "reached" from hero level 10 x Q on.
TEST_F(RankTitles, ShownRankDetailsAndBonusColours)
{
    m_heroLevel = 20;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Tab());
    const engine::Color3B gold(255, 215, 0), grey(192, 192, 192);
    struct Case {
        int heldRank;
        int tapped;  // 0: no widget
        std::string selected, needs;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {0, 0, "选中:军衔1", "军衔1需10级(已达)", grey},
        {2, 0, "选中:军衔2", "军衔2需20级(已达)", gold},
        {2, 3, "选中:军衔3", "军衔3需30级(未达)", grey},
        {3, 3, "选中:军衔3", "军衔3需30级(未达)", gold},
        {3, 1, "选中:军衔1", "军衔1需10级(已达)", gold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heldRank) + " / " + std::to_string(c.tapped));
        ASSERT_NO_FATAL_FAILURE(RankInfo(c.heldRank, 0, 0));
        Frames(1);
        Dax::CIcon* icon = nullptr;
        for (Dax::CWidgetForm* cell : Panel()->GetTitleCells())
            if (Dax::CIcon* i = Child<Dax::CIcon>(cell, "icon"))
                if (i->getKey() == c.tapped)
                    icon = i;
        ASSERT_TRUE(c.tapped == 0 || icon);
        Panel()->OnRankTitleClicked(icon);
        EXPECT_EQ(Text("presentably_txt"), c.selected);
        EXPECT_EQ(Text("nextably_txt"), c.needs);
        const int shown = c.tapped ? c.tapped : std::max(1, c.heldRank);
        const char* names[8] = {"att_txt", "crit_txt", "spirit_txt", "def_txt", "doge_txt", "attspeed_txt",
                                "life_txt", "power_txt"};
        const char* words[8] = {"攻", "暴", "神", "防", "闪", "速", "血", "力"};
        const int columns[8] = {9, 11, 14, 10, 12, 16, 13, 15};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(Text(names[i]), std::string(words[i]) + ": +" + std::to_string(10 * shown + columns[i] - 9));
            ASSERT_NE(W<Dax::CStaticText>(names[i]), nullptr) << names[i];
            EXPECT_TRUE(Same(W<Dax::CStaticText>(names[i])->GetColor(), c.colour)) << names[i];
        }
        EXPECT_EQ(Text("petintro_txt"), "军衔" + std::to_string(shown) + "坐骑");
        ASSERT_NE(Panel()->GetTitleFrame(), nullptr);
        EXPECT_FLOAT_EQ(Panel()->GetTitleFrame()->getPositionX(), (shown - 1) * PixelToPhysical(121));
    }
}

// The bar towards the next rank: points over its need; the last rank "0/0" and full;
// a next rank that needs no points full as well.
TEST_F(RankTitles, TheBarTowardsTheNextRank)
{
    Level({5, 0, 1, {}});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    struct Case {
        int held, exp;
        std::string text;
        float percent;
    };
    const Case cases[] = {
        {0, 0, "0/100", 0.f}, {0, 99, "99/100", 99.f}, {1, 150, "150/200", 75.f},
        {4, 7, "7/0", 100.f}, {5, 7, "0/0", 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NO_FATAL_FAILURE(RankInfo(c.held, c.exp, 0));
        Frames(1);
        EXPECT_EQ(Text("loading_txt"), c.text);
        ASSERT_NE(W<Dax::CProgressUI>("army_loading_up1"), nullptr);
        EXPECT_FLOAT_EQ(W<Dax::CProgressUI>("army_loading_up1")->GetPercentage(), c.percent);
    }
}

// A held rank from the server at the ends of int: the title ids are worked out without
// overflowing (UBSan stops the run otherwise), and there is no next rank.
TEST_F(RankTitles, AHeldRankAtTheEndsOfIntShowsNoNextRank)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    const int held[] = {2147483647, 2147483647 - 103520012, -2147483647 - 1};
    for (int level : held) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(RankInfo(level, 7, 0));
        ASSERT_NO_FATAL_FAILURE(Tab());
        EXPECT_EQ(Text("present_txt").rfind("当前:", 0), 0u);
        EXPECT_EQ(Text("nextrank_txt").rfind("下一:", 0), 0u);
        EXPECT_EQ(Text("loading_txt"), "0/0");
        ASSERT_NE(W<Dax::CProgressUI>("army_loading_up1"), nullptr);
        EXPECT_FLOAT_EQ(W<Dax::CProgressUI>("army_loading_up1")->GetPercentage(), 100.f);
    }
    // Back in range the titles read again.
    ASSERT_NO_FATAL_FAILURE(RankInfo(2, 50, 0));
    ASSERT_NO_FATAL_FAILURE(Tab());
    EXPECT_EQ(Text("present_txt"), "当前:军衔2");
    EXPECT_EQ(Text("nextrank_txt"), "下一:军衔3");
}

// The pet of a rank: the last template of that rank in key order; a scene number
// outside 0 to 15 shows the pictures of 0; none hides both pictures.
TEST_F(RankTitles, ThePetOfTheShownRank)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pet(501, 1, "赤兔", "3");
    Pet(502, 1, "乌骓", "7");
    Pet(503, 2, "的卢", "16");
    Pet(504, 3, "绝影", "-1");
    Pet(505, 4, "", "2");  // a record made by default: no pet
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Tab());
    struct Case {
        int rank;
        int number;  // -1: hidden
    };
    const Case cases[] = {{1, 7}, {2, 0}, {3, 0}, {4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ASSERT_NO_FATAL_FAILURE(RankInfo(c.rank, 0, 0));
        Frames(1);
        Dax::CIcon* icon = W<Dax::CIcon>("icon");
        Dax::CStaticText* name = W<Dax::CStaticText>("petname_txt");
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(name, nullptr);
        if (c.number < 0) {
            EXPECT_FALSE(icon->isVisible());
            EXPECT_FALSE(name->isVisible());
            continue;
        }
        EXPECT_TRUE(icon->isVisible());
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->GetStrImage(), "army_icon_" + std::to_string(c.number) + ".png");
        ASSERT_NE(icon->GetBackImage(), nullptr);
        ASSERT_NE(icon->GetBackImage()->getTexture(), nullptr);
        const std::string key = icon->GetBackImage()->getTexture()->getKey();
        const std::string want = "pet_show/" + std::to_string(c.number) + ".png.bt";
        EXPECT_EQ(key.substr(key.size() - std::min(key.size(), want.size())), want);
    }
}

// Titles are table texts: a title with a conversion of its own is a word, and a
// level text fills only its title and its integer.
TEST_F(RankTitles, TitlesAreWordsNotFormats)
{
    Word(103520013, "%d%n");
    Word(103520032, "%s需%d级%s");
    Word(103520031, "%d下一:%s");
    m_heroLevel = 50;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Tab());
    EXPECT_EQ(Text("nextably_txt"), "%d%n需10级%s");
    EXPECT_EQ(Text("nextrank_txt"), "%d下一:%s");
}

TEST_F(RankTitles, RankEventsRebuildThePage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_TRUE(Panel()->GetTitleCells().empty());
    // "RankUpdate" (117101) builds it without switching the page.
    ASSERT_NO_FATAL_FAILURE(RankInfo(3, 10, 0));
    Frames(1);
    EXPECT_EQ(Panel()->GetTitleCells().size(), 4u);
    EXPECT_EQ(Panel()->GetPage(), CRankTaskUI::kPageDaily);
    ASSERT_NE(Panel()->GetTitleFrame(), nullptr);
    EXPECT_FALSE(Panel()->GetTitleFrame()->isVisible()) << "the frame moves only on the rank page";
    EXPECT_EQ(Text("present_txt"), "当前:军衔3");
    // "RankChanged" (117102) too.
    TakeHandled();
    ServerSends(117102, Ints({200, 190, 44}));
    ASSERT_TRUE(UntilHandled(117102));
    Frames(1);
    EXPECT_EQ(Text("loading_txt"), "200/400");
}

}  // namespace
}  // namespace ranktest
