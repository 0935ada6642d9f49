// The marriage feature's tips: the couple buff's description at the finger, the couple
// or ring skill's level kept on the screen, and the partner's active skill; each shows
// once until the tips close, and a refused show leaves nothing behind.
#include "SkillBookTipsKit.h"

#include "Config/BuffDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Utility/Utility.h"

namespace skillbooktest {
namespace {

// Drives the tips through the shared manager behind Tips() and reads the resulting forms back:
// texts, icon keys, positions and open state. Tests adjust the skill rows in SetUp, then call
// Enter() before showing anything. A tip gets its place either from an explicit point given to
// ShowTips or from the last touch, which TouchUi leaves with the manager just before the show. An
// open tip ignores later requests yet reports success, so loops over cases must call CloseAllTips
// before the next case.
class WeddingTips : public SkillBookTipsTest {
protected:
    void SetUp() override
    {
        // The loop below edits rows in place and the pushes append to them, so the base setup
        // comes first. Tests call Enter() themselves, after these changes.
        SkillBookTipsTest::SetUp();
        // The ring skill's table: 25005 with 9000 ms, a plain one of 500 ms.
        for (fixtures::SkillBookSkill& s : skills)
            if (s.id == kTriple)
                s.coolMs = 9000;
        // 500 ms lies below the 0.6 s that the skill tip shows at the least, so this row reaches
        // that floor.
        skills.push_back(Skill(1005, 1, "微", 1, 500, 1));
        skills.push_back(Skill(1006, 1, "合", 3, 500, 1));  // neither active nor passive
    }

    // The screen in UI units, as the tips fit themselves into it.
    static engine::Size Screen()
    {
        Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
        EXPECT_NE(setting, nullptr);
        // A scale of zero or less counts as 1, which keeps the divisions below valid.
        const float scale = setting->GetScale() > 0 ? setting->GetScale() : 1.f;
        const engine::Size& r = setting->getResolutionSize();
        return engine::Size(PixelToPhysical(r.width / scale), PixelToPhysical(r.height / scale));
    }
    // A touch-down at a point given in UI units: the manager stores it for the tips.
    void TouchUi(float x, float y)
    {
        // The inverse of the division in Screen(): at a scale of 2, UI point (100, 200) is touched
        // at (200, 400). The frame afterwards lets the touch be handled before a tip asks for it.
        Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
        const float scale = setting->GetScale() > 0 ? setting->GetScale() : 1.f;
        TouchAt(engine::Vec2(x * scale, y * scale));
        Frames(1);
    }
    // The hero only takes a change, so the difference is added: going from 700 to 500 passes -200.
    // The cast keeps that subtraction signed. A failed ASSERT leaves only this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void SetAttackSpeed(int speed)
    {
        Hero()->_AddAttackSpeed(speed - static_cast<int>(Hero()->GetAttackSpeed()));
        ASSERT_EQ(Hero()->GetAttackSpeed(), speed);
    }
    // The braces in the description are literal text for these tests; a tip that filled them in
    // would fail the comparison.
    Dax::SBuffData CoupleBuff() const
    {
        Dax::SBuffData buff;
        buff.id = 9172;
        buff.name = "情深";
        buff.description = "攻击加{value}点，叠加{overlay}层";
        return buff;
    }
};

TEST_F(WeddingTips, TheBuffTipShowsTheDescriptionUntouchedAtTheFinger)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWeddingBuffTips& tip = Tips().GetWeddingBuffTips();
    // ShowWeddingBuffTips takes no position, so the touch has to come first.
    TouchUi(100.f, 200.f);
    ASSERT_TRUE(Tips().ShowWeddingBuffTips(CoupleBuff()));
    Dax::CWidgetForm* form = tip.GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(TextOf(form, "static_txt1"), "攻击加{value}点，叠加{overlay}层");
    Dax::CStaticText* text = In<Dax::CStaticText>(form, "static_txt1");
    // The text wraps slightly inside its widget: the wrap width is the content width less a 10
    // pixel margin.
    EXPECT_EQ(text->GetReturnWidth(), text->getContentSize().width - PixelToPhysical(10));
    EXPECT_FLOAT_EQ(form->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(form->getPositionY(), 200.f);

    // Open, it stays where it is with what it shows.
    Dax::SBuffData other = CoupleBuff();
    other.description = "别的";
    // True here means that a tip is open, not that the new data was taken: text and x still belong
    // to the first show.
    EXPECT_TRUE(tip.ShowTips(other, engine::Vec2(10.f, 10.f)));
    EXPECT_EQ(tip.GetWindow(), form);
    EXPECT_EQ(TextOf(form, "static_txt1"), "攻击加{value}点，叠加{overlay}层");
    EXPECT_FLOAT_EQ(form->getPositionX(), 100.f);
}

TEST_F(WeddingTips, ATipAtTheRightEdgeMovesLeftToFit)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float screen = Screen().width;
    const float width = 300.f;  // both layouts
    struct Case {
        float x;
        float expected;
    };
    // With a screen 960 wide, x 660 ends exactly at 960 and is kept, while 661 would end at 961
    // and moves to 660 less the 20 pixel gap. Once a tip overflows, its place no longer depends on
    // the finger, so 950 gives the same result as 661.
    const Case cases[] = {
        {screen - width, screen - width},  // just fits: kept
        {20.f, 20.f},
        {screen - width + 1.f, screen - width - PixelToPhysical(20)},
        {screen - 10.f, screen - width - PixelToPhysical(20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        Dax::CWeddingBuffTips& buff = Tips().GetWeddingBuffTips();
        ASSERT_TRUE(buff.ShowTips(CoupleBuff(), engine::Vec2(c.x, 200.f)));
        EXPECT_FLOAT_EQ(buff.GetWindow()->getPositionX(), c.expected);
        Dax::CWeddingSkillTips& skill = Tips().GetWeddingSkillTips();
        ASSERT_TRUE(skill.ShowTips("1001_1", engine::Vec2(c.x, 200.f)));
        EXPECT_FLOAT_EQ(skill.GetWindow()->getPositionX(), c.expected);
        // Without this close both tips would keep the first case's position.
        Tips().CloseAllTips();
    }
}

TEST_F(WeddingTips, TheSkillTipStaysBetweenTheBottomAndTopMargins)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float height = 240.f;
    // The highest place for the tip's upper edge; the form's y is its lower edge, so the greatest
    // y is this less the height.
    const float top = Screen().height - PixelToPhysical(10);
    struct Case {
        const char* what;
        float y;
        float expected;
    };
    // The tip is centred on the finger and then clamped: 300 gives 300 - 120 = 180, while 50 would
    // give -70 and is raised to the margin. The third case lands exactly on the margin and must
    // not move.
    const Case cases[] = {
        {"middle", 300.f, 300.f - height / 2},
        {"near the bottom", 50.f, PixelToPhysical(10)},
        {"at the bottom margin", PixelToPhysical(10) + height / 2, PixelToPhysical(10)},
        {"near the top", Screen().height - 20.f, top - height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CWeddingSkillTips& tip = Tips().GetWeddingSkillTips();
        ASSERT_TRUE(tip.ShowTips("1001_1", engine::Vec2(40.f, c.y)));
        EXPECT_FLOAT_EQ(tip.GetWindow()->getPositionY(), c.expected);
        EXPECT_FLOAT_EQ(tip.GetWindow()->getPositionX(), 40.f);
        Tips().CloseAllTips();
    }
}

TEST_F(WeddingTips, TheSkillTipFillsItsLinesFromTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* key;
        int attackSpeed;
        const char* name;
        std::string kind;
        const char* seconds;
        const char* power;
        const char* attack;
    };
    // Normally the time is seconds divided by 1 + speed / 1000, so 1002 at speed 500 shows 3 / 1.5
    // = 2.00. 25005 follows its own rule: level 1 at speed 700 shows the full 9.00, where the
    // normal division would give 5.29. In the test data power is 10 times the level and attack is
    // 100 plus the level, so level 3 gives 30 and 103.
    const Case cases[] = {
        {"25005_3", 0, "三叠 3", T(101120002), "1.00", "30", "103"},  // 9000 / 1000 / 9
        {"25005_1", 700, "三叠 1", T(101120002), "9.00", "10", "101"},
        {"1002_1", 500, "旋风 1", T(101120002), "2.00", "10", "101"},  // 3000 / 1.5
        {"1005_1", 0, "微 1", T(101120002), "0.60", "10", "101"},      // 500: raised to 0.6
        {"25027_2", 0, "静心 2", T(101120010), "0.60", "20", "102"},
        {"1006_1", 0, "合 1", "layout static_txt3", "0.60", "10", "101"},  // the kind line as laid out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(SetAttackSpeed(c.attackSpeed));
        // The show below passes only the key; the x of 60 checked at the end comes from this
        // touch.
        TouchUi(60.f, 300.f);
        ASSERT_TRUE(Tips().ShowWeddingSkillTips(c.key));
        Dax::CWidgetForm* form = Tips().GetWeddingSkillTips().GetWindow();
        ASSERT_TRUE(Registered(form));
        EXPECT_EQ(TextOf(form, "static_txt1"), c.name + T(101120001));
        EXPECT_EQ(TextOf(form, "static_txt3"), c.kind);
        EXPECT_EQ(TextOf(form, "static_txt4"), T(101120003) + c.power);
        EXPECT_EQ(TextOf(form, "static_txt5"), T(101120004) + c.seconds + T(101120005));
        EXPECT_EQ(TextOf(form, "static_txt6"), T(101120006) + c.attack);
        // Lines without a value are overwritten with the text of entry 1 instead of keeping their
        // layout text.
        for (const char* spare : {"static_txt7", "static_txt8", "static_txt9"})
            EXPECT_EQ(TextOf(form, spare), T(1)) << spare;
        // stoi stops at the underscore, so "25005_3" yields 25005: the icon goes by skill, not by
        // level.
        EXPECT_EQ(In<Dax::CIcon>(form, "icon1")->getKey(), std::stoi(c.key));
        EXPECT_FLOAT_EQ(form->getPositionX(), 60.f);
        Tips().CloseAllTips();
    }
}

TEST_F(WeddingTips, TheSkillTipSkipsLinesItsLayoutLacks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The layout has to be rewritten before the show that loads it. The cool-down line, the icon
    // and the close button are left out; static_txt6 comes after the missing static_txt5 and shows
    // that filling goes on past a gap.
    ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "wedding_ringskill.ui",
                                            {"static_txt5", "icon1", "currency_btn_close_u21"}));
    ASSERT_TRUE(Tips().GetWeddingSkillTips().ShowTips("1002_1", engine::Vec2(40.f, 300.f)));
    Dax::CWidgetForm* form = Tips().GetWeddingSkillTips().GetWindow();
    EXPECT_EQ(TextOf(form, "static_txt1"), "旋风 1" + T(101120001));
    EXPECT_EQ(TextOf(form, "static_txt6"), T(101120006) + "101");
}

TEST_F(WeddingTips, TheCloseButtonsCloseEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string key = KeyPayload("1002_1");
    struct Case {
        const char* what;
        // Shows the tip and only then fetches its window. The lambdas use EXPECT because ASSERT
        // needs a function returning void; the null check follows in the loop.
        std::function<Dax::CWidgetForm*()> open;
        const char* button;
    };
    const Case cases[] = {
        {"ring skill",
         [&] {
             EXPECT_TRUE(Tips().GetWeddingSkillTips().ShowTips("1002_1", engine::Vec2(600.f, 300.f)));
             return Tips().GetWeddingSkillTips().GetWindow();
         },
         "currency_btn_close_u21"},
        {"partner's skill",
         [&] {
             EXPECT_TRUE(Tips().ShowWeddingHisActTips(key.data(), static_cast<unsigned int>(key.size())));
             return Tips().GetWeddingHisActTips().GetWindow();
         },
         "currency_btn_close_u1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A second tip is open beside the tapped one, so a button that closed only its own form
        // would fail.
        ASSERT_TRUE(Tips().GetWeddingBuffTips().ShowTips(CoupleBuff(), engine::Vec2(20.f, 20.f)));
        Dax::CWidgetForm* form = c.open();
        ASSERT_NE(form, nullptr);
        Tap(In<Dax::CButton>(form, c.button));
        Frames(2);
        EXPECT_FALSE(Tips().GetWeddingBuffTips().IsOpen());
        EXPECT_FALSE(Tips().GetWeddingSkillTips().IsOpen());
        EXPECT_FALSE(Tips().GetWeddingHisActTips().IsOpen());
    }
}

TEST_F(WeddingTips, ThePartnersSkillTipShowsTheStoredCoolDownItself)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* key;
        const char* name;
        const char* coolDown;
        const char* power;
        const char* attack;
        const char* extra;
    };
    // The stored milliseconds are printed undivided and without attack speed: 1002 reads 3000.00
    // here, but 2.00 in the skill tip at speed 500. The extra column is 200 plus the level.
    const Case cases[] = {
        {"1002_1", "旋风 1", "3000.00", "10", "101", "201"},
        {"25005_3", "三叠 3", "9000.00", "30", "103", "203"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string payload = KeyPayload(c.key);
        ASSERT_TRUE(Tips().ShowWeddingHisActTips(payload.data(), static_cast<unsigned int>(payload.size())));
        Dax::CWeddingHisActSkill& tip = Tips().GetWeddingHisActTips();
        Dax::CWidgetForm* form = tip.GetWindow();
        ASSERT_TRUE(Registered(form));
        EXPECT_EQ(TextOf(form, "namelevel_txt"), c.name + T(101120001));
        EXPECT_EQ(TextOf(form, "skilltype_txt"), T(101120002));
        // The name and type lines sit on the outer form, the value rows and the description in
        // this inner one, so each lookup must start from the right form.
        Dax::CWidgetForm* body = tip.GetContainer();
        ASSERT_NE(body, nullptr);
        const std::pair<const char*, std::string> rows[] = {
            {"neili_txt", T(101120003)},
            {"neilinum_txt", c.power},
            {"colddown_txt", T(101120004)},
            {"colddownnum_txt", c.coolDown + T(101120005)},
            {"addattack_txt", T(101120006)},
            {"addattacknum_txt", c.attack},
            {"superattack_txt", T(101120007)},
            {"superattacknum_txt", c.extra},
        };
        for (const auto& row : rows)
            EXPECT_EQ(TextOf(body, row.first), row.second) << row.first;
        Dax::CStaticText* intro = In<Dax::CStaticText>(body, "intro_txt");
        // Cuts the level off the name: everything before the space, followed by the description
        // suffix.
        EXPECT_EQ(intro->GetText(), std::string(c.name).substr(0, std::string(c.name).find(' ')) + "的描述");
        EXPECT_EQ(intro->GetReturnWidth(), intro->getContentSize().width - PixelToPhysical(10));
        EXPECT_EQ(In<Dax::CIcon>(form, "icon")->getKey(), std::stoi(c.key));
        // Open, another request changes nothing.
        const std::string other = KeyPayload("1001_1");
        EXPECT_TRUE(Tips().ShowWeddingHisActTips(other.data(), static_cast<unsigned int>(other.size())));
        EXPECT_EQ(tip.GetWindow(), form);
        EXPECT_EQ(TextOf(form, "namelevel_txt"), c.name + T(101120001));
        Tips().CloseAllTips();
        // The inner form goes with the tip, so fetch it again after each show instead of keeping
        // the pointer.
        EXPECT_EQ(tip.GetContainer(), nullptr);
    }
}

TEST_F(WeddingTips, ARefusedShowLeavesNothingAndTheNextShowWorks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        const char* file;    // rewritten with the widget left out; null: only the key fails
        const char* widget;
        const char* key;
    };
    // The first two cases fail on the key with whole layouts, the last two on a layout with a
    // valid key: one lacks a widget of the outer form, the other one of the inner form.
    const Case cases[] = {
        {"ring skill, unknown level", nullptr, nullptr, "1002_7"},
        {"partner's skill, unknown skill", nullptr, nullptr, "8080_1"},
        {"partner's skill, no type line", "wedding_actskill.ui", "skilltype_txt", "1002_1"},
        {"partner's skill, no description", "activesskilltipsflip.ui", "intro_txt", "1002_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the attempt, so a half-built window left behind shows up as a higher count.
        const size_t before = Windows()->getChildren().size();
        if (c.file) {
            ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, c.file, {c.widget}));
        }
        const std::string payload = KeyPayload(c.key);
        // The wording of the case picks the tip: a new ring skill case must begin with "ring", or
        // it runs against the partner's tip.
        const bool ring = std::string(c.what).find("ring") == 0;
        if (ring)
            EXPECT_FALSE(Tips().GetWeddingSkillTips().ShowTips(c.key, engine::Vec2(40.f, 300.f)));
        else
            EXPECT_FALSE(Tips().ShowWeddingHisActTips(payload.data(), static_cast<unsigned int>(payload.size())));
        EXPECT_FALSE(Tips().GetWeddingSkillTips().IsOpen());
        EXPECT_FALSE(Tips().GetWeddingHisActTips().IsOpen());
        EXPECT_EQ(Tips().GetWeddingSkillTips().GetWindow(), nullptr);
        EXPECT_EQ(Tips().GetWeddingHisActTips().GetWindow(), nullptr);
        EXPECT_EQ(Windows()->getChildren().size(), before);
        if (c.file) {
            // Makes the layout whole again; otherwise the good show below would be refused too,
            // and the next case would fail for the earlier missing widget.
            ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, c.file));
        }
        // No close of all tips in between: the next show opens the tip.
        const std::string good = KeyPayload("1002_1");
        if (ring) {
            EXPECT_TRUE(Tips().GetWeddingSkillTips().ShowTips("1002_1", engine::Vec2(40.f, 300.f)));
            EXPECT_TRUE(Tips().GetWeddingSkillTips().IsOpen());
        } else {
            EXPECT_TRUE(Tips().ShowWeddingHisActTips(good.data(), static_cast<unsigned int>(good.size())));
            EXPECT_TRUE(Tips().GetWeddingHisActTips().IsOpen());
        }
        // The good show left a tip open, and an open tip answers true, which would hide the next
        // case's refusal.
        Tips().CloseAllTips();
    }
}

}  // namespace
}  // namespace skillbooktest
