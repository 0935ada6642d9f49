// The heart-method page: building it, the state reports and results, the requirements
// of the next star, the activate button with its display, and the attribute sums.

#include "XinFaKit.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "Eneity/Role/Role.h"
#include "fixtures/HeroSkillRecords.h"
#include "fixtures/SkillBookTables.h"
#include "Logic/Package/BackPackage.h"
#include "LogLines.h"

using namespace xinfatest;

namespace {

class XinFaPage : public XinFaTest {};

TEST_F(XinFaPage, IsBuiltHiddenAsksForTheStateOnceAndShowsOnTheFirstReport)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Requests(115201, 1).size(), 1u);
    EXPECT_FALSE(Page()->isVisible());
    Dax::CStaticText* loading = In<Dax::CStaticText>(m_host, "loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());
    // Captions and amounts.
    EXPECT_EQ(TextOf("static_txtloading"), T(101110047));
    EXPECT_EQ(TextOf("doge_txt"), T(101110018));
    EXPECT_EQ(TextOf("money_txt2"), std::to_string(kHeroMoney));
    EXPECT_EQ(TextOf("zhenqi_txt2"), std::to_string(kHeroZhenQi));
    EXPECT_FALSE(Access::XfBar(Ui())->isVisible());

    // A second selection of the tab builds nothing and asks nothing.
    Ui().LoadXinFaForm();
    EXPECT_EQ(Requests(115201).size(), 1u);

    Report(0, 0);
    EXPECT_TRUE(Page()->isVisible());
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(Access::XfMap(Ui()), 1);
    EXPECT_EQ(Access::XfStars(Ui()), 0);
    EXPECT_EQ(LoadedPages(), std::vector<int>{1});
    EXPECT_EQ(TextIn(Access::XfTip(Ui()), "static_txt1"), "星1_1");
    EXPECT_EQ(TextOf("requiretongbinum_txt"), "1000" + T(101120031));
}

TEST_F(XinFaPage, AMissingWidgetLeavesTheTabEmpty)
{
    const struct {
        const char* file;
        const char* widget;
    } cuts[] = {{"xinfa_form.ui", "skill_btn_jihuo_u1"}, {"xinfa_form.ui", "currency_frame_load1"},
                {"xinfa_form.ui", "tilinum_txt"},        {"xinfa_form.ui", "xinfa_flip_area"},
                {"xinfa_form.ui", "crit_txt"},           {"skill_xinfa_tips.ui", "skill_frame_dx_l1"}};
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const auto& cut : cuts) {
        SCOPED_TRACE(std::string(cut.file) + " without " + cut.widget);
        const std::string path = Asset(std::string("ui/960X640/") + cut.file);
        ASSERT_TRUE(std::string(cut.file) == "xinfa_form.ui" ? uiw::WriteXinFaPageLayout(path, {cut.widget})
                                                             : uiw::WriteXinFaTipsLayout(path, {cut.widget}));
        Dax::CSkillUI ui;
        Dax::CWidgetForm* parent = In<Dax::CWidgetForm>(m_host, "xinfa_form");
        const size_t before = parent->getChildrenCount();
        // The loggers closed, the page's log starts empty.
        testsupport::CountLogLines(m_root, "CSkillUI.log", "");
        std::remove(Asset("LogFiles/CSkillUI.log").c_str());
        Access::XfHost(ui, parent, nullptr);
        ui.LoadXinFaForm();
        EXPECT_EQ(Access::XfPage(ui), nullptr);
        EXPECT_EQ(Access::XfStrip(ui), nullptr);
        EXPECT_EQ(Access::XfMarker(ui), nullptr);
        EXPECT_EQ(parent->getChildrenCount(), before);
        // One line, and it names what is missing.
        EXPECT_EQ(testsupport::CountLogLines(m_root, "CSkillUI.log", ""), 1);
        EXPECT_EQ(testsupport::CountLogLines(m_root, "CSkillUI.log", cut.widget), 1);
        ASSERT_TRUE(uiw::WriteXinFaAssets(m_assets));
    }
}

// Reports in the order a hero makes them: the current map, the pages around it, the
// next star and the button.
TEST_F(XinFaPage, StateReportsSetTheCurrentMapAndTheNextStar)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int map, lit;
        int current, currentLit;
        std::vector<int> pages;
        const char* tipName;  // "" when the tip is hidden
        bool enabled;
    } cases[] = {
        {0, 0, 1, 0, {1}, "星1_1", true},
        {1, 4, 1, 4, {1}, "星1_5", true},
        // a complete map appends the next one
        {3, 15, 4, 0, {2, 3, 4}, "星4_1", true},
        {5, 0, 5, 0, {4, 5}, "星5_1", true},
        // every star lit: no map 10, nothing left to light; the strip goes to the star the
        // strengthening rounds start from (map 1 star 1)
        {9, 25, 10, 0, {1, 2}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("report " + Key(c.map, c.lit));
        Report(c.map, c.lit);
        EXPECT_EQ(Access::XfMap(Ui()), c.current);
        EXPECT_EQ(Access::XfStars(Ui()), c.currentLit);
        EXPECT_EQ(LoadedPages(), c.pages);
        // Only the pages around the view keep their sheets.
        EXPECT_LE(LoadedSheets().size(), 3u);
        EXPECT_EQ(LoadedSheets(), c.pages);
        Dax::CWidgetForm* tip = Access::XfTip(Ui());
        if (*c.tipName) {
            EXPECT_TRUE(tip->isVisible());
            EXPECT_EQ(TextIn(tip, "static_txt1"), c.tipName);
        } else {
            EXPECT_FALSE(tip->isVisible());
        }
        EXPECT_EQ(Access::XfButton(Ui())->GetIsEnable(), c.enabled);
    }
    // With no star left the button sends nothing even when tapped.
    Ui()._ActivateXinFa(Access::XfButton(Ui()));
    EXPECT_TRUE(Requests(115202).empty());
}

TEST_F(XinFaPage, RequirementsOfTheNextStarAgainstTheHero)
{
    stars[Key(2, 3)].zhenQi = 1001;
    stars[Key(2, 3)].money = 7000;
    stars[Key(2, 3)].level = 35;
    stars[Key(2, 3)].chance = "三成";
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(2, 2);
    Dax::CRole* hero = Hero();
    const std::string met = T(101120031), unmet = T(101120032);
    const std::string green = "0,255,0", red = "255,0,0";
    const struct {
        const char* what;
        bool buff;
        int zhenQi, money, level;
        std::string zhenQiText, moneyText, levelText;
        bool canActivate;
    } cases[] = {
        // (the hero's level only rises: the short case comes first)
        {"one short of each", false, 1000, 6999, 34, "1001" + unmet, "7000" + unmet, "35" + unmet, false},
        {"all met, copper equal to the need", false, 1001, 7000, 35, "1001" + met, "7000" + met, "35" + met, true},
        // the buff asks 80 %: 800.8, shown truncated, 801 meets it and 800 does not
        {"buff, 801", true, 801, 7000, 35, "800" + met, "7000" + met, "35" + met, true},
        {"buff, 800", true, 800, 7000, 35, "800" + unmet, "7000" + met, "35" + met, false},
    };
    uint64_t buff = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.buff && !buff) {
            Dax::SBuffInfo info;
            info.llInstanceId = buff = 88001;
            info.nBuffId = 1404;
            info.dTime = 600;
            hero->AddBuff(info);
        }
        hero->_AddZhenQi(c.zhenQi - hero->GetZhenQi());
        Money(c.money);
        hero->_AddLevel(c.level - hero->GetLevel());
        ASSERT_EQ(hero->GetLevel(), c.level);
        Ui()._UpdateNeedText(2, 3);
        EXPECT_EQ(TextOf("requirezhenqinum_txt"), c.zhenQiText);
        EXPECT_EQ(TextOf("requiretongbinum_txt"), c.moneyText);
        EXPECT_EQ(TextOf("requirelevelnum_txt"), c.levelText);
        EXPECT_EQ(ColourOf("requirezhenqinum_txt"), c.zhenQiText.find(met) != std::string::npos ? green : red);
        EXPECT_EQ(ColourOf("requiretongbinum_txt"), c.moneyText.find(met) != std::string::npos ? green : red);
        EXPECT_EQ(TextOf("requireprobabilitynum_txt"), "三成");
        EXPECT_EQ(ColourOf("requireprobabilitynum_txt"), "255,255,0");
        EXPECT_EQ(Access::XfCanActivate(Ui()), c.canActivate);
    }
}

// The button stays enabled while a need is unmet; the texts already show what is missing.
TEST_F(XinFaPage, UnmetRequirementsSendNothingAndShowNoDisplay)
{
    stars[Key(1, 5)].zhenQi = kHeroZhenQi + 1;
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(1, 4);
    ASSERT_FALSE(Access::XfCanActivate(Ui()));
    const long before = draws;
    Ui()._ActivateXinFa(Access::XfButton(Ui()));
    EXPECT_TRUE(Requests(115202).empty());
    EXPECT_FALSE(Access::XfBar(Ui())->isVisible());
    EXPECT_TRUE(Access::XfButton(Ui())->GetIsEnable());
    EXPECT_EQ(draws, before) << "no flight";
    EXPECT_FALSE(Dax::CGlobalInstanceMsg::GetInstance()->GetIsHeartActing());
}

TEST_F(XinFaPage, ActivationSendsTheNextStarAndRunsTheDisplay)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(3, 15);  // the next star is the first of map 4
    ASSERT_TRUE(Access::XfCanActivate(Ui()));
    Dax::CGlobalInstanceMsg* world = Dax::CGlobalInstanceMsg::GetInstance();
    Ui()._ActivateXinFa(Access::XfButton(Ui()));
    const std::vector<std::string> sent = Requests(115202, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({4, 1}));
    EXPECT_TRUE(world->GetIsHeartActing());
    EXPECT_EQ(world->GetActServerTime(), static_cast<unsigned long long>(m_nowMs / 1000));
    EXPECT_TRUE(Access::XfBar(Ui())->isVisible());
    EXPECT_TRUE(Access::XfBarGround(Ui())->isVisible());
    EXPECT_FALSE(Access::XfButton(Ui())->GetIsEnable());
    EXPECT_FALSE(Access::XfArea(Ui())->GetIsEnable());
    ASSERT_NE(Access::XfFlight(Ui()), nullptr);
    EXPECT_EQ(Access::XfFlight(Ui())->getParent(), Page());
    EXPECT_EQ(Action(Access::XfFlight(Ui())), kFlightAction);

    // While the flag is set a requirement refresh keeps the button disabled.
    Ui()._UpdateNeedText(4, 1);
    EXPECT_FALSE(Access::XfButton(Ui())->GetIsEnable());

    // Frames of 0.05 s: flights start at about 0, 1.1 and 2.2 s (four draws each), the
    // bar goes at 3.3 s and no flight follows.
    std::vector<float> starts = {0.f};
    long seen = draws;
    float t = 0.f;
    bool barGone = false;
    float barGoneAt = -1.f;
    while (t < 5.f) {
        ASSERT_TRUE(Access::XfFrame(Ui(), 0.05f));
        t += 0.05f;
        if (draws != seen) {
            starts.push_back(t);
            seen = draws;
        }
        if (!barGone && !Access::XfBar(Ui())->isVisible()) {
            barGone = true;
            barGoneAt = t;
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1], 1.1f, 0.11f);
    EXPECT_NEAR(starts[2], 2.2f, 0.22f);
    EXPECT_NEAR(barGoneAt, 3.3f, 0.11f);
    EXPECT_EQ(Access::XfFlight(Ui()), nullptr);
    EXPECT_TRUE(Access::XfArea(Ui())->GetIsEnable());
    // The button waits for the result.
    EXPECT_FALSE(Access::XfButton(Ui())->GetIsEnable());
    Answer(4, 1, false);
    EXPECT_TRUE(Access::XfButton(Ui())->GetIsEnable());
    EXPECT_FALSE(world->GetIsHeartActing());
    EXPECT_EQ(Access::XfStars(Ui()), 1);
}

TEST_F(XinFaPage, TheWindowsFrameStopsOnceTheDisplayEndedWithoutTheScrollArea)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(1, 0);
    // Before 3.3 s the frame goes on; afterwards a page without its scroll area stops it.
    EXPECT_TRUE(Access::XfFrame(Ui(), 3.0f));
    Dax::CScrollWidget* area = Access::XfArea(Ui());
    ASSERT_NE(area, nullptr);
    area->removeFromParentAndCleanup(true);
    EXPECT_TRUE(Access::XfFrame(Ui(), 0.5f));
    EXPECT_FALSE(Access::XfFrame(Ui(), 0.1f));
    EXPECT_FALSE(Access::XfBar(Ui())->isVisible());
}

TEST_F(XinFaPage, TheFlightBendsByTheRandomDraws)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(1, 0);
    std::vector<long> values = {7, 11, 13, 17};
    size_t next = 0;
    m_random = [&]() -> long { return values[next++ % values.size()]; };
    const engine::Vec2 target = Access::XfStarPos(Ui());
    Ui()._ShowActivateUIEffect(target);
    EXPECT_EQ(next, 4u) << "one draw for each offset";
    COneAnimationShow* flight = Access::XfFlight(Ui());
    ASSERT_NE(flight, nullptr);
    Dax::CStaticImage* icon = In<Dax::CStaticImage>(Page(), "currency_icon_zhenqi12");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(flight->getPosition(), icon->getPosition() + engine::Vec2(25, 10));
    EXPECT_FLOAT_EQ(flight->getScale(), 2.0f);
}

TEST_F(XinFaPage, ResultsPlayTheirEffectAtTheNextStar)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(2, 6);
    const std::string litBefore = Picture(2, "icon7");
    Answer(2, 7, false);
    EXPECT_EQ(Action(Access::XfOneShot(Ui())), kLitAction);
    EXPECT_EQ(Access::XfOneShot(Ui())->getParent(), Access::XfStrip(Ui()));
    EXPECT_EQ(Access::XfStars(Ui()), 7);
    EXPECT_EQ(Picture(2, "icon7"), Lit(2));
    EXPECT_NE(litBefore, Lit(2));

    // A failure with the requirements met: the failure effect, the state unchanged.
    const engine::Vec2 next = Access::XfStarPos(Ui());
    Answer(2, 7, true);
    EXPECT_EQ(Action(Access::XfOneShot(Ui())), kFailedAction);
    EXPECT_EQ(Access::XfOneShot(Ui())->getPosition(), next + engine::Vec2(15, 15));
    EXPECT_EQ(Access::XfStars(Ui()), 7);
    EXPECT_EQ(Picture(2, "icon8"), "skill_btn_lianzhu1.png");

    // Played out, the effect goes.
    for (int i = 0; i < 200 && Access::XfOneShot(Ui()); ++i) {
        Frames(1, 0.1f);
        Access::XfFrame(Ui(), 0.1f);
    }
    EXPECT_EQ(Access::XfOneShot(Ui()), nullptr);

    // A failure while a requirement is missing plays nothing.
    Money(0);
    Ui()._UpdateNeedText(2, 8);
    ASSERT_FALSE(Access::XfCanActivate(Ui()));
    Answer(2, 7, true);
    EXPECT_EQ(Access::XfOneShot(Ui()), nullptr);
}

TEST_F(XinFaPage, AttributeSumsPlainAndWithStrengthening)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Report(3, 4);
    EXPECT_EQ(Sums(), Shown(Totals(StarsUpTo(3, 4))));
    Report(0, 0);
    EXPECT_EQ(Sums(), Shown(std::vector<long long>(7, 0)));
    // Past the last map every star counts once.
    Ui()._AttributeSum(12, 3);
    EXPECT_EQ(Sums(), Shown(Totals(StarsUpTo(9, 25))));

    // Two rounds done, the last at map 3 star 4: twice all 180 and once up to 3_4.
    Report(9, 25, 2, 3, 4);
    std::vector<std::pair<Star, int>> taken = StarsUpTo(9, 25, 2);
    for (const auto& s : StarsUpTo(3, 4))
        taken.push_back(s);
    EXPECT_EQ(Sums(), Shown(Totals(taken)));
}

// Table columns near the int's ends: each total is the sum over its stars, shown as that
// sum stopped at the int's ends, never wrapped and never stopped halfway through the sum.
TEST_F(XinFaPage, AttributeSumsPastTheIntRangeStopAtItsEnds)
{
    stars[Key(1, 1)].attack = INT_MAX;
    stars[Key(1, 2)].attack = 1;
    stars[Key(1, 1)].life = INT_MIN;
    stars[Key(1, 2)].life = -1;
    stars[Key(1, 3)].defence = INT_MAX;
    stars[Key(1, 4)].defence = -INT_MAX;
    ASSERT_NO_FATAL_FAILURE(Open());
    auto clamped = [](std::vector<long long> totals) {
        for (long long& t : totals)
            t = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, t));
        return totals;
    };
    std::vector<std::pair<Star, int>> strengthened = StarsUpTo(9, 25, 3);
    for (const auto& s : StarsUpTo(1, 4))
        strengthened.push_back(s);
    const struct {
        const char* what;
        int map, lit, rounds, strengthMap, strengthStar;
        std::vector<std::pair<Star, int>> taken;
    } cases[] = {
        {"plain, two stars", 1, 2, 0, 0, 0, StarsUpTo(1, 2)},
        {"plain, back inside the range", 1, 4, 0, 0, 0, StarsUpTo(1, 4)},
        {"three rounds and up to 1_4", 9, 25, 3, 1, 4, strengthened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Report(c.map, c.lit, c.rounds, c.strengthMap, c.strengthStar);
        EXPECT_EQ(Sums(), Shown(clamped(Totals(c.taken))));
    }
}

} // namespace

namespace {

// The skill table holds a sword-method skill (2101) and a dragon-origin one (2201).
class XinFaMastery : public XinFaTest {
protected:
    void WriteAssets() override
    {
        XinFaTest::WriteAssets();
        std::vector<fixtures::SkillBookSkill> skills(2);
        skills[0].id = 2101;
        skills[0].category = 1;
        skills[1].id = 2201;
        skills[1].category = 2;
        ASSERT_TRUE(fixtures::WriteSkillBookTable(m_assets, skills));
    }
    void Learn(const std::vector<int>& ids)
    {
        std::vector<fixtures::SkillRecord> records;
        for (int id : ids) {
            fixtures::SkillRecord r;
            r.instanceId = 700 + static_cast<uint64_t>(records.size());
            r.skillId = id;
            records.push_back(r);
        }
        const fixtures::Bytes list = fixtures::SkillList(1, records);
        fixtures::ByteWriter w;
        w.Raw(list);
        Server(107101, w);
    }
};

TEST_F(XinFaMastery, TheHeroMastersADragonOriginSkillWhenOneOfCategoryTwoIsKnown)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        std::vector<int> skills;
        bool masters;
    } cases[] = {{{}, false}, {{2101}, false}, {{9999}, false}, {{2101, 2201}, true}, {{2201}, true}, {{2101}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.skills));
        Learn(c.skills);
        ASSERT_EQ(Hero()->GetSkillList().size(), c.skills.size());
        EXPECT_EQ(Ui().IsMasteryOfLYWuXue(), c.masters);
    }
}

} // namespace
