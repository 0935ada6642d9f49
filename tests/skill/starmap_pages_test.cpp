// The star maps of the heart-method page: which pages are loaded, paging, the icons of
// past, current and next stars, the marker and the star tip, the map icons' request, the
// effect texts and the star the strengthening rounds raise.

#include "XinFaKit.h"

#include <climits>

#include "Config/LYXinFaDataMgr.h"

using namespace xinfatest;

namespace {

const float kW = uiw::kStarMapPageW;

class StarMaps : public XinFaTest {
protected:
    Dax::CIcon* Icon(int map, const std::string& name) { return In<Dax::CIcon>(MapPage(map), name); }
    // Where the marker stands for a star icon of a loaded map.
    engine::Vec2 MarkerAt(int map, int star)
    {
        Dax::CIcon* icon = Icon(map, "icon" + std::to_string(star));
        EXPECT_NE(icon, nullptr);
        if (!icon)
            return engine::Vec2();
        return engine::Vec2(MapPage(map)->getPositionX() + icon->getPositionX() + 15, icon->getPositionY() + 17);
    }
    float StripX() { return Access::XfStrip(Ui())->getPositionX(); }
    float StripWidth() { return Access::XfStrip(Ui())->getContentSize().width; }
};

TEST_F(StarMaps, AReportOnTheFirstMapDrawsItsLitAndNextStars)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(1, 4);
    EXPECT_EQ(LoadedPages(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(StripWidth(), kW) << "one page: nowhere to page to";
    EXPECT_EQ(Picture(1, "icon"), MapIcon(1, true));
    ASSERT_NE(Icon(1, "icon"), nullptr);
    EXPECT_EQ(Icon(1, "icon")->getKey(), 1);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Picture(1, "icon" + std::to_string(s)), Lit(1)) << "star " << s;
    EXPECT_EQ(Picture(1, "icon5"), "skill_btn_lianzhu1.png");
    EXPECT_EQ(Picture(1, "icon6"), "") << "stars not yet lit keep their layout";
    COneAnimationShow* marker = Access::XfMarker(Ui());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->getPosition(), MarkerAt(1, 5));
    EXPECT_EQ(Action(marker), kMarkerAction);
    EXPECT_FLOAT_EQ(marker->getScale(), 1.5f);
    // The star tip of the next star, with the hero level's figure.
    Dax::CWidgetForm* tip = Access::XfTip(Ui());
    EXPECT_EQ(TextIn(tip, "static_txt1"), "星1_5");
    EXPECT_EQ(TextIn(tip, "static_txt3"), T(101110045));
    EXPECT_EQ(TextIn(tip, "static_txt4"), "4321");
}

TEST_F(StarMaps, AReportOnALaterMapLoadsItAndItsPredecessorOnly)
{
    stars[Key(5, 1)].special = "奇";
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(5, 0);
    EXPECT_EQ(LoadedPages(), (std::vector<int>{4, 5}));
    EXPECT_EQ(LoadedSheets(), (std::vector<int>{4, 5}));
    EXPECT_FLOAT_EQ(StripWidth(), 5 * kW);
    EXPECT_FLOAT_EQ(StripX(), -4 * kW) << "map 5 in view";
    EXPECT_FLOAT_EQ(MapPage(4)->getPositionX(), 3 * kW);
    EXPECT_EQ(Picture(4, "icon"), MapIcon(4, false));
    EXPECT_EQ(Icon(4, "icon")->getKey(), 4);
    for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(Picture(4, "icon" + std::to_string(s)), Lit(4)) << "star " << s;
    EXPECT_EQ(Picture(5, "icon"), MapIcon(5, true));
    EXPECT_EQ(Picture(5, "icon1"), "skill_btn_lianzhu3.png") << "a special next star";
    EXPECT_EQ(Access::XfMarker(Ui())->getPosition(), MarkerAt(5, 1));
}

TEST_F(StarMaps, AStarCountBeyondTheMapLightsItsStarsAndLeavesTheMapIcon)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Map 1 has 15 stars; a report of 16 neither completes it nor leaves a next star.
    Report(1, 16);
    EXPECT_EQ(LoadedPages(), std::vector<int>{1});
    for (int s = 1; s <= 15; ++s)
        EXPECT_EQ(Picture(1, "icon" + std::to_string(s)), Lit(1)) << "star " << s;
    EXPECT_EQ(Picture(1, "icon"), "") << "the map icon keeps its layout";
    EXPECT_FALSE(Access::XfMarker(Ui())->isVisible());
}

TEST_F(StarMaps, PageStepsLoadTheEnteringPageBeforeTheLeavingOneGoes)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(5, 0);
    // Entering index 2 (map 3), leaving index 4 (map 5).
    Access::XfStep(Ui(), 4, 2);
    EXPECT_EQ(LoadedPages(), (std::vector<int>{3, 4}));
    EXPECT_EQ(LoadedSheets(), (std::vector<int>{3, 4}));
    EXPECT_EQ(Picture(3, "icon"), MapIcon(3, false)) << "drawn as a complete map";
    EXPECT_EQ(Picture(3, "icon15"), Lit(3));
    // A page that enters and leaves in one step is gone afterwards: the unloading comes second.
    Access::XfStep(Ui(), 3, 3);
    EXPECT_EQ(LoadedPages(), std::vector<int>{3});
    // A step with only a leaving page unloads nothing.
    Access::XfStep(Ui(), 2, -1);
    EXPECT_EQ(LoadedPages(), std::vector<int>{3});
    EXPECT_EQ(LoadedSheets(), std::vector<int>{3});
    // Indices outside the nine maps change nothing.
    Access::XfStep(Ui(), 2, 9);
    Access::XfStep(Ui(), -1, -1);
    EXPECT_EQ(LoadedPages(), std::vector<int>{3});
}

TEST_F(StarMaps, AnActivationScrollsBackToTheCurrentMapPageByPage)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(5, 0);
    // The player pages back to map 2.
    Access::XfArea(Ui())->SetContainerOffset(engine::Vec2(-1 * kW, 0), false);
    Access::XfStep(Ui(), 3, 1);
    Access::XfStep(Ui(), 4, 0);
    ASSERT_EQ(LoadedPages(), (std::vector<int>{1, 2}));
    Ui()._ActivateXinFa(Access::XfButton(Ui()));
    EXPECT_EQ(Requests(115202, 1).size(), 1u);
    EXPECT_FLOAT_EQ(StripX(), -4 * kW);
    EXPECT_EQ(LoadedPages(), (std::vector<int>{4, 5}));
    EXPECT_LE(LoadedSheets().size(), 3u);
}

TEST_F(StarMaps, TappingAMapIconAsksForItsTip)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(3, 0);
    Dax::CIcon* icon = Icon(2, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getKey(), 2);
    Ui()._StarMapIconClicked(icon);
    EXPECT_EQ(Requests(115204, 1), std::vector<std::string>{Bytes({2})});
    // Only an icon carries a map.
    Ui()._StarMapIconClicked(In<Dax::CStaticImage>(Page(), "currency_icon_zhenqi12"));
    EXPECT_EQ(Requests(115204).size(), 1u);
}

TEST_F(StarMaps, TheStarTipStandsBesideTheStarOnTheSideWithRoom)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int lit;            // the next star is lit + 1
        bool right;         // the tip to the right of the star
    } cases[] = {{0, true}, {4, false}, {5, true}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("next star " + std::to_string(c.lit + 1));
        Report(1, c.lit);
        Dax::CIcon* star = Icon(1, "icon" + std::to_string(c.lit + 1));
        ASSERT_NE(star, nullptr);
        Dax::CWidgetForm* tip = Access::XfTip(Ui());
        EXPECT_EQ(Access::XfLeft(Ui())->isVisible(), c.right);
        EXPECT_EQ(Access::XfRight(Ui())->isVisible(), !c.right);
        const float x = c.right ? star->getPositionX() - 10 : star->getPositionX() - uiw::kStarTipW + 52;
        EXPECT_FLOAT_EQ(tip->getPositionX(), x);
        EXPECT_FLOAT_EQ(tip->getPositionY(), star->getPositionY() - 25);
    }
}

TEST_F(StarMaps, EffectTextsFollowTheFirstRuleThatApplies)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    auto record = [](std::initializer_list<std::pair<const char*, int>> numbers, const std::string& skill = "",
                     const std::string& special = "", const std::string& specialText = "") {
        Dax::SLYXinFaData r;
        r.strText19 = skill;
        r.strText21 = special;
        r.strText22 = specialText;
        for (const auto& n : numbers) {
            const std::string f = n.first;
            int* field = f == "flag" ? &r.nValue18 : f == "number" ? &r.nKept20 : f == "attack" ? &r.nAttack
                       : f == "defence" ? &r.nDefence : f == "dodge" ? &r.nDodge : f == "crit" ? &r.nCrit
                       : f == "life" ? &r.nMaxHP : f == "neili" ? &r.nMaxMP : &r.nMaxSP;
            *field = n.second;
        }
        return r;
    };
    const struct {
        const char* what;
        Dax::SLYXinFaData r;
        std::string text;
    } cases[] = {
        {"a skill star", record({{"flag", 1}, {"number", 3}, {"attack", 9}}, "破军"),
         "破军" + T(101120020) + "3" + T(101120021)},
        {"a skill text without the flag", record({{"attack", 5}}, "破军"), T(101120024) + "5"},
        {"a special star", record({{"defence", 4}}, "", "奇", "回春"), T(101120022) + "回春" + T(101120023)},
        {"a special star without its text", record({{"defence", 12}}, "", "奇"), T(101120025) + "12"},
        {"the first attribute only", record({{"dodge", 2}, {"crit", 8}}), T(101120026) + "2"},
        {"crit", record({{"crit", 8}, {"life", 1}}), T(101120027) + "8"},
        {"life", record({{"life", 30}}), T(101120028) + "30"},
        {"inner force", record({{"neili", 6}}), T(101120029) + "6"},
        {"stamina", record({{"tili", 7}}), T(101120030) + "7"},
        {"nothing", record({}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ui()._GetEffectContent(c.r), c.text) << c.what;
}

TEST_F(StarMaps, TheStrengtheningRoundsPassOverSpecialStarsAndEndAfterTheFifth)
{
    stars[Key(1, 1)].special = "奇";
    stars[Key(3, 5)].special = "奇";
    stars[Key(9, 25)].special = "奇";
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int rounds, map, star;
        int nextMap, nextStar;
    } cases[] = {
        {0, 0, 0, 1, 2},    // map 0 reads 1; 1_1 is special
        {2, 3, 4, 3, 6},    // 3_5 is special
        {2, 1, 15, 2, 1},   // on to the next map
        {2, 9, 24, 1, 2},   // past the last star the next round starts
        {5, 9, 24, -1, -1}, // after the fifth round there is none
        {5, 9, 25, -1, -1},
        {1, 10, 3, -1, -1}, // no such map
        {1, -1, 0, -1, -1},
        // The record's star is the server's 32-bit number: one past the largest is still
        // past the map's end, and no star below 1 has a record.
        {1, 3, INT_MAX, 4, 1},
        {1, 9, INT_MAX, 1, 2},
        {1, 3, INT_MIN, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.rounds) + " after " + Key(c.map, c.star));
        Report(9, 25, c.rounds, c.map, c.star);
        int map = c.map, star = c.star;
        Ui().GetNextStrengthStar(map, star);
        EXPECT_EQ(map, c.nextMap);
        EXPECT_EQ(star, c.nextStar);
    }
}

TEST_F(StarMaps, AfterEveryStarTheMarkerShowsTheStarToStrengthen)
{
    stars[Key(3, 5)].special = "奇";
    stars[Key(3, 6)].skillFlag = 1;
    stars[Key(3, 6)].skillText = "破军";
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(9, 25, 2, 3, 4);
    EXPECT_EQ(LoadedPages(), (std::vector<int>{2, 3, 4}));
    COneAnimationShow* marker = Access::XfMarker(Ui());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->getPosition(), MarkerAt(3, 6));
    Dax::CWidgetForm* tip = Access::XfTip(Ui());
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(TextIn(tip, "static_txt1"), "星3_6");
    EXPECT_EQ(TextIn(tip, "static_txt2"), "破军 +1");
    EXPECT_EQ(TextIn(tip, "static_txt3"), "");
    EXPECT_EQ(TextIn(tip, "static_txt4"), "");
    EXPECT_FALSE(Access::XfButton(Ui())->GetIsEnable());

    // The fifth round done at the last star: nothing left, the marker goes.
    Report(9, 25, 5, 9, 25);
    EXPECT_FALSE(Access::XfMarker(Ui())->isVisible());
}

class AllSpecialStarMaps : public StarMaps {
protected:
    void SetUp() override
    {
        StarMaps::SetUp();
        for (auto& entry : stars)
            entry.second.special = "奇";
    }
};

TEST_F(AllSpecialStarMaps, TheSearchForAStarToStrengthenEndsAfterOnePass)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(9, 25, 1, 4, 7);
    int map = 4, star = 7;
    Ui().GetNextStrengthStar(map, star);
    EXPECT_EQ(map, -1);
    EXPECT_EQ(star, -1);
    EXPECT_FALSE(Access::XfMarker(Ui())->isVisible());
}

} // namespace
