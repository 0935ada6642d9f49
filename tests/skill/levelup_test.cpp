// The skill level-up tip: costs and chance with their colours, the request it sends
// (byte for byte at the loopback server), and how it follows the results: on to the
// next level, closed at the last one, the success or failure effect, and refusals.
#include "SkillBookTipsKit.h"

#include <limits>

#include "Eneity/Role/Role.h"
#include "Logic/Package/BackPackage.h"
#include "Engine/RefPtr.h"
#include "OperatorLog.h"
#include "ShowObject/OneAnimationShow.h"

namespace skillbooktest {
namespace {

const int kCosts = 3001;   // levels 2 to 7 with their chances, maximum 10
const int kNeeds = 3002;   // level 2 needs what the hero has, level 3 one more of each
const int kCapped = 3003;  // maximum 3, with a record of level 4

// Fixture for the level-up tip. SetUp() adds skill records at the edges of each rule, Enter() then
// brings the hero into the world, and a test opens the tip through Tips().ShowTips() with the
// record of the level to rise to. Result() plays the server's answer, after which the tests read
// texts, colours and the effect from the tip's window.
class LevelUpTip : public SkillBookTipsTest {
protected:
    void SetUp() override
    {
        // The base goes first: the lines below change its owned skills and add to its skill list,
        // and the last loop needs the slash records already in that list.
        SkillBookTipsTest::SetUp();
        owned[0].level = 1;  // the hero's slash, so that it can rise to 2 and 3
        // Chances count in ten-thousandths, so 7000 is 70%. The values sit in pairs on both sides
        // of the colour limits: 7000 and 6999, 4000 and 3999, with the two ends of the range last.
        const int chances[] = {7000, 6999, 4000, 3999, 10000, 0};
        for (int level = 2; level <= 7; ++level) {
            fixtures::SkillBookSkill s = Skill(kCosts, level, "连环", 1, 500, 10);
            // The table starts at level 2, hence the offset: level 2 reads chances[0] = 7000 and
            // level 7 reads chances[5] = 0. A new level needs a new entry in the array.
            s.chance = chances[level - 2];
            skills.push_back(s);
        }
        fixtures::SkillBookSkill met = Skill(kNeeds, 2, "稳", 1, 500, 10);
        met.needLevel = kHeroLevel, met.zhenQi = kHeroZhenQi, met.money = kHeroMoney;
        fixtures::SkillBookSkill unmet = Skill(kNeeds, 3, "稳", 1, 500, 10);
        unmet.needLevel = kHeroLevel + 1, unmet.zhenQi = kHeroZhenQi + 1, unmet.money = kHeroMoney + 1;
        skills.push_back(met);
        skills.push_back(unmet);
        skills.push_back(Skill(kCapped, 3, "顶", 1, 500, 3));
        // Level 4 has a record although the maximum is 3, so a refusal of "3003_4" comes from the
        // maximum and not from a failed lookup.
        skills.push_back(Skill(kCapped, 4, "顶", 1, 500, 3));
        for (fixtures::SkillBookSkill& s : skills)
            if (s.id == kSlash) {
                // Each need has its own scale, so a value shown in the wrong row or from the wrong
                // level stands out: level 2 needs 20, 200 and 2000, level 3 needs 30, 300 and
                // 3000.
                s.needLevel = 10 * s.level, s.zhenQi = 100 * s.level, s.money = 1000 * s.level;
            }
    }

    Dax::CSkillLevelUpUI& Tip() { return Tips().GetSkillLevelUpTips(); }
    // Looks a record up by its "id_level" key, such as "3001_2". A key without a record fails the
    // test but still yields a reference, to an empty record that is static so that the reference
    // outlives the call.
    static const Dax::SkillData& Level(const std::string& key)
    {
        static Dax::SkillData none;
        Dax::SkillData* record = Dax::CSkillDataMgr::GetInstance()->GetSkillData(key);
        EXPECT_NE(record, nullptr) << key;
        return record ? *record : none;
    }
    // Sends a level-up result from the server and returns once the client has handled it. The wait
    // is for a running total, so a test has to send its 107105 messages through here or the count
    // goes wrong. The ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Result(int skillId, int level, bool success)
    {
        const fixtures::Bytes result = fixtures::SkillLevelUp(skillId, level, success ? 1 : 0);
        ServerSends(107105, std::string(result.begin(), result.end()));
        ASSERT_TRUE(UntilHandled(107105, ++m_results));
    }
    size_t m_results = 0;
};

TEST_F(LevelUpTip, TheChanceShowsWholePercentsInItsColour)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int level;
        const char* text;
        const char* colour;
    };
    // Percentages are cut, not rounded: 6999 shows as 69% and 3999 as 39%. The colour changes
    // exactly at 70% and at 40%, and both limits belong to the better colour.
    const Case cases[] = {{2, "70%", "0,201,87"},  {3, "69%", "255,255,0"}, {4, "40%", "255,255,0"},
                          {5, "39%", "255,0,0"},   {6, "100%", "0,201,87"}, {7, "0%", "255,0,0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Tips().ShowTips(Level("3001_" + std::to_string(c.level))));
        Dax::CWidgetForm* form = Tip().GetWindow();
        ASSERT_TRUE(Registered(form));
        EXPECT_EQ(TextOf(form, "probabilitynum_txt"), c.text);
        EXPECT_EQ(Colour(form, "probabilitynum_txt"), c.colour);
        EXPECT_EQ(TextOf(form, "levelupto_txt"), "连环");
        // The tip names the level of the record it was given, which is the level to rise to, not
        // the one the hero has.
        EXPECT_EQ(TextOf(form, "nextlevel_txt"), std::to_string(c.level));
        Tips().CloseAllTips();
    }
}

TEST_F(LevelUpTip, ANeedTheHeroMeetsKeepsItsColourAndOneAboveTurnsRed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The cases rest on the hero having exactly these amounts: "3002_2" then asks for just as
    // much, which counts as met, and "3002_3" for one more.
    ASSERT_EQ(Dax::CBackPackage::GetInstance()->GetMoney(), kHeroMoney);
    ASSERT_EQ(Hero()->GetZhenQi(), kHeroZhenQi);
    struct Case {
        const char* key;
        bool red;
        std::string level, zhenQi, money;
    };
    const Case cases[] = {
        {"3002_2", false, std::to_string(kHeroLevel), std::to_string(kHeroZhenQi), std::to_string(kHeroMoney)},
        {"3002_3", true, std::to_string(kHeroLevel + 1), std::to_string(kHeroZhenQi + 1),
         std::to_string(kHeroMoney + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(Tips().ShowTips(Level(c.key)));
        Dax::CWidgetForm* form = Tip().GetWindow();
        const std::pair<const char*, std::string> rows[] = {{"levelrequiednum_txt", c.level},
                                                           {"zhenqirequirednum_txt", c.zhenQi},
                                                           {"tongbirequirednum_txt", c.money}};
        for (const auto& row : rows) {
            EXPECT_EQ(TextOf(form, row.first), row.second) << row.first;
            // Red has to appear exactly when the need is unmet; the colour of a met need is left
            // open, as it comes from elsewhere.
            EXPECT_EQ(Colour(form, row.first) == "255,0,0", c.red) << row.first;
        }
        Tips().CloseAllTips();
    }
}

TEST_F(LevelUpTip, TrueQiAboveTheIntRangeMeetsTheCost)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The server's true qi is unsigned 32-bit: 3000000000 covers any cost of the table.
    Hero()->_AddZhenQi(static_cast<int>(3000000000u - static_cast<unsigned int>(kHeroZhenQi)));
    // Read as a signed int this total is -1294967296, and a signed comparison would place it below
    // the cost and paint the row red.
    ASSERT_EQ(static_cast<unsigned int>(Hero()->GetZhenQi()), 3000000000u);
    ASSERT_TRUE(Tips().ShowTips(Level("3002_3")));
    Dax::CWidgetForm* form = Tip().GetWindow();
    EXPECT_EQ(TextOf(form, "zhenqirequirednum_txt"), std::to_string(kHeroZhenQi + 1));
    EXPECT_NE(Colour(form, "zhenqirequirednum_txt"), "255,0,0");
    // The level and money it still lacks stay red.
    EXPECT_EQ(Colour(form, "levelrequiednum_txt"), "255,0,0");
    EXPECT_EQ(Colour(form, "tongbirequirednum_txt"), "255,0,0");
}

TEST_F(LevelUpTip, TextsTheTableLacksAreSetEmptyAndOnlyTheCaptionsAreReported)
{
    // An id the text table lacks reads as an empty text: the layout's words go. The
    // captions' ids are reported; the button's is not.
    const std::pair<const char*, int> lacking[] = {
        {"levelup_btn", 101120033}, {"intro_txt", 101110010}, {"probability_txt", 101110011}};
    // The words go before Enter(), so the world is entered with a text table that already lacks
    // them.
    for (const auto& c : lacking)
        m_words.erase(c.second);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tips().ShowTips(Level("1001_2")));
    Dax::CWidgetForm* form = Tip().GetWindow();
    for (const auto& c : lacking)
        EXPECT_EQ(TextOf(form, c.first), "") << c.first;
    // The control: this caption's id is still in the table, so it keeps its text and must not show
    // up in the report.
    EXPECT_EQ(TextOf(form, "requird_txt"), T(101110015));
    EXPECT_TRUE(ReportedEmpty(101110010));
    EXPECT_TRUE(ReportedEmpty(101110011));
    EXPECT_FALSE(ReportedEmpty(101120033));
    EXPECT_FALSE(ReportedEmpty(101110015));
}

TEST_F(LevelUpTip, TheCaptionsAndButtonsAreSetAndTheTipOpensWhereItsLayoutSaysIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Created before the tip opens, or the pair sent on opening would be missed. Take() also
    // empties the log, so each later check sees only what the last step added.
    OperatorLog operators;  // on the world's public bus
    ASSERT_TRUE(Tips().ShowTips(Level("1001_2")));
    Dax::CWidgetForm* form = Tip().GetWindow();
    EXPECT_FLOAT_EQ(form->getPositionX(), 320.f);
    const std::pair<const char*, int> captions[] = {{"intro_txt", 101110010},          {"requird_txt", 101110015},
                                                    {"levelrequired_txt", 101110014},  {"zhenqirequired_txt", 101110013},
                                                    {"tongbirequired_txt", 101110012}, {"probability_txt", 101110011}};
    for (const auto& c : captions)
        EXPECT_EQ(TextOf(form, c.first), T(c.second)) << c.first;
    EXPECT_EQ(TextOf(form, "levelup_btn"), T(101120033));
    EXPECT_EQ(Colour(form, "levelup_btn"), "245,222,179");
    EXPECT_EQ(operators.Take(), (std::vector<std::pair<int, int>>{{1015, 1}}));

    // The button asks the server and the tip stays; cancel closes every tip.
    Tap(In<Dax::CButton>(form, "levelup_btn"));
    Frames(1);
    using Sent = std::vector<std::pair<uint32_t, std::string>>;
    // The request is built from the skill's id alone; the level on show is not sent along.
    EXPECT_EQ(Requests({107202}, 1), Sent({IntRequest(107202, kSlash)}));
    EXPECT_TRUE(Tip().IsOpen());
    EXPECT_EQ(operators.Take(), (std::vector<std::pair<int, int>>{{25, 0}}));
    Tap(In<Dax::CButton>(form, "cancel_btn"));
    Frames(2);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(operators.Take(), (std::vector<std::pair<int, int>>{{1015, 2}}));
}

TEST_F(LevelUpTip, ASuccessMovesOnToTheNextLevelAndTheLastOneCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tips().ShowTips(Level("1001_2")));
    Dax::CWidgetForm* form = Tip().GetWindow();
    EXPECT_EQ(TextOf(form, "nextlevel_txt"), "2");
    EXPECT_EQ(TextOf(form, "levelrequiednum_txt"), "20");

    ASSERT_NO_FATAL_FAILURE(Result(kSlash, 2, true));
    ASSERT_TRUE(Tip().IsOpen());
    // The same window is filled anew instead of a second one being opened, so the form pointer
    // taken above is still good for the checks that follow.
    EXPECT_EQ(Tip().GetWindow(), form);
    EXPECT_EQ(TextOf(form, "nextlevel_txt"), "3");
    EXPECT_EQ(TextOf(form, "levelrequiednum_txt"), "30");
    EXPECT_EQ(TextOf(form, "zhenqirequirednum_txt"), "300");
    EXPECT_EQ(TextOf(form, "tongbirequirednum_txt"), "3000");
    COneAnimationShow* effect = Tip().GetEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), form);
    EXPECT_FLOAT_EQ(effect->getPositionX(), form->getContentSize().width / 2);
    // The effect is a child of the window, centred across it and at 65% of its height, so its
    // place follows the window's size.
    EXPECT_FLOAT_EQ(effect->getPositionY(), form->getContentSize().height * 0.65f);
    EXPECT_FLOAT_EQ(effect->getScaleX(), 1.5f);

    // Level 3 is the skill's last: nothing is left to offer.
    ASSERT_NO_FATAL_FAILURE(Result(kSlash, 3, true));
    EXPECT_FALSE(Tip().IsOpen());
    // The effect hung on the window that closed, so the tip must not go on pointing to it.
    EXPECT_EQ(Tip().GetEffect(), nullptr);
}

TEST_F(LevelUpTip, AFailureOrAnotherSkillsResultOnlyPlaysItsEffect)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tips().ShowTips(Level("1001_2")));
    Dax::CWidgetForm* form = Tip().GetWindow();
    struct Case {
        const char* what;
        int skill;
        int level;
        bool success;
        float scale;  // of the effect record: 1.5 success, 0.5 failure
    };
    // The second case succeeds to level 2, the very level on show, so only the skill id tells that
    // the result is not for this tip. The next level must stay "2" in all three.
    const Case cases[] = {{"failure", kSlash, 1, false, 0.5f},
                          {"another skill's success", kWhirl, 2, true, 1.5f},
                          {"another skill's failure", kGuard, 1, false, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reference the old effect could be destroyed when it leaves the window, and
        // asking for its parent would read freed memory. In the first round there is no effect yet
        // and the check below is skipped.
        engine::RefPtr<COneAnimationShow> before(Tip().GetEffect());  // kept alive to see where it goes
        ASSERT_NO_FATAL_FAILURE(Result(c.skill, c.level, c.success));
        EXPECT_TRUE(Tip().IsOpen());
        EXPECT_EQ(TextOf(form, "nextlevel_txt"), "2");
        if (before) {
            EXPECT_EQ(before->getParent(), nullptr) << "an earlier effect gives way";
        }
        // Counting the window's children finds an old effect that is still attached even though
        // GetEffect() already returns the new one.
        size_t effects = 0;
        for (engine::Node* child : form->getChildren())
            effects += dynamic_cast<COneAnimationShow*>(child) ? 1 : 0;
        EXPECT_EQ(effects, 1u) << "one effect on the tip";
        COneAnimationShow* effect = Tip().GetEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getParent(), form);
        EXPECT_FLOAT_EQ(effect->getScaleX(), c.scale);
    }
    // The manager's frame update lets the finished effect go.
    ASSERT_TRUE(FramesUntil([&] { return Tip().GetEffect() == nullptr; }, 300, kFrameTime));
    // The end of the effect takes only the effect away; the tip is still there for another try.
    EXPECT_TRUE(Tip().IsOpen());
}

TEST_F(LevelUpTip, ASuccessToTheTopOfTheLevelRangeHasNoFurtherLevelAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tips().ShowTips(Level("1001_2")));
    // The server's level is taken as it comes; the level after it lies past the int range.
    ASSERT_NO_FATAL_FAILURE(Result(kSlash, std::numeric_limits<int>::max(), true));
    // Adding one to 2147483647 overflows a signed int, which is undefined in C++, so the end of
    // the range has to count as having no next level.
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Tip().GetEffect(), nullptr);
}

TEST_F(LevelUpTip, ARefusedShowLeavesTheTipClosed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The number of windows before any show. Each refusal must come back to it, which proves that
    // no half-built window is left behind.
    const size_t before = Windows()->getChildren().size();
    // Level 4 of a skill whose maximum is 3.
    EXPECT_FALSE(Tips().ShowTips(Level("3003_4")));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows()->getChildren().size(), before);
    EXPECT_TRUE(Tips().ShowTips(Level("3003_3")));

    // An open tip asked for a level it cannot show closes.
    EXPECT_FALSE(Tips().ShowTips(Level("3003_4")));
    // A refusal does not fall back to the level 3 shown a moment ago: the open tip goes as well.
    EXPECT_FALSE(Tip().IsOpen());

    for (const char* widget : {"probabilitynum_txt", "cancel_btn"}) {
        SCOPED_TRACE(widget);
        // Each round writes the whole layout again without one widget, so the widget cut in the
        // round before is back. The value text and the cancel button are required: lacking either,
        // the show is refused.
        ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "levelup.ui", {widget}));
        EXPECT_FALSE(Tips().ShowTips(Level("1001_2")));
        EXPECT_FALSE(Tip().IsOpen());
        EXPECT_EQ(Windows()->getChildren().size(), before);
    }
    ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "levelup.ui", {"probability_txt", "intro_txt"}));
    EXPECT_TRUE(Tips().ShowTips(Level("1001_2"))) << "captions the layout lacks are skipped";
}

}  // namespace
}  // namespace skillbooktest
