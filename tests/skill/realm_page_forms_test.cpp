// The realm page's bottom forms and realm map: which form shows for the hero's realm,
// the shown realm and fullness; the activation figures before and after the first
// realm; the fully strengthened highest realm.

#include "RealmKit.h"

using namespace realmtest;

namespace {

const char* const kActivate = "激活\r\n境界";
const char* const kStrengthen = "强化\r\n境界";
const char* const kBreakThrough = "突破\r\n境界";
const char* const kAtLimit = "当前境界下,境界属性值已达上限";
const char* const kHighest = "恭喜您,达成当前版本中最高强化境界";
const char* const kReached = "当前境界已达成";

} // namespace

TEST_F(RealmPageTest, TheBottomFormFollowsTheHerosRealmTheShownRealmAndFullness)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    struct Case {
        int level, count, shown;
        const char* form;
        bool button;         // the shown form's button is on show
        const char* caption; // its caption when shown
        int key;             // the break-through button's key (0: not checked)
        const char* state;   // the break-through state text
        bool newAttrs;       // the new-attribute notice and both names
    } cases[] = {
        {0, 0, 1, "activation", true, kActivate, 0, "", false},
        {0, 0, 3, "activation", false, "", 0, "", false},
        {2, 2, 3, "activation", false, "", 0, "", false},
        {2, 2, 2, "strengthening", true, kStrengthen, 0, "", false},
        // Realm 3 brings both new attributes (their limits are 0 below it).
        {2, 5, 2, "break-through", true, kBreakThrough, 2, kAtLimit, true},
        {3, 5, 3, "break-through", true, kBreakThrough, 2, kAtLimit, false},
        {3, 2, 1, "break-through", true, kStrengthen, 1, kReached, false},
        {3, 5, 2, "break-through", true, kBreakThrough, 2, kReached, false},
        {8, 5, 8, "break-through", false, "", 0, kHighest, false},
        {8, 5, 2, "break-through", false, "", 0, kHighest, false},
        // After the highest realm a lower record shows its button again.
        {4, 1, 2, "break-through", true, kStrengthen, 1, kReached, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("realm " + std::to_string(c.level) + " count " + std::to_string(c.count) + " shown " +
                     std::to_string(c.shown));
        ASSERT_NO_FATAL_FAILURE(Realm(c.level, c.count));
        Select(c.shown);
        ASSERT_EQ(Lower(), c.form);
        const std::string form = c.form;
        Dax::CButton* button = form == "activation"      ? Access::ActiveButton(ui)
                               : form == "strengthening" ? Access::StrongButton(ui)
                                                         : Access::BreakButton(ui);
        EXPECT_EQ(Shown(button), c.button);
        if (c.button) {
            EXPECT_EQ(Text(button), c.caption);
        }
        if (c.key) {
            EXPECT_EQ(button->getKey(), c.key);
        }
        if (form == "break-through") {
            EXPECT_EQ(Text(Access::BreakState(ui)), c.state);
            EXPECT_EQ(Shown(Access::BreakNotice(ui)), c.newAttrs);
            EXPECT_EQ(Shown(Access::BreakFirst(ui)), c.newAttrs);
            EXPECT_EQ(Shown(Access::BreakSecond(ui)), c.newAttrs);
        }
    }
}

TEST_F(RealmPageTest, BeforeTheFirstRealmThePageOffersActivationWithEachRealmsFigures)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    Dax::CWidgetForm* form = Access::NotActive(ui);

    // The page opens on realm 1: the table has no realm 0, so the gains are realm 1's
    // start values; the rows read 0 without gains.
    EXPECT_EQ(Lower(), "activation");
    EXPECT_TRUE(Shown(Access::ActiveButton(ui)));
    EXPECT_EQ(Text(Access::ActiveButton(ui)), "激活\r\n境界");
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Text(Access::Row(ui, row).m_pValueTxt), "0") << row;
        EXPECT_FALSE(Shown(Access::Row(ui, row).m_pStepTxt)) << row;
        EXPECT_FALSE(Shown(Access::Row(ui, row).m_pPlusImg)) << row;
    }
    struct Figure {
        const char* widget;
        std::string text; // empty: hidden (a value of 0)
    };
    const Figure realm1[] = {
        {"static_txt3", "生命: +1040"},
        {"static_txt5", "生命1540"},
        {"static_txt4", "内力: +1050"},
        {"static_txt6", "内力1550"},
        {"static_txt7", "攻击: +1000"},
        {"static_txt9", "攻击1500"},
        {"static_txt8", "防御: +1010"},
        {"static_txt10", "防御1510"},
        {"static_txt11", "暴击等级: +1020"},
        {"static_txt13", "暴击等级1520"},
        {"static_txt12", "闪避等级: +1030"},
        {"static_txt14", "闪避等级1530"},
        {"static_txt15", ""},
        {"static_txt17", ""},
        {"static_txt16", ""},
        {"static_txt18", ""},
    };
    for (const Figure& f : realm1) {
        EXPECT_EQ(ShownIn(form, f.widget), !f.text.empty()) << f.widget;
        if (!f.text.empty()) {
            EXPECT_EQ(TextIn(form, f.widget), f.text) << f.widget;
        }
    }

    // Realm 3: the gains are realm 3's start minus realm 2's limit; the button goes.
    Select(3);
    EXPECT_EQ(Lower(), "activation");
    EXPECT_FALSE(Shown(Access::ActiveButton(ui)));
    const Figure realm3[] = {
        {"static_txt3", "生命: +500"},        {"static_txt5", "生命3540"},         {"static_txt7", "攻击: +500"},
        {"static_txt9", "攻击3500"},          {"static_txt15", "无视防御: +3090"}, {"static_txt17", "无视防御3590"},
        {"static_txt16", "弓箭几率: +1.50%"}, {"static_txt18", "弓箭几率4.50%"},
    };
    for (const Figure& f : realm3) {
        EXPECT_TRUE(ShownIn(form, f.widget)) << f.widget;
        EXPECT_EQ(TextIn(form, f.widget), f.text) << f.widget;
    }
    // Back on realm 1 the button returns.
    Select(1);
    EXPECT_TRUE(Shown(Access::ActiveButton(ui)));
}

TEST_F(RealmPageTest, ARealmWithoutItsPredecessorCountsFromZero)
{
    m_realms = {3, 4};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Select(3);
    Dax::CWidgetForm* form = Access::NotActive(Book());
    EXPECT_EQ(TextIn(form, "static_txt3"), "生命: +3040");
    EXPECT_EQ(TextIn(form, "static_txt16"), "弓箭几率: +1.50%");
    // Realm 2 is not in the table: the form keeps what it showed.
    Select(2);
    EXPECT_EQ(TextIn(form, "static_txt3"), "生命: +3040");
    Select(4);
    EXPECT_EQ(TextIn(form, "static_txt3"), "生命: +500");
}

TEST_F(RealmPageTest, TheMapMarksTheHerosRealmAndLightsTheRealmsReached)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    for (int realm = 1; realm <= 8; ++realm) {
        SCOPED_TRACE(realm);
        EXPECT_EQ(Shown(Access::Mark(ui, realm)), realm == 3);
        EXPECT_EQ(Shown(Access::Line(ui, realm)), realm < 3);
        const std::string lit = "wushustate_btn_" + std::to_string(realm) + ".png";
        EXPECT_EQ(Fore(Access::Icon(ui, realm)), realm <= 3 ? lit : uiw::RealmDarkFrame(realm));
        EXPECT_EQ(Access::Icon(ui, realm)->getKey(), realm - 1);
    }
    // The page opened on the hero's realm.
    EXPECT_EQ(Lower(), "strengthening");
    EXPECT_FALSE(ForeShown(Access::Icon(ui, 3)));
}

TEST_F(RealmPageTest, TheHighestRealmFullyStrengthenedShowsItsCongratulationsEverywhere)
{
    ASSERT_NO_FATAL_FAILURE(Enter(8, 5));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    for (int realm = 1; realm <= 8; ++realm) {
        SCOPED_TRACE(realm);
        Select(realm);
        EXPECT_EQ(Lower(), "break-through");
        EXPECT_EQ(Text(Access::BreakState(ui)), kHighest);
        EXPECT_FALSE(Shown(Access::BreakButton(ui)));
        EXPECT_FALSE(Shown(Access::BreakNotice(ui)));
    }
    for (int realm = 1; realm <= 8; ++realm) {
        EXPECT_TRUE(Shown(Access::Line(ui, realm))) << realm;
        EXPECT_FALSE(Shown(Access::Mark(ui, realm))) << realm;
    }
    // One strengthening short of full, realm 8 is strengthened like any other.
    ASSERT_NO_FATAL_FAILURE(Realm(8, 4));
    Select(8);
    EXPECT_EQ(Lower(), "strengthening");
}

TEST_F(RealmPageTest, ARealmLevelBeyondTheMapChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    for (int level : {9, -1, 1000000}) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(Realm(level, 0));
        CStrongRealmEvt success;
        success.nResult = 1;
        ui.UpdateStrongRealmPanel(success);
        Select(level > 0 ? 8 : 1);
        EXPECT_TRUE(Shown(Access::Mark(ui, 3)));
        EXPECT_FALSE(Shown(Access::Line(ui, 3)));
        EXPECT_EQ(Fore(Access::Icon(ui, 4)), uiw::RealmDarkFrame(4));
        EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "3140");
    }
}
