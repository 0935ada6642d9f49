// The active-skill tip's texts, cool-down and captions, its refusals (an open tip, a
// missing layout, widget or record) and that a refused show leaves nothing behind, so
// the next show succeeds without a close of all tips.
#include "SkillBookTipsKit.h"

#include "Eneity/Role/Role.h"
#include "Utility/Utility.h"

namespace skillbooktest {
namespace {

// The tip object outlives its window: a test can go on asking it after a close or a refusal, and
// then gets IsOpen() false and null forms.
class ActiveTipShow : public SkillBookTipsTest {
protected:
    Dax::CActiveSkillTipsUI& Tip() { return Tips().GetActSkillTips(); }
    // The key joins the skill id and the level, so "1001_2" is level 2 of kSlash. The result tells
    // a shown tip from a refused one, and the tests assert on it in both directions.
    bool Show(const std::string& key)
    {
        const std::string payload = KeyPayload(key);
        return Tips().ShowActSkillTips(payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // The hero only takes a change of speed, so the helper adds the difference to the target:
    // going from 500 to 0 adds -500. The cast keeps that subtraction signed. A failed ASSERT here
    // leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void SetAttackSpeed(int speed)
    {
        Hero()->_AddAttackSpeed(speed - static_cast<int>(Hero()->GetAttackSpeed()));
        ASSERT_EQ(Hero()->GetAttackSpeed(), speed);
    }
};

TEST_F(ActiveTipShow, TheTipDescribesTheSkillLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("1001_2"));
    Dax::CWidgetForm* form = Tip().GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(Tip().GetCurrentSkillID(), kSlash);
    EXPECT_EQ(TextOf(form, "namelevel_txt"), "斩 2" + T(101120001));
    EXPECT_EQ(TextOf(form, "skilltype_txt"), T(101120002));
    // The tip is made of two forms: the outer window with the name and the slots, and this
    // scrolling body with the numbers and the description. A widget has to be looked up in the
    // form that holds it.
    Dax::CWidgetForm* body = Tip().GetContainer();
    ASSERT_NE(body, nullptr);
    const std::pair<const char*, std::string> rows[] = {
        {"neili_txt", T(101120003)},       {"neilinum_txt", "20"},        {"colddown_txt", T(101120004)},
        {"addattack_txt", T(101120006)},   {"addattacknum_txt", "102"},   {"superattack_txt", T(101120007)},
        {"superattacknum_txt", "202"},     {"intro_txt", "斩的描述"}};
    for (const auto& row : rows)
        EXPECT_EQ(TextOf(body, row.first), row.second) << row.first;
    // The width is compared in physical units, so the expected 225 pixels go through the same
    // conversion.
    EXPECT_EQ(In<Dax::CStaticText>(body, "intro_txt")->GetReturnWidth(), PixelToPhysical(225));
    EXPECT_EQ(In<Dax::CIcon>(form, "icon")->getKey(), kSlash);

    // Both forms have a widget called intro_txt. The one in the body holds the skill's
    // description, this one in the outer form a fixed caption.
    EXPECT_EQ(TextOf(form, "intro_txt"), T(101110001));
    // The second captions follow no single formula: the ids fall by two from slot 1 to slot 4
    // (101110008 to 101110002), then rise by one from slot 5 to slot 10 (101110048 to 101110053).
    // The array is indexed from 0, the widgets are numbered from 1.
    const int second[10] = {101110008, 101110006, 101110004, 101110002, 101110048,
                            101110049, 101110050, 101110051, 101110052, 101110053};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        EXPECT_EQ(TextOf(form, "num_txt" + std::to_string(n)), std::to_string(n));
        EXPECT_EQ(TextOf(form, "register" + std::to_string(n) + "_txt"), T(101110009));
        EXPECT_EQ(TextOf(form, "register" + std::to_string(n) + "_txt1"), T(second[n - 1]));
    }
}

TEST_F(ActiveTipShow, CaptionsTheTableLacksAreSetEmpty)
{
    // An id the text table lacks reads as an empty text: the layout's words go, and
    // nothing is reported.
    const struct {
        bool inBody;  // the scrolling content, else the form
        const char* widget;
        int id;
    } cases[] = {{false, "skilltype_txt", 101120002}, {true, "neili_txt", 101120003},
                 {true, "colddown_txt", 101120004},   {true, "addattack_txt", 101120006},
                 {true, "superattack_txt", 101120007}, {false, "intro_txt", 101110001},
                 {false, "register1_txt1", 101110008}, {false, "register10_txt1", 101110053}};
    for (const auto& c : cases)
        m_words.erase(c.id);
    // All ten registerN_txt captions share this one id, so they are checked in a loop of their own
    // and not through the case list.
    m_words.erase(101110009);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("1001_2"));
    for (const auto& c : cases)
        EXPECT_EQ(TextOf(c.inBody ? Tip().GetContainer() : Tip().GetWindow(), c.widget), "") << c.widget;
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(TextOf(Tip().GetWindow(), "register" + std::to_string(n) + "_txt"), "") << n;
    // Slot 2's second caption keeps its table entry and must still show it, which proves that only
    // the erased ids went blank.
    EXPECT_EQ(TextOf(Tip().GetWindow(), "register2_txt1"), T(101110006));
    EXPECT_EQ(LogText("Report.zip").find("返回空字符串"), std::string::npos);
}

TEST_F(ActiveTipShow, TheCoolDownFollowsTheSkillAndTheAttackSpeed)
{
    // The 1003_2 row below needs a second level of this skill, and the record has to be in place
    // before Enter().
    skills.push_back(Skill(kGuard, 2, "守", 1, 0, 5));
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* key;
        int attackSpeed;
        const char* seconds;
    };
    // The expected seconds fit the cool-down divided by (1 + speed / 1000), with 0.60 as the
    // floor: 3000 ms at speed 500 gives 3 / 1.5 = 2.00. Skill 25005 ignores the speed and is
    // divided by three again for each level above the first: 30.00, 10.00, 3.33.
    const Case cases[] = {
        {"25005_2", 0, "10.00"},    // 30000 ms / 1000 / 3
        {"25005_2", 500, "10.00"},  // the attack speed does not count for it
        {"25005_1", 0, "30.00"},
        {"25005_3", 0, "3.33"},
        {"1002_1", 500, "2.00"},    // 3000 ms / 1.5
        {"1002_1", 0, "3.00"},
        {"1001_2", 0, "0.60"},      // 500 ms: never below 0.6 s
        {"1001_2", 1000, "0.60"},
        {"1003_1", 1000, "0.60"},   // 800 ms / 2 = 0.4 s
        {"1003_2", 0, "0.80"},      // every level has the skill record's cool-down
        {"25027_1", 0, "0.60"},     // no cool-down at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at speed " + std::to_string(c.attackSpeed));
        // The speed is set before the show because the text is read right after it, with no frame
        // in between for an update.
        ASSERT_NO_FATAL_FAILURE(SetAttackSpeed(c.attackSpeed));
        ASSERT_TRUE(Show(c.key));
        EXPECT_EQ(TextOf(Tip().GetContainer(), "colddownnum_txt"), std::string(c.seconds) + T(101120005));
        // An open tip refuses the next show, so each case has to close its own.
        Tips().CloseAllTips();
    }
}

TEST_F(ActiveTipShow, AnOpenTipRefusesAnotherAndStaysAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("1001_2"));
    // The form is remembered before the refused show, so the comparison below also catches a tip
    // that was torn down and built again with the same texts.
    Dax::CWidgetForm* form = Tip().GetWindow();
    EXPECT_FALSE(Show("1002_1"));
    EXPECT_EQ(Tip().GetWindow(), form);
    EXPECT_EQ(Tip().GetCurrentSkillID(), kSlash);
    EXPECT_EQ(TextOf(form, "namelevel_txt"), "斩 2" + T(101120001));
}

TEST_F(ActiveTipShow, ARefusedShowLeavesTheTipClosedAndTheNextShowWorks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        std::string file;  // rewritten with the widget left out; empty: the key fails
        std::string widget;
        std::string key;
    };
    const Case cases[] = {
        {"unknown level", "", "", "1001_9"},
        {"unknown skill", "", "", "7777_1"},
        {"no slot icon 10", "activeskilltips.ui", "icon10", "1001_2"},
        {"no slot number 7", "activeskilltips.ui", "num_txt7", "1001_2"},
        {"no caption", "activeskilltips.ui", "register9_txt1", "1001_2"},
        {"no close button", "activeskilltips.ui", "currency_btn_close_u1", "1001_2"},
        {"no description", "activesskilltipsflip.ui", "intro_txt", "1001_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A form that was attached before the set-up failed would raise this count, even if the
        // tip itself no longer points to it.
        const size_t before = Windows()->getChildren().size();
        if (!c.file.empty()) {
            // The layout is rewritten after Enter(), so these cases rely on a show reading the
            // layout file afresh.
            ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, c.file, {c.widget}));
        }
        EXPECT_FALSE(Show(c.key));
        EXPECT_FALSE(Tip().IsOpen());
        EXPECT_EQ(Tip().GetWindow(), nullptr);
        EXPECT_EQ(Tip().GetContainer(), nullptr);
        EXPECT_EQ(Windows()->getChildren().size(), before);
        if (!c.file.empty()) {
            // The whole layout has to be back before the next show, which would otherwise fail for
            // the same missing widget.
            ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, c.file));
        }
        // No close of all tips in between.
        EXPECT_TRUE(Show("1002_1"));
        EXPECT_TRUE(Registered(Tip().GetWindow()));
        // Only this tip is closed. Closing all tips here could clear what a refused show left
        // behind and hide it from the next case.
        Tip().CloseTips();
    }
}

TEST_F(ActiveTipShow, TheCloseButtonClosesEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("1001_2"));
    // The passive tip can be open beside the active one. It is opened here to show that the button
    // closes both, not just its own window.
    const std::string passive = KeyPayload("25027_1");
    ASSERT_TRUE(Tips().ShowPassSkillTips(passive.data(), static_cast<unsigned int>(passive.size())));
    Tap(In<Dax::CButton>(Tip().GetWindow(), "currency_btn_close_u1"));
    Frames(2);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_FALSE(Tips().GetPassSkillTips().IsOpen());
}

TEST_F(ActiveTipShow, ATouchInsideKeepsTheTipAndOneOutsideClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("1001_2"));
    TouchAt(Middle(Tip().GetWindow()));
    Frames(1);
    EXPECT_TRUE(Tip().IsOpen());
    // This point lies near the corner of the screen, away from the tip.
    TouchAt(engine::Vec2(5.f, 5.f));
    Frames(1);
    EXPECT_FALSE(Tip().IsOpen());
}

}  // namespace
}  // namespace skillbooktest
