// The three tips of a skill key: what they show, the cool-down rule, their refusals
// (each logged, nothing kept half-built), and their close button closing every tip.
#include "SkillTipsKit.h"

#include "Utility/Utility.h"

namespace skilltipstest {
namespace {

const int kFlame = 3101;
const int kGroup = 3201;
const int kPassive = 3301;

class SkillKeyTipsTest : public SkillTipsTest {
protected:
    void SetUp() override {
        SkillTipsTest::SetUp();
        fixtures::SkillTipSkill flame;
        flame.id = kFlame, flame.level = 3, flame.name = "烈焰", flame.describe = "火焰灼烧";
        flame.coolMs = 3000, flame.mpCost = 25, flame.addAttack = 40, flame.superAttack = 7;
        fixtures::SkillTipSkill group;
        group.id = kGroup, group.level = 1, group.name = "破%s%n", group.describe = "合击之术";
        fixtures::SkillTipSkill passive;
        passive.id = kPassive, passive.level = 2, passive.name = "铁壁", passive.describe = "守御", passive.kind = 2;
        // Skill 0 has a level record ("0_1") but, as the table's first id, no skill record.
        fixtures::SkillTipSkill none;
        none.id = 0, none.level = 1;
        tables.skills = {none, flame, group, passive};
        pictures = {kFlame, kGroup, kPassive};
    }

    // Shows a tip with a skill whose cool-down is ms at the hero's attack speed.
    std::string CoolDown(int ms, int speed) {
        tables.skills[1].coolMs = ms;
        EXPECT_TRUE(tables.Write(m_root));
        m_skills.reset();
        m_skills.reset(new Dax::CSkillDataMgr());
        SetAttackSpeed(speed);
        Dax::CActiveSkillTipsNoUI tip;
        if (!tip.Init("3101_3")) return "<not shown>";
        return TextOf(tip.GetContainer(), "colddownnum_txt");
    }
};

TEST_F(SkillKeyTipsTest, TheActiveTipShowsTheLevelInItsScrollList) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CActiveSkillTipsNoUI& tip = m_tips->GetActSkillTipsNo();
    ASSERT_TRUE(tip.Init("3101_3"));
    Dax::CWidgetForm* form = tip.GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_TRUE(tip.IsOpen());
    Dax::CWidgetForm* body = tip.GetContainer();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(TextOf(form, "namelevel_txt"), "烈焰 3" + T(101120001));
    EXPECT_EQ(TextOf(form, "skilltype_txt"), T(101120002));
    const std::pair<const char*, std::string> rows[] = {
        {"neili_txt", T(101120003)},       {"neilinum_txt", "25"},
        {"colddown_txt", T(101120004)},    {"colddownnum_txt", "3.00" + T(101120005)},
        {"addattack_txt", T(101120006)},   {"addattacknum_txt", "40"},
        {"superattack_txt", T(101120007)}, {"superattacknum_txt", "7"},
        {"intro_txt", "火焰灼烧"}};
    for (const auto& row : rows) EXPECT_EQ(TextOf(body, row.first), row.second) << row.first;
    EXPECT_EQ(Find<Dax::CStaticText>(body, "intro_txt")->GetReturnWidth(), PixelToPhysical(225));
    Dax::CIcon* icon = Find<Dax::CIcon>(form, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getKey(), kFlame);
    EXPECT_NE(icon->GetForeImage(), nullptr);
    // The body hangs from the list's top edge and scrolls up and down.
    Dax::CScrollWidget* list = Find<Dax::CScrollWidget>(form, "flip_area");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetContainer(), body);
    EXPECT_EQ(list->GetDirection(), 1);
    EXPECT_EQ(body->getPositionY() + body->getContentSize().height, list->getContentSize().height);
    EXPECT_EQ(list->GetMinDistance().height, 1.f);
    // The tip stands where its layout puts it, wherever the finger was.
    EXPECT_EQ(form->getPositionX(), 330.f);
    EXPECT_EQ(form->getPositionY(), 140.f);
    EXPECT_TRUE(tip.IsContainsPoint(Middle(form)));
    EXPECT_FALSE(tip.IsContainsPoint(engine::Vec2(5.f, 5.f)));
    tip.CloseTips();
    EXPECT_FALSE(tip.IsOpen());
    EXPECT_EQ(tip.GetContainer(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    EXPECT_FALSE(tip.IsContainsPoint(engine::Vec2(480.f, 320.f)));
    tip.CloseTips();  // closed: nothing happens
}

TEST_F(SkillKeyTipsTest, CoolDownFollowsAttackSpeedAndNeverDropsBelowSixTenths) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int ms, speed;
        const char* shown;
    };
    const Case cases[] = {{0, 0, "0.60"},      {3000, 0, "3.00"},   {3000, 1000, "1.50"},
                          {100, 0, "0.60"},    {599, 0, "0.60"},    {601, 0, "0.60"},
                          {1000, 500, "0.67"}, {2000, 3000, "0.60"}, {-1, 0, "4294967.50"}};
    for (const Case& c : cases)
        EXPECT_EQ(CoolDown(c.ms, c.speed), c.shown + T(101120005)) << c.ms << " ms at " << c.speed;
}

TEST_F(SkillKeyTipsTest, TheMountWeaponTipsShowNameTypeAndDescription) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CHorseWeaGroupSkillTipsUI& group = m_tips->GetHorseWeaGroupTips();
    ASSERT_TRUE(group.Init("3201_1"));
    Dax::CWidgetForm* form = group.GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(TextOf(form, "namelevel_txt"), "破%s%n 1" + T(101120001));
    EXPECT_EQ(TextOf(form, "skilltype_txt"), T(108210033));
    // The name fills the text's "%s" as written: its own "%s%n" is never read.
    EXPECT_EQ(TextOf(form, "static_txt6"), "破%s%n的合击");
    EXPECT_EQ(TextOf(form, "static_txt7"), "破%s%n");
    EXPECT_EQ(TextOf(form, "static_txt10"), "合击之术");
    for (const char* name : {"static_txt6", "static_txt10"}) {
        EXPECT_EQ(Find<Dax::CStaticText>(form, name)->GetReturnWidth(), PixelToPhysical(270)) << name;
        EXPECT_EQ(Find<Dax::CStaticText>(form, name)->GetAlign(), 20u) << name;
    }
    EXPECT_EQ(Find<Dax::CIcon>(form, "icon_tbmc")->getKey(), kGroup);

    Dax::CHorseWeaPassSkillTips& passive = m_tips->GetHorseWeaPassSkillTips();
    ASSERT_TRUE(passive.Init("3301_2"));
    form = passive.GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(TextOf(form, "namelevel_txt"), "铁壁 2" + T(101120001));
    EXPECT_EQ(TextOf(form, "skilltype_txt"), T(108210039));
    EXPECT_EQ(TextOf(form, "intro_txt"), "守御");
    EXPECT_EQ(Find<Dax::CStaticText>(form, "intro_txt")->GetAlign(), 20u);
    EXPECT_EQ(Find<Dax::CIcon>(form, "icon")->getKey(), kPassive);
    EXPECT_EQ(form->getPositionX(), 330.f);
    EXPECT_EQ(Windows(), 2u);
}

TEST_F(SkillKeyTipsTest, TheGroupLeadTextIsHeldTo511BytesOfWholeCharacters) {
    tables.skills[2].name = std::string();
    for (int i = 0; i < 200; ++i) tables.skills[2].name += "长";  // 600 bytes
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tips->GetHorseWeaGroupTips().Init("3201_1"));
    const std::string lead = TextOf(m_tips->GetHorseWeaGroupTips().GetWindow(), "static_txt6");
    EXPECT_EQ(lead.size(), 510u);  // 170 whole characters
    EXPECT_EQ(lead, tables.skills[2].name.substr(0, 510));
}

TEST_F(SkillKeyTipsTest, ATipAlreadyOpenStaysAsItIsAndTheShowAnswersFalse) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CActiveSkillTipsNoUI& active = m_tips->GetActSkillTipsNo();
    ASSERT_TRUE(active.Init("3101_3"));
    Dax::CWidgetForm* first = active.GetWindow();
    EXPECT_FALSE(active.Init("3301_2"));
    EXPECT_EQ(active.GetWindow(), first);
    EXPECT_EQ(TextOf(first, "namelevel_txt"), "烈焰 3" + T(101120001));
    EXPECT_EQ(LogLines("CActiveSkillTipsNoUI.log",
                       "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!"),
              1);

    Dax::CHorseWeaPassSkillTips& passive = m_tips->GetHorseWeaPassSkillTips();
    ASSERT_TRUE(passive.Init("3301_2"));
    first = passive.GetWindow();
    EXPECT_FALSE(passive.Init("3201_1"));
    EXPECT_EQ(passive.GetWindow(), first);
    EXPECT_EQ(TextOf(first, "intro_txt"), "守御");
    EXPECT_EQ(LogLines("CHorseWeaPassSkillTips.log",
                       "CHorseWeaPassSkillTips::InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!"),
              1);
    EXPECT_EQ(Windows(), 2u);
}

// Every refusal writes its line and leaves the panel closed with nothing held, so the
// very next show opens normally (no close or touch needed in between).
TEST_F(SkillKeyTipsTest, ARefusedShowKeepsNothingAndTheNextShowOpens) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(m_skills->GetSkillData(std::string("0_1")), nullptr);
    ASSERT_EQ(m_skills->GetSkillData(0), nullptr);
    struct Case {
        const char* panel;  // "active", "group" or "passive"
        const char* cutLayout;
        std::vector<std::string> omit;  // empty with a layout: the file is removed
        const char* key;
        const char* line;
    };
    const Case cases[] = {
        {"active", nullptr, {}, "9999_1", "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get skilldata failed!"},
        {"active", nullptr, {}, "3101_9", "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get skilldata failed!"},
        {"active", nullptr, {}, "", "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get skilldata failed!"},
        {"active", nullptr, {}, "0_1", "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get skilldata failed!"},
        {"group", nullptr, {}, "0_1", "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get skilldata failed!"},
        {"passive", nullptr, {}, "0_1", "CHorseWeaPassSkillTips::InitActiveSkillTipsUI get skilldata failed!"},
        {"active", "horseweapon_skilltip.ui", {"flip_area"}, "3101_3",
         "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get child failed!"},
        {"active", "horseweapon_skilltip.ui", {"currency_btn_close_u1"}, "3101_3",
         "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get child failed!"},
        {"active", "activesskilltipsflip.ui", {"superattacknum_txt"}, "3101_3",
         "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get child failed!"},
        {"active", "activesskilltipsflip.ui", {}, "3101_3",
         "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI Node m_pScrollContainer failed!"},
        {"active", "horseweapon_skilltip.ui", {}, "3101_3",
         "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!"},
        {"group", nullptr, {}, "3201_7", "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get skilldata failed!"},
        {"group", "horseweapon_activityskilltip.ui", {"static_txt7"}, "3201_1",
         "CHorseWeaGroupSkillTipsUI::_InitActiveSkillTipsUI get child failed!"},
        {"group", "horseweapon_activityskilltip.ui", {"icon_tbmc"}, "3201_1",
         "CHorseWeaGroupSkillTipsUI::_InitActiveSkillTipsUI get child failed!"},
        {"group", "horseweapon_activityskilltip.ui", {}, "3201_1",
         "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!"},
        {"passive", nullptr, {}, "x_y", "CHorseWeaPassSkillTips::InitActiveSkillTipsUI get skilldata failed!"},
        {"passive", "horseweapon_passiveskilltip.ui", {"intro_txt"}, "3301_2",
         "CHorseWeaPassSkillTips::_InitActiveSkillTipsUI get child failed!"},
        {"passive", "horseweapon_passiveskilltip.ui", {}, "3301_2",
         "CHorseWeaPassSkillTips::InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.line + " " + c.key);
        if (c.cutLayout) {
            if (c.omit.empty())
                ASSERT_TRUE(RemoveTree(m_root + "/ui/960X640/" + c.cutLayout));
            else
                Cut(c.cutLayout, c.omit);
        }
        const std::string panel = c.panel;
        const std::string good = panel == "active" ? "3101_3" : panel == "group" ? "3201_1" : "3301_2";
        const std::string log = panel == "active"  ? "CActiveSkillTipsNoUI.log"
                                : panel == "group" ? "CHorseWeaGroupSkillTipsUI.log"
                                                   : "CHorseWeaPassSkillTips.log";
        auto show = [&](const std::string& key) {
            if (panel == "active") return m_tips->GetActSkillTipsNo().Init(key);
            if (panel == "group") return m_tips->GetHorseWeaGroupTips().Init(key);
            return m_tips->GetHorseWeaPassSkillTips().Init(key);
        };
        auto window = [&]() -> Dax::CWidgetForm* {
            if (panel == "active") return m_tips->GetActSkillTipsNo().GetWindow();
            if (panel == "group") return m_tips->GetHorseWeaGroupTips().GetWindow();
            return m_tips->GetHorseWeaPassSkillTips().GetWindow();
        };
        ClearLog(log);
        EXPECT_FALSE(show(c.key));
        EXPECT_EQ(LogLines(log, c.line), 1);
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(Windows(), 0u);
        if (panel == "active") {
            EXPECT_EQ(m_tips->GetActSkillTipsNo().GetContainer(), nullptr);
        }
        if (c.cutLayout) Restore(c.cutLayout);
        EXPECT_TRUE(show(good));
        EXPECT_TRUE(Registered(window()));
        m_tips->CloseAllTips();
        EXPECT_EQ(Windows(), 0u);
    }
}

TEST_F(SkillKeyTipsTest, WithoutTheSkillTableNoTipOpens) {
    ASSERT_NO_FATAL_FAILURE(Start());
    m_skills.reset();
    EXPECT_FALSE(m_tips->GetActSkillTipsNo().Init("3101_3"));
    EXPECT_FALSE(m_tips->GetHorseWeaGroupTips().Init("3201_1"));
    EXPECT_FALSE(m_tips->GetHorseWeaPassSkillTips().Init("3301_2"));
    EXPECT_EQ(LogLines("CActiveSkillTipsNoUI.log", "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get p_instance failed!"),
              1);
    EXPECT_EQ(LogLines("CHorseWeaGroupSkillTipsUI.log",
                       "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get p_instance failed!"),
              1);
    EXPECT_EQ(LogLines("CHorseWeaPassSkillTips.log", "CHorseWeaPassSkillTips::InitActiveSkillTipsUI get p_instance failed!"),
              1);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(SkillKeyTipsTest, AnEmptyTypeTextKeepsTheLayoutTextAndIsReported) {
    words.erase(101120002);
    words.erase(108210039);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tips->GetActSkillTipsNo().Init("3101_3"));
    EXPECT_EQ(TextOf(m_tips->GetActSkillTipsNo().GetWindow(), "skilltype_txt"), Layout("skilltype_txt"));
    ASSERT_TRUE(m_tips->GetHorseWeaPassSkillTips().Init("3301_2"));
    EXPECT_EQ(TextOf(m_tips->GetHorseWeaPassSkillTips().GetWindow(), "skilltype_txt"), Layout("skilltype_txt"));
    const std::string report = ReportText();
    EXPECT_NE(report.find("GetLanguageData(101120002)返回空字符串"), std::string::npos);
    EXPECT_NE(report.find("GetLanguageData(108210039)返回空字符串"), std::string::npos);
}

// Without its lead text the group tip's line keeps the layout's words, but it still wraps
// and aligns like the filled line.
TEST_F(SkillKeyTipsTest, AnEmptyGroupLeadKeepsTheLayoutTextYetWrapsAsFilled) {
    words.erase(108220014);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tips->GetHorseWeaGroupTips().Init("3201_1"));
    Dax::CWidgetForm* form = m_tips->GetHorseWeaGroupTips().GetWindow();
    EXPECT_EQ(TextOf(form, "static_txt6"), Layout("static_txt6"));
    EXPECT_EQ(Find<Dax::CStaticText>(form, "static_txt6")->GetReturnWidth(), PixelToPhysical(270));
    EXPECT_EQ(Find<Dax::CStaticText>(form, "static_txt6")->GetAlign(), 20u);
    EXPECT_NE(ReportText().find("GetLanguageData(108220014)返回空字符串"), std::string::npos);
}

// A close button posts 19; the manager's answer to 19 closes every tip, also the others.
TEST_F(SkillKeyTipsTest, ACloseButtonClosesEveryOpenTip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string panels[] = {"active", "group", "passive"};
    auto open = [&](const std::string& panel) {
        if (panel == "active") return m_tips->GetActSkillTipsNo().Init("3101_3");
        if (panel == "group") return m_tips->GetHorseWeaGroupTips().Init("3201_1");
        return m_tips->GetHorseWeaPassSkillTips().Init("3301_2");
    };
    for (const std::string& panel : panels) {
        SCOPED_TRACE(panel);
        // The tips overlap: the one whose button is tapped opens last, on top.
        for (const std::string& other : panels)
            if (other != panel) {
                ASSERT_TRUE(open(other));
            }
        ASSERT_TRUE(open(panel));
        ASSERT_EQ(Windows(), 3u);
        Posted();
        Dax::CWidgetForm* form = panel == "active"  ? m_tips->GetActSkillTipsNo().GetWindow()
                                 : panel == "group" ? m_tips->GetHorseWeaGroupTips().GetWindow()
                                                    : m_tips->GetHorseWeaPassSkillTips().GetWindow();
        ASSERT_TRUE(Tap(Find<Dax::CButton>(form, "currency_btn_close_u1")));
        const std::vector<unsigned int> posted = Posted();
        ASSERT_EQ(posted, std::vector<unsigned int>{MsgId::kCloseAllTips});
        EXPECT_TRUE(m_tips->MessageProc(MsgId::kCloseAllTips, nullptr, 0));
        EXPECT_EQ(Windows(), 0u);
        EXPECT_FALSE(m_tips->GetActSkillTipsNo().IsOpen());
        EXPECT_FALSE(m_tips->GetHorseWeaGroupTips().IsOpen());
        EXPECT_FALSE(m_tips->GetHorseWeaPassSkillTips().IsOpen());
    }
}

TEST_F(SkillKeyTipsTest, DestroyingAPanelTakesItsWindowFromTheRegistry) {
    ASSERT_NO_FATAL_FAILURE(Start());
    {
        Dax::CHorseWeaGroupSkillTipsUI tip;
        ASSERT_TRUE(tip.Init("3201_1"));
        EXPECT_EQ(Windows(), 1u);
    }
    EXPECT_EQ(Windows(), 0u);
}

}  // namespace
}  // namespace skilltipstest
