// The pet information tip (a pet template's bonuses at a point) and the pet skill tip (a
// skill without a level in the passive-skill layout).

#include <gtest/gtest.h>

#include "PetTipsKit.h"

namespace pettipstest {

namespace {

// The first two ids are given templates in SetUp. The third is left without one, to stand for an
// unknown pet.
const unsigned int kFourBonuses = 31;
const unsigned int kOneBonus = 32;
const unsigned int kNoPet = 99;
const int kPetSkill = 5101;

// Tests fill the tables through this fixture before Start and then open the tip through the
// manager, since the conversion to UI units happens there.
class PetInfoTip : public PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        // These are the labels of the bonus lines together with the tip's fixed texts. Tests
        // compare against T(id), so a label put on the wrong row shows up as a different text.
        for (int id : {100820032, 100820048, 103520034, 103520037, 103520039, 100820034, 101320011, 101310022,
                       101310023, 101310024})
            words[id] = T(id);
        // Max HP 100, attack 30, defence 20, crit 5.
        petTemplates.push_back({kFourBonuses, Pet(30, 20, 5, 0, 100, 0)});
        // The single bonus of 7 sits among zeros. It shows that a zero takes no row, because the 7
        // is expected in the first one.
        petTemplates.push_back({kOneBonus, Pet(0, 0, 0, 7, 0, 0)});
    }
    Dax::CPetInforTips& Tip() { return Tips().GetPetInfoTips(); }
    Dax::CWidgetForm* Form() { return Tip().GetWindow(); }
};

}  // namespace

// Rows are filled by attribute id and not by the order of the template's arguments. Here 8 gives
// +100, 11 gives +30 and 12 gives +20, which uses up the three rows the layout has.
TEST_F(PetInfoTip, BonusLinesGoInAscendingAttributeOrderAndStopAtThree) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetInfoTips(kFourBonuses, engine::Vec2(0, 0)));
    ASSERT_TRUE(Registered(Form()));
    // Crit, the fourth entry by id, is left out.
    EXPECT_EQ(TextOf(Form(), "abl_txt1"), T(100820032) + ":+100");
    EXPECT_EQ(TextOf(Form(), "abl_txt2"), T(103520034) + ":+30");
    EXPECT_EQ(TextOf(Form(), "abl_txt3"), T(103520037) + ":+20");
    EXPECT_EQ(TextOf(Form(), "skill_txt"), T(101320011));
    EXPECT_EQ(TextOf(Form(), "intro_txt2"), T(101310022));
    EXPECT_EQ(TextOf(Form(), "intro_txt1"), T(101310023));
    EXPECT_EQ(TextOf(Form(), "name_txt"), T(101310024));
    EXPECT_EQ(Find<Dax::CStaticImage>(Form(), "currency_grid_611")->GetStrImage(), "item_baiyinv.png");
}

// Rows without a bonus are left alone and not cleared, so they still read as the layout wrote
// them.
TEST_F(PetInfoTip, OneBonusWritesOnlyTheFirstRow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetInfoTips(kOneBonus, engine::Vec2(0, 0)));
    EXPECT_EQ(TextOf(Form(), "abl_txt1"), T(103520039) + ":+7");
    EXPECT_EQ(TextOf(Form(), "abl_txt2"), Layout("abl_txt2"));
    EXPECT_EQ(TextOf(Form(), "abl_txt3"), Layout("abl_txt3"));
}

// This tip does not replace its window. While it is open a further show returns false and changes
// nothing, so a caller that wants another pet has to close the tips first.
TEST_F(PetInfoTip, AnOpenTipRefusesTheNextPet) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetInfoTips(kOneBonus, engine::Vec2(0, 0)));
    Dax::CWidgetForm* first = Form();
    EXPECT_FALSE(Tips().ShowPetInfoTips(kFourBonuses, engine::Vec2(0, 0)));
    EXPECT_EQ(Form(), first);
    EXPECT_TRUE(Registered(first));
    EXPECT_EQ(TextOf(first, "abl_txt1"), T(103520039) + ":+7");
    EXPECT_EQ(TextOf(first, "abl_txt2"), Layout("abl_txt2"));
    Tips().CloseAllTips();
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_TRUE(Tips().ShowPetInfoTips(kFourBonuses, engine::Vec2(0, 0)));
}

// False does not mean that no window is open here. The name text is written before the pet is
// looked up and the skill text after it, so the failure leaves a window that is partly filled and
// still has to be closed.
TEST_F(PetInfoTip, AnUnknownPetLeavesTheWindowOpenWithoutBonuses) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(Tips().ShowPetInfoTips(kNoPet, engine::Vec2(0, 0)));
    ASSERT_TRUE(Registered(Form()));
    EXPECT_EQ(TextOf(Form(), "name_txt"), T(101310024));
    EXPECT_EQ(TextOf(Form(), "abl_txt1"), Layout("abl_txt1"));
    EXPECT_EQ(TextOf(Form(), "skill_txt"), Layout("skill_txt"));
}

TEST_F(PetInfoTip, FixedTextsTheTableLacksAreSetEmpty) {
    // An id the text table lacks reads as an empty text: the layout's words go.
    const struct {
        int id;
        const char* widget;
    } cases[] = {{101310022, "intro_txt2"}, {101310023, "intro_txt1"}, {101310024, "name_txt"}, {101320011, "skill_txt"}};
    // The entries are changed before Start, so the text table the tip reads is already without
    // them.
    for (const auto& c : cases) words[c.id] = kLeaveOut;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetInfoTips(kFourBonuses, engine::Vec2(0, 0)));
    for (const auto& c : cases) EXPECT_EQ(TextOf(Form(), c.widget), "") << c.widget;
    // An absent text is accepted silently by this tip; no line about an empty string is expected
    // in the report.
    EXPECT_EQ(ReportLines("返回空字符串"), 0);
}

TEST_F(PetInfoTip, TheManagerHandsOnThePointInUiUnits) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
    // Falls back to 1 when there is no setting or its scale is not positive, which also keeps the
    // divisions below from dividing by zero.
    const float scale = setting && setting->GetScale() > 0 ? setting->GetScale() : 1.f;
    ASSERT_TRUE(Tips().ShowPetInfoTips(kOneBonus, engine::Vec2(300, 120)));
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 300 / scale);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 120 / scale);
    EXPECT_TRUE(Tip().IsContainsPoint(Middle(Form())));

    // At a UI scale of 2 the point is halved.
    ASSERT_NE(setting, nullptr);
    // Needed before the second show, since an open tip would refuse it and the old position would
    // be read.
    Tips().CloseAllTips();
    // The scale is measured against 960 x 640, so 1920 x 1280 gives 2 and the point (300, 120)
    // becomes (150, 60).
    setting->SetScale(1920, 1280);
    ASSERT_FLOAT_EQ(setting->GetScale(), 2.f);
    const bool shown = Tips().ShowPetInfoTips(kOneBonus, engine::Vec2(300, 120));
    // The position is copied out before the scale is put back, with (-1, -1) standing for a show
    // that failed.
    const engine::Vec2 at = shown ? Form()->getPosition() : engine::Vec2(-1, -1);
    // The setting is shared by the whole process, so it is restored before the next ASSERT. An
    // ASSERT that failed earlier would return from the test and leave later ones running at a
    // scale of 2.
    setting->SetScale(static_cast<int>(960 * scale), static_cast<int>(640 * scale));
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(at.x, 150.f);
    EXPECT_FLOAT_EQ(at.y, 60.f);
}

// All six gaps refuse the show and leave no window, but they differ in what is reported: the three
// widgets holding the fixed introduction and name texts give one report line, the other three
// none.
TEST_F(PetInfoTip, MissingWidgetsShowNothingAndTheFixedTextsAreReported) {
    const struct {
        const char* omit;
        bool reported;
    } cases[] = {{"abl_txt2", false}, {"skill_txt", false}, {"currency_grid_611", false},
                 {"intro_txt2", true}, {"intro_txt1", true}, {"name_txt", true}};
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const auto& c : cases) {
        // Start is not repeated: the layout is read again at each show, so rewriting the file is
        // enough for the next case.
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "pettips.ui", {c.omit}));
        EXPECT_FALSE(Tips().ShowPetInfoTips(kFourBonuses, engine::Vec2(0, 0))) << c.omit;
        EXPECT_FALSE(Tip().IsOpen()) << c.omit;
        EXPECT_EQ(Windows(), 0u) << c.omit;
        EXPECT_EQ(ReportLines("美人界面有误，请把PetUILogic.log文件发给Torvik."), c.reported ? 1 : 0)
            << c.omit;
    }
}

// ---- pet skill tip ----

namespace {

// Two skills are set up so that a refused second show can be told from an accepted one by the name
// on the window.
class PetSkillTip : public PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        for (int id : {101120010, 101110016}) words[id] = T(id);
        fixtures::SkillTipSkill s;
        s.id = kPetSkill;
        s.level = 1;
        s.name = "灵狐";
        // The description holds a %s on purpose. This tip has no level to fill in, so the text
        // must reach the window unchanged.
        s.describe = "狐火%s的说明";
        s.kind = 2;
        tables.skills.push_back(s);
        // The same record is reused with another id and name; the table holds its own copy of the
        // first by then.
        s.id = kPetSkill + 1;
        s.name = "玄龟";
        tables.skills.push_back(s);
        pictures = {kPetSkill, kPetSkill + 1};
    }
    Dax::CPetSkillTips& Tip() { return Tips().GetPetSkillTips(); }
    Dax::CWidgetForm* Form() { return Tip().GetWindow(); }
    // Report lines since the last count that was followed by a report.
    int Reports() { return ReportLines("美人被动技能界面有误，请把PetSkillTips.log发给Torvik"); }
};

}  // namespace

// The point passed in lies far from the expected (330, 170), so a tip that followed the touch
// would fail the position checks.
TEST_F(PetSkillTip, ShowsTheSkillWhereTheLayoutPutsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetSkillTips(kPetSkill, engine::Vec2(900, 600)));
    ASSERT_TRUE(Registered(Form()));
    EXPECT_EQ(TextOf(Form(), "namelevel_txt"), "灵狐");
    EXPECT_EQ(TextOf(Form(), "skilltype_txt"), T(101120010));
    EXPECT_EQ(TextOf(Form(), "intro_txt"), "狐火%s的说明");
    EXPECT_EQ(TextOf(Form(), "intro_txt1"), T(101110016));
    EXPECT_EQ(Find<Dax::CIcon>(Form(), "icon")->getKey(), kPetSkill);
    // The given point has no effect: the layout's own place.
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 330);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 170);
    EXPECT_EQ(Reports(), 0);
}

// The widget is set to the empty text instead of keeping the layout's words, and the show still
// succeeds.
TEST_F(PetSkillTip, FixedTextsTheTableLacksAreSetEmpty) {
    words[101120010] = kLeaveOut;
    words[101110016] = kLeaveOut;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetSkillTips(kPetSkill, engine::Vec2(0, 0)));
    EXPECT_EQ(TextOf(Form(), "skilltype_txt"), "");
    EXPECT_EQ(TextOf(Form(), "intro_txt1"), "");
    // Only refusals are reported.
    EXPECT_EQ(ReportLines("返回空字符串"), 0);
    EXPECT_EQ(Reports(), 0);
}

// There are two ways to be refused here: a skill the table does not know, and a tip that is
// already open. Both add one report line, and neither disturbs the windows on screen.
TEST_F(PetSkillTip, RefusalsAreReportedAndKeepAnOpenTip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(Tips().ShowPetSkillTips(4242, engine::Vec2(0, 0)));
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(Windows(), 0u);
    ASSERT_TRUE(Tips().ShowPetSkillTips(kPetSkill, engine::Vec2(0, 0)));
    // This skill exists, so the open tip is the sole reason for the refusal.
    EXPECT_FALSE(Tips().ShowPetSkillTips(kPetSkill + 1, engine::Vec2(0, 0)));
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(TextOf(Form(), "namelevel_txt"), "灵狐");
    EXPECT_EQ(Windows(), 1u);
}

// Unlike the pet information tip, where some gaps pass without a word, each of these widgets gives
// a report line when it is absent.
TEST_F(PetSkillTip, AMissingWidgetRefusesWithTheReport) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* omit : {"currency_btn_close_u1", "icon", "intro_txt", "namelevel_txt", "skilltype_txt", "intro_txt1"}) {
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "passiveskilltips.ui", {omit}));
        EXPECT_FALSE(Tips().ShowPetSkillTips(kPetSkill, engine::Vec2(0, 0))) << omit;
        EXPECT_EQ(Reports(), 1) << omit;
        EXPECT_EQ(Windows(), 0u) << omit;
    }
}

TEST_F(PetSkillTip, TheCloseButtonPostsCloseAll) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetSkillTips(kPetSkill, engine::Vec2(0, 0)));
    // Takes out what was posted up to now, so the list read after the tap holds the button's
    // message alone.
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(Form(), "currency_btn_close_u1")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kCloseAllTips});
    // The button only posts the request. The message is handed to the manager directly here, and
    // that call is what closes the tip.
    EXPECT_TRUE(Tips().MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

}  // namespace pettipstest

namespace pettipstest {

TEST_F(PetInfoTip, EachAttributeHasItsLabelAndOthersAnEmptyLine) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowPetInfoTips(kOneBonus, engine::Vec2(0, 0)));
    // The third row is borrowed as a target because a pet with one bonus writes the first row
    // only. The helper is static and works on whichever label it is given.
    Dax::CStaticText* row = Find<Dax::CStaticText>(Form(), "abl_txt3");
    const struct {
        int attribute, label;
    } cases[] = {{8, 100820032}, {9, 100820048}, {11, 103520034}, {12, 103520037},
                 {13, 103520039}, {14, 100820034}, {16, 0},         {1, 0}};
    // The cases run on the same label, so the last two, which have no label text, must also wipe
    // the line written by the case before. Attribute 8 with 42 gives its label followed by ":+42".
    for (const auto& c : cases) {
        Dax::CPetInforTips::_SetAttAddTxt(row, c.attribute, 42);
        EXPECT_EQ(row->GetText(), c.label ? T(c.label) + ":+42" : "") << c.attribute;
    }
    Dax::CPetInforTips::_SetAttAddTxt(nullptr, 8, 1);  // ignored
}

}  // namespace pettipstest
