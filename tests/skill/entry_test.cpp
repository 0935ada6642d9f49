// The skill-book entry: the picture, name, level with added levels, maximum level and
// short description of one skill, the level-up button of the hero's own entries, and
// the tips that its taps open.
#include "SkillBookTipsKit.h"

#include <limits>
#include <memory>

#include "Eneity/Role/Role.h"
#include "Logic/Skill/SkillButtonUI.h"
#include "OperatorLog.h"

namespace skillbooktest {
namespace {

// Skills at level 5 of 10 whose hero instances carry added levels.
const int kPlain = 2001;    // no added levels
// The two amounts are added up for the display: 5+2.
const int kAdded = 2002;    // added 1 and 1
// An amount of 0 has to read like no added level at all.
const int kNothing = 2003;  // an entry of 0
const int kLost = 2004;     // in the table, not among the hero's skills

class SkillEntry : public SkillBookTipsTest {
protected:
    void SetUp() override
    {
        SkillBookTipsTest::SetUp();
        // Each skill gets a record for levels 5 and 6 with a maximum of 10, so an entry can be
        // made for a level the hero does not have. kLost gets records too but is not put into
        // owned.
        for (int id : {kPlain, kAdded, kNothing, kLost})
            for (int level : {5, 6})
                skills.push_back(Skill(id, level, "技", 1, 500, 10));
        owned.push_back({601, kPlain, 5, {}, -1});
        owned.push_back({602, kAdded, 5, {{7, 1}, {8, 1}}, -1});
        owned.push_back({603, kNothing, 5, {{7, 0}}, -1});
    }

    // An entry whose form stands in the widget registry, as a list would show it.
    std::unique_ptr<Dax::CSkillButtonUI> Entry(const std::string& key, bool own)
    {
        // The key joins skill id and level, as in "1001_2". The second argument tells the hero's
        // own entry from a read-only one.
        std::unique_ptr<Dax::CSkillButtonUI> entry(Dax::CSkillButtonUI::Create(key, own));
        EXPECT_NE(entry, nullptr) << key;
        // EXPECT_NE does not leave the function, so a failed Create() must not be dereferenced
        // here.
        if (entry)
            Windows()->addChild(entry->GetShowForm());
        return entry;
    }
    static Dax::CButton* LevelUp(Dax::CSkillButtonUI& entry)
    {
        return In<Dax::CButton>(entry.GetShowForm(), "currency_btn_banner3_d1");
    }
    static Dax::CIcon* Picture(Dax::CSkillButtonUI& entry) { return In<Dax::CIcon>(entry.GetShowForm(), "icon"); }
};

TEST_F(SkillEntry, TheEntryShowsTheSkill)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::unique_ptr<Dax::CSkillButtonUI> entry = Entry("1001_2", true);
    ASSERT_NE(entry, nullptr);
    Dax::CWidgetForm* form = entry->GetShowForm();
    EXPECT_EQ(entry->GetSkillId(), kSlash);
    EXPECT_EQ(TextOf(form, "skillname_txt"), "斩");
    EXPECT_EQ(TextOf(form, "level_txt"), T(101110046));
    EXPECT_EQ(TextOf(form, "skilllevelno_txt"), "3");
    EXPECT_EQ(TextOf(form, "skilltip_txt"), "斩简介");
    Dax::CStaticText* brief = In<Dax::CStaticText>(form, "skilltip_txt");
    // The text wraps at the width its widget has in the layout.
    EXPECT_EQ(brief->GetReturnWidth(), brief->getContentSize().width);
    EXPECT_EQ(Picture(*entry)->GetStrImage(), "skill_60_1001.png");
    EXPECT_EQ(Colour(form, "currency_btn_banner3_d1"), "255,153,18");

    // The entry's end takes its form away.
    entry.reset();
    EXPECT_EQ(form->getParent(), nullptr);
}

TEST_F(SkillEntry, TheLevelCountsAddedLevels)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* key;
        bool own;
        const char* level;
    };
    // Own entries show the hero's level and its additions: 5 with 1 and 1 reads "5+2", while an
    // amount of 0 adds no "+0". Read-only entries take the level from the key, so "2002_6" reads 6
    // although the hero has 5 and two added.
    const Case cases[] = {
        {"2001_5", true, "5"},    {"2002_5", true, "5+2"}, {"2003_5", true, "5"},
        {"2004_5", true, "layout skilllevel_txt"},  // the hero lacks it: left as laid out
        {"2002_6", false, "6"},   // read-only: the record's level
        {"2004_5", false, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.own ? " own" : " read-only"));
        std::unique_ptr<Dax::CSkillButtonUI> entry(Dax::CSkillButtonUI::Create(c.key, c.own));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(TextOf(entry->GetShowForm(), "skilllevel_txt"), c.level);
        // The button depends on ownership alone, so it shows even for the own entry of a skill the
        // hero lacks.
        EXPECT_EQ(LevelUp(*entry)->isVisible(), c.own);
    }
}

TEST_F(SkillEntry, TheButtonTurnsToItsLastStateAtTheMaximumLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* key;
        int caption;
        bool enabled;
    };
    // Level 3 is the last one of this skill. At creation the key's level decides: the hero is at
    // level 2, yet "1001_3" already has the last caption and a disabled button.
    for (const Case& c : {Case{"1001_3", 101120034, false}, Case{"1001_2", 101120033, true},
                          Case{"1001_1", 101120033, true}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<Dax::CSkillButtonUI> entry(Dax::CSkillButtonUI::Create(c.key, true));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(LevelUp(*entry)->GetText(), T(c.caption));
        EXPECT_EQ(LevelUp(*entry)->GetIsEnable(), c.enabled);
    }

    // The skill book refreshes an entry when the hero's level changes.
    std::unique_ptr<Dax::CSkillButtonUI> entry = Entry("1001_2", true);
    ASSERT_NE(entry, nullptr);
    const fixtures::Bytes result = fixtures::SkillLevelUp(kSlash, 3, 1);
    // Building the string from the range keeps zero bytes in the message.
    ServerSends(107105, std::string(result.begin(), result.end()));
    // SetLevel() reads the hero's skill, so the server's answer has to be handled before the entry
    // is refreshed.
    ASSERT_TRUE(UntilHandled(107105));
    // The second argument is 0 while the text becomes 3: the level shown is the hero's and not the
    // one passed in.
    entry->SetLevel(kSlash, 0);
    EXPECT_EQ(TextOf(entry->GetShowForm(), "skilllevel_txt"), "3");
    EXPECT_EQ(LevelUp(*entry)->GetText(), T(101120034));
    EXPECT_FALSE(LevelUp(*entry)->GetIsEnable());
    // A skill the hero lacks changes nothing.
    entry->SetLevel(kLost, 0);
    EXPECT_EQ(TextOf(entry->GetShowForm(), "skilllevel_txt"), "3");
}

// An id the text table lacks reads as an empty text: the layout's words go, and nothing
// is reported.
TEST_F(SkillEntry, TextsTheTableLacksAreSetEmpty)
{
    // The words are taken out before Enter(), so the entry is made with the gaps already there.
    m_words.erase(101110046);
    m_words.erase(101120033);
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::unique_ptr<Dax::CSkillButtonUI> entry = Entry("1001_2", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(TextOf(entry->GetShowForm(), "level_txt"), "");
    EXPECT_EQ(LevelUp(*entry)->GetText(), "");
    // The layout's caption is replaced by the empty text without a report, which keeps an absent
    // word from being treated as an error.
    EXPECT_FALSE(ReportedEmpty(101110046));
    EXPECT_FALSE(ReportedEmpty(101120033));
}

TEST_F(SkillEntry, ALastStateCaptionTheTableLacksIsSetEmpty)
{
    m_words.erase(101120034);
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::unique_ptr<Dax::CSkillButtonUI> top = Entry("1001_3", true);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(LevelUp(*top)->GetText(), "");
    EXPECT_FALSE(ReportedEmpty(101120034));
    // Reaching the maximum replaces the caption shown before.
    std::unique_ptr<Dax::CSkillButtonUI> entry = Entry("1001_2", true);
    ASSERT_NE(entry, nullptr);
    // A caption must be there first. Otherwise the empty text at the end could not be told from
    // one that was empty from the start.
    EXPECT_EQ(LevelUp(*entry)->GetText(), T(101120033));
    const fixtures::Bytes result = fixtures::SkillLevelUp(kSlash, 3, 1);
    ServerSends(107105, std::string(result.begin(), result.end()));
    ASSERT_TRUE(UntilHandled(107105));
    entry->SetLevel(kSlash, 0);
    EXPECT_EQ(LevelUp(*entry)->GetText(), "");
    EXPECT_FALSE(LevelUp(*entry)->GetIsEnable());
    EXPECT_FALSE(ReportedEmpty(101120034));
}

TEST_F(SkillEntry, ATapOnThePictureOpensTheTipOfTheSkillsKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OperatorLog operators;  // on the world's public bus
    struct Case {
        const char* what;
        const char* key;
        bool own;
        int opened;  // 0 none, 1 the active tip, 2 the read-only tip, 3 the passive tip
        int shownSkill;
    };
    const Case cases[] = {
        {"own active skill", "1001_1", true, 1, kSlash},
        {"read-only active skill", "1001_3", false, 2, kSlash},
        {"own passive skill", "25027_2", true, 3, kCalm},
        {"a skill the hero lacks", "2004_5", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Dax::CSkillButtonUI> entry = Entry(c.key, c.own);
        ASSERT_NE(entry, nullptr);
        // This drops what was logged up to here, so the comparison below holds only what the tap
        // caused.
        operators.Take();
        TapAndSettle(Picture(*entry));
        // All three tips are checked in each case, so a tap that opened a second one would fail as
        // well.
        EXPECT_EQ(Tips().GetActSkillTips().IsOpen(), c.opened == 1);
        EXPECT_EQ(Tips().GetWeddingHisActTips().IsOpen(), c.opened == 2);
        EXPECT_EQ(Tips().GetPassSkillTips().IsOpen(), c.opened == 3);
        // The tips show the hero's level of the skill.
        if (c.opened == 1) {
            // The key was "1001_1" but the tip reads 2, the hero's level. The read-only entry
            // "1001_3" also ends up at 2.
            EXPECT_EQ(TextOf(Tips().GetActSkillTips().GetWindow(), "namelevel_txt"), "斩 2" + T(101120001));
        }
        if (c.opened == 2) {
            EXPECT_EQ(TextOf(Tips().GetWeddingHisActTips().GetWindow(), "namelevel_txt"), "斩 2" + T(101120001));
        }
        if (c.opened == 3) {
            EXPECT_EQ(TextOf(Tips().GetPassSkillTips().GetWindow(), "namelevel_txt"), "静心 1");
        }
        // An opened tip logs one operation, 28 with 0; a tap that opens nothing logs nothing. Both
        // branches spell out the type because a conditional cannot choose between bare braces.
        const std::vector<std::pair<int, int>> expected =
            c.opened ? std::vector<std::pair<int, int>>{{28, 0}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(operators.Take(), expected);
        // The tip is closed before the next round, which would otherwise still find it open.
        Tips().CloseAllTips();
    }
}

TEST_F(SkillEntry, TheLevelUpButtonOpensTheTipOfTheNextLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OperatorLog operators;  // on the world's public bus
    std::unique_ptr<Dax::CSkillButtonUI> entry = Entry("1001_2", true);
    ASSERT_NE(entry, nullptr);
    operators.Take();
    Tap(LevelUp(*entry));
    Frames(1);
    Dax::CSkillLevelUpUI& tip = Tips().GetSkillLevelUpTips();
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetSkillId(), kSlash);
    // The tip is about the level to be reached, 2 + 1 = 3, and not about the current one.
    EXPECT_EQ(TextOf(tip.GetWindow(), "nextlevel_txt"), "3");
    // The order counts: 1015, which comes with the opening, is logged before 24, which is the
    // button's own. A tap that opens no tip logs only 24.
    EXPECT_EQ(operators.Take(), (std::vector<std::pair<int, int>>{{1015, 1}, {24, 0}}));
    Tips().CloseAllTips();

    // At the last level there is no record to open.
    const fixtures::Bytes result = fixtures::SkillLevelUp(kSlash, 3, 1);
    ServerSends(107105, std::string(result.begin(), result.end()));
    ASSERT_TRUE(UntilHandled(107105));
    // The handler is called directly and so runs whatever state the button is in. The hero is now
    // at 3, level 4 has no record, and the tip stays closed.
    entry->OnLevelUpClicked(LevelUp(*entry));
    EXPECT_FALSE(tip.IsOpen());
}

TEST_F(SkillEntry, ALevelAtTheTopOfTheRangeHasNoNextLevelToOpen)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OperatorLog operators;  // on the world's public bus
    std::unique_ptr<Dax::CSkillButtonUI> entry = Entry("1001_2", true);
    ASSERT_NE(entry, nullptr);
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers, so the
    // next level must be ruled out before the sum is formed.
    const fixtures::Bytes result = fixtures::SkillLevelUp(kSlash, std::numeric_limits<int>::max(), 1);
    ServerSends(107105, std::string(result.begin(), result.end()));
    ASSERT_TRUE(UntilHandled(107105));
    operators.Take();
    // The entry was not refreshed with SetLevel(), so its button is still enabled from level 2 and
    // the tap gets through.
    Tap(LevelUp(*entry));
    Frames(1);
    EXPECT_FALSE(Tips().GetSkillLevelUpTips().IsOpen());
    EXPECT_EQ(operators.Take(), (std::vector<std::pair<int, int>>{{24, 0}}));
}

TEST_F(SkillEntry, AnEntryWithoutItsWidgetsOrRecordsIsNotMade)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The skill exists but has no level 9, and an empty key names no skill at all. Both give null,
    // not a blank entry.
    EXPECT_EQ(Dax::CSkillButtonUI::Create("1001_9", true), nullptr);
    EXPECT_EQ(Dax::CSkillButtonUI::Create("", false), nullptr);
    for (const char* widget : {"level_txt", "skilllevelno_txt", "skilllevel_txt", "skilltip_txt", "skillname_txt",
                               "currency_btn_banner3_d1", "icon"}) {
        SCOPED_TRACE(widget);
        // Each save writes the whole layout without just this one widget, so exactly one piece is
        // missing in a round and the null result can be traced to it.
        ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "skillbtn.ui", {widget}));
        EXPECT_EQ(Dax::CSkillButtonUI::Create("1001_2", true), nullptr);
    }
    // This save also brings back the widget cut in the last round.
    ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "skillbtn.ui", {"shortnum_txt"}));
    std::unique_ptr<Dax::CSkillButtonUI> entry(Dax::CSkillButtonUI::Create("1001_2", true));
    EXPECT_NE(entry, nullptr) << "the shortcut number may be missing";
}

}  // namespace
}  // namespace skillbooktest
