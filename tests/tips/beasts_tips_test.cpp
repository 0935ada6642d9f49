// The two four-beasts skill tips, the four-beasts table's lookups and system conditions
// they read, and the hero's beast states.

#include <gtest/gtest.h>

#include <algorithm>

#include "Eneity/PlayHorseInfo.h"
#include "PetTipsKit.h"

namespace pettipstest {

namespace {

const int kNoBonusSkill = 7001;  // attack bonus 0, defence-ignoring 15, active
const int kBonusSkill = 7002;    // attack bonus 120, passive
const int kNoLevelOne = 7003;    // no level-1 row

// Colours as red, green and blue, the order in which ListLines() copies them from a text, so that
// a line's colour compares directly with these.
const std::vector<int> kGreen = {0, 255, 0};
const std::vector<int> kRed = {255, 0, 0};
const std::vector<int> kBlue = {30, 144, 255};
const std::vector<int> kSilver = {192, 192, 192};

// Fills the tables with two complete skills, one skill without a level-1 row, one stage row and
// one attribute row. A test that needs other words or rows changes the members before
// StartWithBeasts().
class BeastsTip : public PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        // Giving each of these ids a text of its own makes an expected line show which id the tip
        // read.
        for (int id : {101120002, 111900011, 101120028, 101120029, 101120024, 101120025, 101120026, 101120027,
                       101120030, 103520039})
            words[id] = T(id);
        // Every condition and stage text reads its built-in default.
        Skill(kNoBonusSkill, "青龙啸", "前缀|x描述的尾巴", 1, 0, 15);
        // The tail of a description starts two characters after the start of the bar, so the y is
        // dropped too and this one shows as "第二段".
        Skill(kBonusSkill, "白虎扑", "第一段|y第二段", 2, 120, 0);
        // The id is in the table but only at level 2, which separates a failed level-1 lookup from
        // a skill that does not exist at all.
        fixtures::SkillTipSkill only;
        only.id = kNoLevelOne;
        only.level = 2;
        tables.skills.push_back(only);
        pictures = {kNoBonusSkill, kBonusSkill};
        // The only stage row, found under the key "2_5" made of type and level. A key such as
        // "3_4" therefore has no system conditions to list.
        fixtures::BeastStage stage;
        stage.type = 2;
        stage.level = 5;
        // Mount 3 (not met), amulet 35 (met, shown as 3), an unknown kind 9 (no line),
        // star array 20 (not met, shown as 2).
        stage.needSys = "1|3;5|35;9|1;7|20";
        tables.beasts.push_back(stage);
        fixtures::CommonAttribute attr;
        attr.id = kNoBonusSkill;
        // Distinct numbers tie each label to its column. The second form lists them as 3, 8, 4, 5,
        // 7, 0, 9, 10: the value 2 has no line, while the zero still gets one.
        attr.values = {{2, 3, 4, 5, 0, 7, 8, 9, 10}};  // values 2 to 10; the 6th is 0
        tables.attributes.push_back(attr);
    }
    // Adds a level-1 row, the level both tips read. Kind 1 shows text 101120002 and kind 2 text
    // 111900011; `ignore` goes into superAttack, the defence-ignoring value.
    void Skill(int id, const std::string& name, const std::string& describe, int kind, int attack, int ignore) {
        fixtures::SkillTipSkill s;
        s.id = id;
        s.level = 1;
        s.name = name;
        s.describe = describe;
        s.kind = kind;
        s.addAttack = attack;
        s.superAttack = ignore;
        tables.skills.push_back(s);
    }
    // Adds the hero's side of the conditions: amulet 40 meets the stage row's 35, star array 10
    // misses its 20, and no mount is set here for its 3. Callers wrap this in
    // ASSERT_NO_FATAL_FAILURE because a fatal failure leaves only the function it happens in.
    void StartWithBeasts() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Beast(2, 7);  // white tiger at 7
        Beast(3, 1);  // vermilion bird at 1
        m_hero->SetAmuletID(40);
        m_hero->SetStarArrayID(10);
    }
    Dax::CSiLingFuTiTips1& First() { return Tips().GetSiLingFuTiTips1(); }
    Dax::CSiLingFuTiTips2& Second() { return Tips().GetSiLingFuTiTips2(); }
    static std::string Id(int skill) { return std::to_string(skill); }

    struct Line {
        std::string text;
        std::vector<int> colour;
    };
    // The list of the second form from its top line down.
    std::vector<Line> ListLines() {
        // Children that are not static texts are skipped, so a line count taken from here counts
        // texts alone.
        std::vector<Dax::CStaticText*> texts;
        for (engine::Node* child : Second().GetList()->getChildren())
            if (auto* t = dynamic_cast<Dax::CStaticText*>(child)) texts.push_back(t);
        // Sorting by position checks the order the player sees, not the order in which children
        // were added. A larger y is higher up, hence the descending comparison.
        std::sort(texts.begin(), texts.end(), [](Dax::CStaticText* a, Dax::CStaticText* b) {
            return a->getPositionY() > b->getPositionY();
        });
        std::vector<Line> lines;
        for (Dax::CStaticText* t : texts) lines.push_back({t->GetText(), {t->GetColor().r, t->GetColor().g, t->GetColor().b}});
        return lines;
    }
};

}  // namespace

// The hero has the white tiger at 7 and the vermilion bird at 1. "2_7" is the boundary: an equal
// stage counts as reached, while "2_8" does not. Only "2_5" has a stage row, so the other cases
// also show that this form opens without one.
TEST_F(BeastsTip, TheFirstFormSaysWhetherTheStageIsReached) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    const struct {
        const char* key;
        bool reached;
        std::string stageLine;
    } cases[] = {{"2_5", true, "需要白虎纹达到5阶(已达成)"},
                 {"3_4", false, "需要朱雀纹达到4阶(未达成)"},
                 {"2_7", true, "需要白虎纹达到7阶(已达成)"},
                 {"2_8", false, "需要白虎纹达到8阶(未达成)"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Tips().ShowSiLingFuTiTips1(c.key, Id(kNoBonusSkill))) << c.key;
        Dax::CWidgetForm* form = First().GetWindow();
        ASSERT_TRUE(Registered(form)) << c.key;
        Dax::CStaticText* mark = Find<Dax::CStaticText>(form, "static_txt2");
        EXPECT_EQ(mark->isVisible(), !c.reached) << c.key;
        // A reached stage hides the mark without writing to it, so the layout's own text is still
        // there; only an unreached one sets the words.
        EXPECT_EQ(mark->GetText(), c.reached ? Layout("static_txt2") : "【尚未领悟】") << c.key;
        EXPECT_EQ(TextOf(form, "static_txt5"), c.stageLine) << c.key;
        EXPECT_EQ(ColourOf(form, "static_txt5"), c.reached ? kGreen : kRed) << c.key;
    }
}

// The two numbers treat zero differently: an attack bonus of 0 reads "无加成", while a
// defence-ignoring value of 0 is printed as "0".
TEST_F(BeastsTip, TheFirstFormShowsTheSkillsLevelOneValues) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    const struct {
        int skill;
        std::string type, attack, ignore, tail;
    } cases[] = {{kNoBonusSkill, T(101120002), "无加成", "15", "描述的尾巴"},
                 {kBonusSkill, T(111900011), "120", "0", "第二段"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("2_5", Id(c.skill))) << c.skill;
        Dax::CWidgetForm* form = First().GetWindow();
        EXPECT_EQ(TextOf(form, "static_txt3"), c.skill == kNoBonusSkill ? "青龙啸" : "白虎扑");
        EXPECT_EQ(TextOf(form, "static_txt9"), c.type) << c.skill;
        EXPECT_EQ(TextOf(form, "static_txt4"), "技能加成攻击:");
        EXPECT_EQ(TextOf(form, "static_txt6"), c.attack) << c.skill;
        EXPECT_EQ(TextOf(form, "static_txt7"), "无视防御伤害:");
        EXPECT_EQ(TextOf(form, "static_txt8"), c.ignore) << c.skill;
        EXPECT_EQ(TextOf(form, "static_txt10"), c.tail) << c.skill;
        EXPECT_EQ(Find<Dax::CIcon>(form, "icon1")->getKey(), c.skill);
        EXPECT_EQ(form->getZOrder(), 100);
    }
}

TEST_F(BeastsTip, ASkillTypeTextTheTableLacksIsSetEmpty) {
    // An id the text table lacks reads as an empty text: the layout's words go.
    words[101120002] = kLeaveOut;
    words[111900011] = kLeaveOut;
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    // Each kind goes through both forms because they hold the type text in different widgets,
    // static_txt9 in the first and static_txt4 in the second.
    for (int skill : {kNoBonusSkill, kBonusSkill}) {
        ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("2_5", Id(skill))) << skill;
        EXPECT_EQ(TextOf(First().GetWindow(), "static_txt9"), "") << skill;
        ASSERT_TRUE(Tips().ShowSiLingFuTiTips2("2_5", Id(skill))) << skill;
        EXPECT_EQ(TextOf(Second().GetWindow(), "static_txt4"), "") << skill;
    }
    EXPECT_EQ(ReportLines("返回空字符串"), 0);
}

// The tail starts two bytes after the first bar. In "a|b|c" the bar is at 1, so the tail starts at
// 3 and is "|c"; in "|ab" it starts at 2 and is "b". A bar at the very end would put the start
// beyond the string, and that gives an empty tail, as does a text without a bar.
TEST_F(BeastsTip, TheDescriptionTailNeverReadsPastTheEnd) {
    const struct {
        const char* describe;
        const char* tail;
    } cases[] = {{"前缀|x尾巴", "尾巴"}, {"a|b|c", "|c"}, {"|ab", "b"},
                 {"结尾|", ""},         {"结尾|x", ""},   {"没有竖线", ""}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Dax::silingtip::DescriptionTail(c.describe), c.tail) << c.describe;
}

// Without an underscore the whole key serves as both numbers, so "12" gives 12 and 12. An empty
// side reads as 0, and a second underscore ends the stage, so "1_2_3" gives 1 and 2.
TEST_F(BeastsTip, KeysSplitAtTheFirstUnderscore) {
    const struct {
        const char* key;
        int type, stage;
    } cases[] = {{"2_5", 2, 5}, {"12", 12, 12}, {"3_", 3, 0}, {"_4", 0, 4}, {"1_2_3", 1, 2}, {"", -1, -2}};
    for (const auto& c : cases) {
        // The two start values differ from each other and from the other cases' results, so the
        // empty key proves that neither output is written.
        int type = -1, stage = -2;
        Dax::CSiLingFuTiTips1::SplitParam(c.key, type, stage);
        EXPECT_EQ(type, c.type) << c.key;
        EXPECT_EQ(stage, c.stage) << c.key;
    }
}

// Records are checked before the open window is touched, so a refused call leaves it alone. This
// differs from a missing widget, which is found only after the old window has gone.
TEST_F(BeastsTip, MissingRecordsRefuseAndKeepAnOpenTip) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("2_5", Id(kBonusSkill)));
    Dax::CWidgetForm* open = First().GetWindow();
    const struct {
        const char* key;
        std::string skill;
    } cases[] = {{"5_1", Id(kNoBonusSkill)},   // no beast type 5
                 {"1_1", Id(kNoBonusSkill)},   // the hero has no azure dragon state
                 {"2_5", "4242"},              // no such skill
                 {"2_5", Id(kNoLevelOne)},     // no level-1 row
                 {"", Id(kNoBonusSkill)},
                 {"2_5", ""}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Tips().ShowSiLingFuTiTips1(c.key, c.skill)) << c.key << " " << c.skill;
        EXPECT_FALSE(Tips().ShowSiLingFuTiTips2(c.key, c.skill)) << c.key << " " << c.skill;
        EXPECT_EQ(First().GetWindow(), open);
        EXPECT_TRUE(Registered(open));
        EXPECT_FALSE(Second().IsOpen());
    }
    // The refused calls with a known skill asked for other skills than the open one, so the old
    // name shows that the window's contents were not partly rewritten either.
    EXPECT_EQ(TextOf(open, "static_txt3"), "白虎扑");
}

// Start() is called directly because StartWithBeasts() would go on to add beast states, which this
// case does without.
TEST_F(BeastsTip, WithoutTheBeastsLogicNothingOpens) {
    withBeasts = false;
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(Tips().ShowSiLingFuTiTips1("2_5", Id(kNoBonusSkill)));
    EXPECT_FALSE(Tips().ShowSiLingFuTiTips2("2_5", Id(kNoBonusSkill)));
    EXPECT_EQ(Windows(), 0u);
}

// Expects 13 lines: one for attack, three for the four conditions, one for the stage and eight
// attributes. The unknown kind 9 is dropped although its need of 1 is not met.
TEST_F(BeastsTip, TheSecondFormListsAttackConditionsStageAndAttributesInOrder) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips2("2_5", Id(kNoBonusSkill)));
    Dax::CWidgetForm* form = Second().GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(TextOf(form, "static_txt3"), "青龙啸");
    EXPECT_EQ(TextOf(form, "static_txt4"), T(101120002));
    // The mark depends on the beast's stage alone: 7 reaches 5, so it is hidden even though the
    // mount and star array conditions below are not met.
    EXPECT_FALSE(Find<Dax::CStaticText>(form, "static_txt2")->isVisible());
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {"技能加成攻击:无加成", kBlue},
        {"需要坐骑系统升到3阶(未达成)", kRed},
        {"需要护符系统升到3阶(已达成)", kGreen},
        {"需要星阵系统升到2阶(未达成)", kRed},
        {"需要白虎纹达到5阶(已达成)", kGreen},
        {T(101120028) + "3", kSilver},
        {T(101120029) + "8", kSilver},
        {T(101120024) + "4", kSilver},
        {T(101120025) + "5", kSilver},
        {T(101120026) + "7", kSilver},
        {T(101120027) + "0", kSilver},
        {T(101120030) + "9", kSilver},
        {T(103520039) + " +10", kSilver},
    };
    const std::vector<Line> lines = ListLines();
    // Fatal on purpose: the loop below indexes `expected` by the number of lines found.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].first) << i;
        EXPECT_EQ(lines[i].colour, expected[i].second) << i;
    }
    // The lines stack without gaps from the bottom of the list; its top shows first.
    Dax::CWidgetForm* list = Second().GetList();
    // Adds up the heights of all children, so a gap or an overlap between lines would show as a
    // difference from the list's own height. The comparison allows one unit for each line.
    float height = 0;
    for (engine::Node* child : list->getChildren()) height += child->getContentSize().height;
    EXPECT_FLOAT_EQ(list->getContentSize().width, 407);
    EXPECT_NEAR(list->getContentSize().height, height, lines.size());
    Dax::CScrollWidget* scroll = Second().GetScroll();
    // The list's y is its bottom edge. With a scroll area 300 high and a list 500 high, for
    // example, y is -200 and the top edge lies at 300, level with the top of the area.
    EXPECT_FLOAT_EQ(list->getPositionY(), scroll->getContentSize().height - list->getContentSize().height);
}

// Type 3 level 4 has no stage row and this skill no attribute row, so both groups drop out and the
// form still opens. The stage line remains because it comes from the key and the hero's state,
// here 1 against 4.
TEST_F(BeastsTip, TheSecondFormWithoutAStageRecordOrAttributes) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips2("3_4", Id(kBonusSkill)));
    const std::vector<Line> lines = ListLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "技能加成攻击:120");
    EXPECT_EQ(lines[1].text, "需要朱雀纹达到4阶(未达成)");
    EXPECT_EQ(lines[1].colour, kRed);
    Dax::CStaticText* mark = Find<Dax::CStaticText>(Second().GetWindow(), "static_txt2");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->GetText(), "【尚未领悟】");
}

// Each form keeps one window of its own. Showing a form again replaces that window and its
// contents, while the other form's window and list stay untouched.
TEST_F(BeastsTip, TheFirstFormReplacesItselfAndLeavesTheSecondAsItWas) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips2("2_5", Id(kNoBonusSkill)));
    Dax::CWidgetForm* second = Second().GetWindow();
    const size_t secondLines = ListLines().size();
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("2_5", Id(kNoBonusSkill)));
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("3_4", Id(kBonusSkill)));
    EXPECT_EQ(TextOf(First().GetWindow(), "static_txt3"), "白虎扑");
    EXPECT_EQ(Second().GetWindow(), second);
    EXPECT_EQ(ListLines().size(), secondLines);
    EXPECT_EQ(Windows(), 2u) << "one window of each form";
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips2("3_4", Id(kBonusSkill)));
    EXPECT_EQ(ListLines().size(), 2u) << "a new list for the new skill";
    EXPECT_EQ(Windows(), 2u);
}

// The layout file is rewritten while a tip is open, and the next call already sees the change, so
// a layout is read on each show. The full layout must be put back before the next round, whose
// first call has to succeed.
TEST_F(BeastsTip, MissingWidgetsCloseTheOldWindowAndShowNothing) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    for (const char* omit : {"icon1", "static_txt5", "static_txt10", "currency_btn_close_u21"}) {
        ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("2_5", Id(kNoBonusSkill)));
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "silingfuti_tips1.ui", {omit}));
        EXPECT_FALSE(Tips().ShowSiLingFuTiTips1("2_5", Id(kNoBonusSkill))) << omit;
        EXPECT_FALSE(First().IsOpen()) << omit;
        EXPECT_EQ(Windows(), 0u) << omit;
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "silingfuti_tips1.ui"));
    }
    for (const char* omit : {"flip_area1", "currency_icon_d1", "static_txt4"}) {
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "silingfuti_tips2.ui", {omit}));
        EXPECT_FALSE(Tips().ShowSiLingFuTiTips2("2_5", Id(kNoBonusSkill))) << omit;
        EXPECT_FALSE(Second().IsOpen()) << omit;
        // The list pointer must not outlive a failed build, since ListLines() and other callers
        // reach the children through it.
        EXPECT_EQ(Second().GetList(), nullptr) << omit;
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "silingfuti_tips2.ui"));
    }
    // The second form also needs this layout for its list. Checking the result of the removal
    // makes sure that the refusal below is due to the file being gone.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/itemsbar.ui").c_str()), 0);
    EXPECT_FALSE(Tips().ShowSiLingFuTiTips2("2_5", Id(kNoBonusSkill)));
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(BeastsTip, CloseButtonsPostCloseAll) {
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips1("2_5", Id(kNoBonusSkill)));
    ASSERT_TRUE(Tips().ShowSiLingFuTiTips2("2_5", Id(kNoBonusSkill)));
    // Takes away what opening the tips posted, so the next check sees only the message of the tap.
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(Second().GetWindow(), "currency_btn_close_u21")));
    // The button only posts the message; the windows close when the manager handles it, which is
    // why the test passes it on by hand. One message closes both forms, whichever button was
    // tapped.
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_TRUE(Tips().MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(First().IsOpen());
    EXPECT_FALSE(Second().IsOpen());
    EXPECT_EQ(Windows(), 0u);
    // A closed tip's handler posts nothing.
    First().OnCloseBtnClicked(nullptr);
    EXPECT_TRUE(Posted().empty());
}

// ---- the four-beasts table and the hero's states ----

TEST_F(BeastsTip, SystemConditionsMeasureTheHerosSystems) {
    // The kinds measured here are 1 mount layer, 2 mount weapon, 4 hidden weapon, 5 amulet, 6
    // cloak and 7 star array. Any other kind measures 0, so "9|0" is met and "9|1" is not.
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    Dax::SPlayHorseInfo* horse = new Dax::SPlayHorseInfo();
    horse->nHorseLayer = 4;
    m_hero->SetHorseInfo(horse);
    // A negative value must stay negative: -2 misses the need of 0 in "2|0", which a value raised
    // to 0 would meet.
    m_hero->SetHorseWeapon(-2);
    m_hero->SetHiddenWeapon(6);
    m_hero->SetCloakModelID(300);
    const struct {
        const char* text;
        bool all;
        std::vector<std::vector<int>> entries;  // kind, need, current, met
    } cases[] = {
        {"", true, {}},
        {"1|4", true, {{1, 4, 4, 1}}},
        {"1|5;2|0", false, {{1, 5, 4, 0}, {2, 0, -2, 0}}},
        {"4|6|99;6", true, {{4, 6, 6, 1}}},  // extra parts ignored, one-part pieces skipped
        {"5|35;7|20", false, {{5, 35, 40, 1}, {7, 20, 10, 0}}},
        {"6|300;;9|0", true, {{6, 300, 300, 1}, {9, 0, 0, 1}}},
        {"9|1", false, {{9, 1, 0, 0}}},
    };
    for (const auto& c : cases) {
        // Starts with three stale entries to show that the parser empties the list first; an empty
        // text must leave none and count as met.
        std::vector<Dax::SSysCmd> out(3);
        EXPECT_EQ(Dax::CFourBeastsDataMgr::ParseNeedSys(c.text, out), c.all) << c.text;
        std::vector<std::vector<int>> got;
        for (const Dax::SSysCmd& e : out) got.push_back({e.kind, e.need_value, e.cur_value, e.is_met ? 1 : 0});
        EXPECT_EQ(got, c.entries) << c.text;
    }
}

TEST_F(BeastsTip, TableLookupsAndBeastStates) {
    // A second row for the key "2_5", added before the start so that it lands in the table after
    // the fixture's row.
    fixtures::BeastStage again;
    again.type = 2;
    again.level = 5;
    again.skill1 = 99;
    tables.beasts.push_back(again);
    ASSERT_NO_FATAL_FAILURE(StartWithBeasts());
    Dax::CFourBeastsDataMgr* table = Dax::CFourBeastsDataMgr::GetInstance();
    ASSERT_NE(table, nullptr);
    const Dax::SFourBeasts* first = table->GetDataByID("2_5");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->need_sys, "1|3;5|35;9|1;7|20") << "the earlier row of a key";
    EXPECT_EQ(first->type, 2);
    EXPECT_EQ(first->level, 5);
    EXPECT_EQ(table->GetDataByID("2_6"), nullptr);
    // Keys match exactly; a trailing blank is not trimmed.
    EXPECT_EQ(table->GetDataByID("2_5 "), nullptr);
    Beast(2, 9);  // a later state of the same type
    // The hero has states for types 2 and 3 alone, so these types, in and out of the range of
    // beasts, give null.
    for (int type : {0, 1, 4, 5, -1}) EXPECT_EQ(m_beasts->GetBeastInfoByType(type), nullptr) << type;
    ASSERT_NE(m_beasts->GetBeastInfoByType(2), nullptr);
    EXPECT_EQ(m_beasts->GetBeastInfoByType(2)->level, 7) << "the first state of a type";
    EXPECT_EQ(m_beasts->GetBeastInfoByType(3)->level, 1);
}

}  // namespace pettipstest
