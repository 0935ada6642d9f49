// The mount skill tip: its four variants from the hero's mount and the tables, the
// experience gauge, a fresh record at every show, and refusals that leave it closed.
#include "SkillTipsKit.h"

#include "Engine/Sprite.h"
#include "Utility/Utility.h"

namespace skilltipstest {
namespace {

// Skills of the mount: 4101 opens at grade 2, 4102 at grade 5.
const int kGallop = 4101;
const int kStorm = 4102;
const int kNoRow = 4103;  // a skill without a mount-skill row

class HorseSkillTipTest : public SkillTipsTest {
protected:
    void SetUp() override {
        SkillTipsTest::SetUp();
        fixtures::SkillTipSkill gallop;
        gallop.id = kGallop, gallop.name = "疾驰", gallop.describe = "奔行如风";
        fixtures::SkillTipSkill storm;
        storm.id = kStorm, storm.name = "风暴", storm.describe = "卷起狂风";
        fixtures::SkillTipSkill plain;
        plain.id = kNoRow, plain.name = "无名", plain.describe = "无";
        tables.skills = {gallop, storm, plain};
        tables.horseSkills = {{kGallop, 2}, {kStorm, 5}};
        tables.horseGrades = {{3, 5}, {4, 8}};  // grade, highest skill level
        tables.horseSkillExp = {{"4101_4", 400}, {"4101_5", 900}, {"4101_3", 0}, {"4102_7", 50}};
        pictures = {kGallop, kStorm, kNoRow};
    }

    std::string Colour(Dax::CStaticText* text) const {
        const engine::Color3B c = text->GetColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    Dax::CHorseSkillTips& Tip() { return m_tips->GetHorseSkillTips(); }
};

TEST_F(HorseSkillTipTest, TheVariantFollowsActivationLevelAndTheGradesCap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int grade;
        int skill;
        short level;
        int type;
        const char* variantOnly;  // a widget only this variant's form has
        int stateText;
        const char* colour;
    };
    const Case cases[] = {
        {3, kGallop, 10, 0, nullptr, 100420025, "255,255,0"},   // full, whatever the grade's cap
        {3, kGallop, 5, 1, "static_txt_mc", 100420026, "255,0,0"},  // the grade's cap reached
        {3, kGallop, 4, 2, "currency_frame_load1", 100420027, "0,255,0"},
        {4, kGallop, 7, 2, "currency_frame_load1", 100420027, "0,255,0"},
        {3, kGallop, 6, 1, "static_txt_mc", 100420026, "255,0,0"},   // above the cap
        {3, kStorm, 7, 3, "static_txt_nr2", 100420028, "255,0,0"},    // opens at grade 5
        {4, kStorm, 10, 3, "static_txt_nr2", 100420028, "255,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " level " + std::to_string(c.level) + " grade " +
                     std::to_string(c.grade));
        Mount(c.grade, {{c.level, c.skill, 150}});
        ASSERT_TRUE(Tip().ShowTips(c.skill));
        Dax::CWidgetForm* form = Tip().GetWindow();
        ASSERT_TRUE(Registered(form));
        EXPECT_EQ(Tip().GetSkillInfo().type, c.type);
        Dax::CStaticText* state = Find<Dax::CStaticText>(form, "namelevel_txt");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->GetText(), T(c.stateText));
        EXPECT_EQ(Colour(state), c.colour);
        Dax::CWidgetForm* variant = Tip().GetVariantForm();
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(TextOf(variant, "neili_txt"), T(100420029));
        EXPECT_EQ(TextOf(variant, "static_txt_nr"), c.skill == kGallop ? "奔行如风" : "卷起狂风");
        if (c.variantOnly) {
            EXPECT_NE(variant->GetChild(c.variantOnly), nullptr);
        }
        Tip().CloseTips();
        EXPECT_EQ(Windows(), 0u);
        EXPECT_EQ(Tip().GetVariantForm(), nullptr);
    }
}

TEST_F(HorseSkillTipTest, EachVariantFillsItsOwnRows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int grade;
        short level;
        int skill;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    const Case cases[] = {
        {3, 10, kGallop, {{"static_txt_ts", T(100420030)}}},
        {3, 5, kGallop,
         {{"static_txt_nr2", T(100420031)}, {"static_txt_mc", "疾驰"}, {"static_txt_ms", "奔行如风"},
          {"static_txt_ts", T(100420032)}}},
        {3, 4, kGallop,
         {{"static_txt_nr2", T(100420031)},
          {"static_txt_mc", "疾驰"},
          {"static_txt_jnjy", T(100420033)},
          {"static_txt_sz", "150/400"},
          {"static_txt_szbfb", "37%"},
          {"static_txt_ts", T(100420034)}}},
        {3, 1, kStorm, {{"static_txt_nr2", T(100420035)}, {"static_txt_ts", T(100420036)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Mount(c.grade, {{c.level, c.skill, 150}});
        ASSERT_TRUE(Tip().ShowTips(c.skill));
        Dax::CWidgetForm* form = Tip().GetWindow();
        EXPECT_EQ(TextOf(form, "skilltype_txt"), c.skill == kGallop ? "疾驰" : "风暴");
        for (const auto& row : c.rows) EXPECT_EQ(TextOf(Tip().GetVariantForm(), row.first), row.second) << row.first;
        ASSERT_NE(Find<Dax::CStaticText>(Tip().GetVariantForm(), "static_txt_nr"), nullptr);
        EXPECT_EQ(Find<Dax::CStaticText>(Tip().GetVariantForm(), "static_txt_nr")->GetReturnWidth(),
                  PixelToPhysical(220));
        Tip().CloseTips();
    }
}

TEST_F(HorseSkillTipTest, TheGaugeShowsTruncatedPercentOfTheNeededExperience) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int exp;
        short level;
        float bar;
        const char* figures;
        const char* share;
    };
    const Case cases[] = {{150, 4, 37.f, "150/400", "37%"},
                          {399, 4, 99.f, "399/400", "99%"},
                          {0, 4, 0.f, "0/400", "0%"},
                          {900, 4, 225.f, "900/400", "225%"},
                          {2000000000, 4, 500000000.f, "2000000000/400", "500000000%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figures);
        Mount(3, {{c.level, kGallop, c.exp}});
        ASSERT_TRUE(Tip().ShowTips(kGallop));
        Dax::CWidgetForm* variant = Tip().GetVariantForm();
        Dax::CProgressUI* bar = Find<Dax::CProgressUI>(variant, "currency_frame_load1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetPercentage(), std::min(c.bar, 100.f));
        EXPECT_EQ(TextOf(variant, "static_txt_sz"), c.figures);
        EXPECT_EQ(TextOf(variant, "static_txt_szbfb"), c.share);
        Tip().CloseTips();
    }
}

TEST_F(HorseSkillTipTest, WithoutNeededExperienceTheFiguresKeepTheirLayoutTexts) {
    tables.horseGrades = {{3, 5}};
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{3, kGallop, 20}});  // "4101_3" needs 0
    ASSERT_TRUE(Tip().ShowTips(kGallop));
    Dax::CWidgetForm* variant = Tip().GetVariantForm();
    EXPECT_EQ(TextOf(variant, "static_txt_jnjy"), T(100420033));
    for (const char* name : {"static_txt_sz", "static_txt_szbfb", "static_txt_ts"})
        EXPECT_EQ(TextOf(variant, name), Layout(name)) << name;
}

// The record starts afresh at every show: what the mount and the tables do not say
// never comes from the skill shown before.
TEST_F(HorseSkillTipTest, EveryShowStartsFromTheRecordsStartValues) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{4, kGallop, 150}});
    ASSERT_TRUE(Tip().ShowTips(kGallop));
    EXPECT_EQ(Tip().GetSkillInfo().neededExperience, 400);
    Tip().CloseTips();

    struct Case {
        const char* what;
        std::function<void()> prepare;
        int skill;
        int type;
        const char* name;
    };
    const Case cases[] = {
        {"no mount-skill row", [] {}, kNoRow, 3, ""},
        {"no entry in the mount's list", [this] { Mount(3, {{4, kStorm, 10}}); }, kGallop, 2, "疾驰"},
        {"no basic row of the grade", [this] { Mount(9, {{4, kGallop, 150}}); }, kGallop, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mount(3, {{4, kGallop, 150}});
        ASSERT_TRUE(Tip().ShowTips(kGallop));
        Tip().CloseTips();
        c.prepare();
        ASSERT_TRUE(Tip().ShowTips(c.skill));
        const Dax::TIPS_SKILL_INFO& info = Tip().GetSkillInfo();
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.level, 0);
        EXPECT_EQ(info.experience, 0);
        EXPECT_NE(info.neededExperience, 400);
        Tip().CloseTips();
    }
    // Without any mount record the tip reads not activated, with no name.
    delete m_hero;
    m_hero = new Dax::CRole();
    ASSERT_TRUE(Tip().ShowTips(kGallop));
    EXPECT_EQ(Tip().GetSkillInfo().type, 3);
    EXPECT_EQ(Tip().GetSkillInfo().name, "");
    EXPECT_EQ(TextOf(Tip().GetWindow(), "namelevel_txt"), T(100420028));
}

TEST_F(HorseSkillTipTest, ATipAlreadyOpenChangesNothingForAnySkill) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{4, kGallop, 150}, {1, kStorm, 0}});
    ASSERT_TRUE(Tip().ShowTips(kGallop));
    Dax::CWidgetForm* first = Tip().GetWindow();
    Dax::CWidgetForm* variant = Tip().GetVariantForm();
    EXPECT_TRUE(Tip().ShowTips(kStorm));
    EXPECT_TRUE(Tip().ShowTips(kGallop));
    EXPECT_EQ(Tip().GetWindow(), first);
    EXPECT_EQ(Tip().GetVariantForm(), variant);
    EXPECT_EQ(TextOf(first, "skilltype_txt"), "疾驰");
    EXPECT_EQ(Tip().GetSkillInfo().type, 2);
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(HorseSkillTipTest, TheTipHangsItsVariantFromTheListTopAtItsLayoutPlace) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{4, kGallop, 150}});
    ASSERT_TRUE(Tip().ShowTips(kGallop));
    Dax::CWidgetForm* form = Tip().GetWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getZOrder(), 100);
    EXPECT_EQ(form->getPositionX(), 330.f);
    EXPECT_EQ(form->getPositionY(), 140.f);
    Dax::CScrollWidget* list = Find<Dax::CScrollWidget>(form, "flip_area");
    ASSERT_NE(list, nullptr);
    Dax::CWidgetForm* variant = Tip().GetVariantForm();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(list->GetContainer(), variant);
    EXPECT_EQ(list->GetDirection(), 1);
    EXPECT_EQ(variant->getPositionY() + variant->getContentSize().height, list->getContentSize().height);
    // The skill's picture sits in the icon at its corner.
    Dax::CIcon* icon = Find<Dax::CIcon>(form, "icon_tbmc");
    ASSERT_NE(icon, nullptr);
    bool picture = false;
    for (engine::Node* child : icon->getChildren())
        if (dynamic_cast<engine::Sprite*>(child) && child->getPositionX() == 0.f && child->getPositionY() == 0.f)
            picture = true;
    EXPECT_TRUE(picture);
    EXPECT_TRUE(Tip().IsContainsPoint(Middle(form)));
    EXPECT_FALSE(Tip().IsContainsPoint(engine::Vec2(2.f, 2.f)));
}

// A missing widget, picture or variant form opens nothing and answers false; the
// next show with everything in place opens normally.
TEST_F(HorseSkillTipTest, AMissingPieceOpensNothingAndAnswersFalse) {
    pictures = {kStorm, kNoRow};  // 4101 has no picture
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{4, kStorm, 0}, {1, kGallop, 0}});
    EXPECT_FALSE(Tip().ShowTips(kGallop));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows(), 0u);

    struct Case {
        const char* file;
        std::vector<std::string> omit;  // empty: the file is removed
    };
    const Case cases[] = {
        {"player_mounts_tips.ui", {"icon_tbmc"}},         {"player_mounts_tips.ui", {"currency_btn_close_u1"}},
        {"player_mounts_tips.ui", {"skilltype_txt"}},     {"player_mounts_tips.ui", {"namelevel_txt"}},
        {"player_mounts_tips.ui", {"flip_area"}},         {"player_mounts_tips_swjh.ui", {}},
        {"player_mounts_tips.ui", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.omit.empty() ? " removed" : " without " + c.omit[0]));
        if (c.omit.empty())
            ASSERT_TRUE(RemoveTree(m_root + "/ui/960X640/" + c.file));
        else
            Cut(c.file, c.omit);
        EXPECT_FALSE(Tip().ShowTips(kStorm));
        EXPECT_FALSE(Tip().IsOpen());
        EXPECT_EQ(Tip().GetWindow(), nullptr);
        EXPECT_EQ(Windows(), 0u);
        Restore(c.file);
        EXPECT_TRUE(Tip().ShowTips(kStorm));
        EXPECT_TRUE(Registered(Tip().GetWindow()));
        Tip().CloseTips();
    }
}

// A variant form missing its rows stops filling at the first one that is missing.
TEST_F(HorseSkillTipTest, AVariantStopsFillingAtItsFirstMissingRow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{4, kGallop, 150}});
    Cut("player_mounts_tips_kjxsj.ui", {"static_txt_jnjy"});
    ASSERT_TRUE(Tip().ShowTips(kGallop));
    Dax::CWidgetForm* variant = Tip().GetVariantForm();
    EXPECT_EQ(TextOf(variant, "static_txt_ms"), "奔行如风");
    for (const char* name : {"static_txt_sz", "static_txt_szbfb", "static_txt_ts"})
        EXPECT_EQ(TextOf(variant, name), Layout(name)) << name;
    Dax::CProgressUI* bar = Find<Dax::CProgressUI>(variant, "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPercentage(), 0.f);
}

TEST_F(HorseSkillTipTest, ItsCloseButtonPostsTheCloseOfEveryTip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Mount(3, {{4, kGallop, 150}});
    ASSERT_TRUE(m_tips->ShowHorseSkillTips(kGallop));
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(Tip().GetWindow(), "currency_btn_close_u1")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_TRUE(m_tips->MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_EQ(Windows(), 0u);
    EXPECT_FALSE(Tip().IsOpen());
}

}  // namespace
}  // namespace skilltipstest
