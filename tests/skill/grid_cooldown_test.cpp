// The grid's radial cool-down masks: "SkillCD" of a group starts the mask of every
// button whose skill shares it, a new skill on a cooling slot restarts from full over
// what remains, and the two couple skills cast from the grid with their checks.
#include "GridKit.h"

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "fixtures/PlayerRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneTipRows.h"

namespace skilltest {
namespace {

// What the notice logic was asked to post.
struct Notices : public CObjectBase {
    std::vector<std::pair<std::string, int>> seen;
    CListenerSet listeners;
    void On(CReportMessageEvent& e) { seen.push_back({e.strText, e.nType}); }
};

// A dungeon map: a spouse located there is in a zone.
const int kDungeonMap = 4001;

class GridCoolDownTest : public GridTest {
protected:
    void WriteAssets() override
    {
        GridTest::WriteAssets();
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        fixtures::ZoneActivitySpec spec;
        spec.zoneId = 3002;
        spec.more = {{3, "[" + std::to_string(kDungeonMap) + "]"}};
        zones.AddRow(fixtures::ZoneActivityRow(spec));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
    }
    void SetUp() override
    {
        GridTest::SetUp();
        Words({109410128, 109620066, 109620074, 111101000, 109620075});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(Learn({Skill(kPlain), Skill(kSlash), Skill(kThrust), Skill(kFire), Skill(kRescue, 2),
                                       Skill(kLeap)}));
        ASSERT_NO_FATAL_FAILURE(
            Bar({Slot(1, kSlash), Slot(2, kThrust), Slot(3, kFire), Slot(4, kRescue), Slot(5, kLeap)}));
        m_notices.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_notices, &Notices::On);
        TakeHandled();
    }

    // "SkillCD" as the hero's fight action raises it.
    void CoolDown(int skillId, int group, float seconds)
    {
        CSkillCD event;
        event.nSkillId = skillId;
        event.nCoolGroup = group;
        event.fInterval = seconds;
        Hero()->DispatchEvent(event);
    }
    std::vector<float> Masks()
    {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(std::round(MaskPercent(i)));
        return out;
    }
    void Fight(uint8_t state)
    {
        ServerSends(MsgId::kHeroFightState, std::string(1, static_cast<char>(state)));
        ASSERT_TRUE(FramesUntil([&] { return Hero()->GetFightState() == static_cast<char>(state); }));
    }
    std::vector<std::string> Said()
    {
        std::vector<std::string> out;
        for (const auto& n : m_notices.seen) {
            EXPECT_EQ(n.second, 1) << n.first;
            out.push_back(n.first);
        }
        m_notices.seen.clear();
        return out;
    }
    static std::string T(int id) { return "t" + std::to_string(id); }

    Notices m_notices;
};

TEST_F(GridCoolDownTest, AGroupsCoolDownRunsTheMasksOfThatGroupOnly)
{
    EXPECT_EQ(Masks(), (std::vector<float>{-1, -1, -1, -1, -1})) << "no mask before a cool-down";
    CoolDown(kFire, 8, 2.f);
    EXPECT_EQ(Masks(), (std::vector<float>{-1, -1, 100, -1, -1}));
    // The shared group starts both of its buttons; the other mask runs on.
    CoolDown(kSlash, 7, 4.f);
    EXPECT_EQ(Masks(), (std::vector<float>{100, 100, 100, -1, -1}));
    Frames(4, 0.25f);
    EXPECT_EQ(Masks(), (std::vector<float>{75, 75, 50, -1, -1}));
    Frames(4, 0.25f);
    EXPECT_EQ(Masks(), (std::vector<float>{50, 50, 0, -1, -1}));
    ASSERT_NE(Button(2), nullptr);
    ASSERT_NE(Button(2)->GetCoolMask(), nullptr);
    EXPECT_EQ(Button(2)->GetCoolMask()->numberOfRunningActions(), 0u) << "the sweep ended";
    // A group no button shows changes nothing; a new cool-down restarts from full.
    CoolDown(999, 12, 1.f);
    CoolDown(kThrust, 7, 1.f);
    EXPECT_EQ(Masks(), (std::vector<float>{100, 100, 0, -1, -1}));
    Frames(4, 0.25f);
    EXPECT_EQ(Masks(), (std::vector<float>{0, 0, 0, -1, -1}));
}

TEST_F(GridCoolDownTest, ASkillPutOnACoolingSlotRestartsFromFullOverWhatRemains)
{
    Hero()->SkillCDReSet(2.f, 7);
    const fixtures::Bytes add = Slot(3, kThrust).Encode();
    ServerSends(108102, std::string(add.begin(), add.end()));
    ASSERT_TRUE(UntilHandled(108102));
    ASSERT_NE(Hero()->GetSkill(kThrust), nullptr);
    const float left = Hero()->GetSkill(kThrust)->fCoolDown;
    ASSERT_GT(left, 1.f);
    EXPECT_NEAR(MaskPercent(2), 100.f, 0.01f) << "from full";
    // The hero counted the frame that carried the message once more than the mask.
    Frames(1, left / 2);
    EXPECT_NEAR(MaskPercent(2), 50.f, 2.f);
    Frames(1, left / 2 + 1.f / 60 + 0.001f);
    EXPECT_EQ(MaskPercent(2), 0.f);
    ASSERT_NE(Button(2), nullptr);
    ASSERT_NE(Button(2)->GetCoolMask(), nullptr);
    EXPECT_EQ(Button(2)->GetCoolMask()->numberOfRunningActions(), 0u);
}

TEST_F(GridCoolDownTest, UnderATenthOfASecondLeftShowsNoMask)
{
    struct Case {
        float remaining;
        bool masked;
    };
    const Case cases[] = {{3.f, true}, {0.5f, true}, {0.1f, true}, {0.099f, false}, {0.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // A running mask of the slot's old skill goes either way.
        CoolDown(kFire, 8, 5.f);
        Hero()->SkillCDReSet(c.remaining, 7);
        ASSERT_NE(Button(2), nullptr);
        ASSERT_TRUE(Button(2)->UpdateSkillGrid(kThrust));
        if (!c.masked) {
            EXPECT_EQ(MaskPercent(2), -1.f);
        } else {
            EXPECT_NEAR(MaskPercent(2), 100.f, 0.01f);
            Frames(1, c.remaining / 2);
            EXPECT_NEAR(MaskPercent(2), 50.f, 0.5f);
        }
        ASSERT_TRUE(Button(2)->UpdateSkillGrid(kFire));
        Hero()->SkillCDReSet(0.f, 8);
    }
}

TEST_F(GridCoolDownTest, TheRescueSkillChecksTheSpouseAndTheFightFirst)
{
    Dax::CMarriageLogic* marriage = Dax::CMarriageLogic::GetInstance();
    std::unique_ptr<Dax::CMarriageLogic> made;
    if (!marriage) {
        made.reset(new Dax::CMarriageLogic());
        marriage = made.get();
    }
    struct Case {
        const char* what;
        bool online, inZone;
        uint8_t fight;
        float coolDown;
        int said;  // text id, 0 for none (and the request sent)
    };
    const Case cases[] = {
        {"still cooling", true, false, 0, 2.f, 109410128},
        {"spouse offline", false, false, 0, 0.f, 109620066},
        {"spouse in a dungeon", true, true, 0, 0.f, 109620074},
        {"in a fight", true, false, 1, 0.f, 111101000},
        {"ready", true, false, 0, 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The location's high bits are not the map's.
        marriage->SetMateState(c.online, c.inZone ? (7ll << 32) | kDungeonMap : 3001);
        ASSERT_NO_FATAL_FAILURE(Fight(c.fight));
        Hero()->SkillCDReSet(c.coolDown, 40);
        TapIcon(3);
        if (c.said != 0) {
            EXPECT_EQ(Said(), (std::vector<std::string>{T(c.said)}));
            EXPECT_TRUE(AtServer(MsgId::kCoupleRescue).empty());
            continue;
        }
        EXPECT_TRUE(Said().empty());
        const auto sent = AtServer(MsgId::kCoupleRescue, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].payload.empty());
        // Level 2: 30 000 ms ÷ 1000 ÷ 3 = 10 s, for the skill and its mask (the frames
        // after the tap counted both down a little).
        const float left = Hero()->GetSkill(kRescue)->fCoolDown;
        EXPECT_GT(left, 9.5f);
        EXPECT_LE(left, 10.f);
        const float shown = MaskPercent(3);
        EXPECT_NEAR(shown, left * 10.f, 0.5f);
        Frames(1, 2.5f);
        EXPECT_NEAR(shown - MaskPercent(3), 25.f, 0.01f) << "a quarter of 10 s";
    }
    // A second tap while it cools only says so.
    TapIcon(3);
    EXPECT_EQ(Said(), (std::vector<std::string>{T(109410128)}));
    EXPECT_EQ(AtServer(MsgId::kCoupleRescue).size(), 1u);
}

// The level comes from the server (107105, 32 bits): every level gives the rescue skill
// cool-down ÷ 1000 ÷ 3^(level − 1) seconds, the lowest one an endless wait.
TEST_F(GridCoolDownTest, TheRescueSkillCoolsForWhateverLevelTheServerGave)
{
    Dax::CMarriageLogic* marriage = Dax::CMarriageLogic::GetInstance();
    std::unique_ptr<Dax::CMarriageLogic> made;
    if (!marriage) {
        made.reset(new Dax::CMarriageLogic());
        marriage = made.get();
    }
    marriage->SetMateState(true, 3001);
    ASSERT_NO_FATAL_FAILURE(Fight(0));
    const float endless = std::numeric_limits<float>::infinity();
    struct Case {
        int level;
        float seconds;
    };
    const Case cases[] = {{1, 30.f}, {3, 30.f / 9}, {INT_MAX, 0.f}, {INT_MIN, endless}};
    size_t casts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const size_t before = HandledCount(MsgId::kHeroSkillLevelUp);
        const fixtures::Bytes up = fixtures::SkillLevelUp(kRescue, c.level, 1);
        ServerSends(MsgId::kHeroSkillLevelUp, std::string(up.begin(), up.end()));
        ASSERT_TRUE(UntilHandled(MsgId::kHeroSkillLevelUp, before + 1));
        ASSERT_NE(Hero()->GetSkill(kRescue), nullptr);
        ASSERT_EQ(Hero()->GetSkill(kRescue)->nLevel, c.level);
        Hero()->SkillCDReSet(0.f, 40);
        m_notices.seen.clear();  // the hero's level-up notice
        TapIcon(3);
        EXPECT_TRUE(Said().empty());
        EXPECT_EQ(AtServer(MsgId::kCoupleRescue, ++casts).size(), casts);
        const float left = Hero()->GetSkill(kRescue)->fCoolDown;
        if (c.seconds == endless) {
            EXPECT_EQ(left, endless);
            Frames(1, 60.f);
            EXPECT_EQ(MaskPercent(3), 100.f) << "the mask waits with the skill";
        } else {
            // The frames after the tap counted it down a little.
            EXPECT_LE(left, c.seconds);
            EXPECT_GT(left, c.seconds - 0.5f);
        }
    }
}

TEST_F(GridCoolDownTest, TheJumpSkillGoesToTheSpouseOnTheMapOnly)
{
    Dax::SMarryInfo marry;
    marry.llId = kSpouse;
    marry.strName = "妻";
    Hero()->SetMarryInfo(marry);
    TapIcon(4);
    EXPECT_EQ(Said(), (std::vector<std::string>{T(109620075)}));
    EXPECT_TRUE(AtServer(MsgId::kAttackPlayer).empty());

    // The spouse comes onto the map.
    fixtures::PlayerAppearRecord spouse;
    spouse.name = "妻";
    spouse.x = 11 * 25 + 12;
    spouse.y = 10 * 25 + 12;
    Dax::CDataBuff id;
    id.PushUInt64(kSpouse);
    const fixtures::Bytes appear = spouse.Encode();
    ServerSends(MsgId::kPlayerAppear, hudtest::Bytes(id) + std::string(appear.begin(), appear.end()));
    ASSERT_TRUE(FramesUntil([&] { return Registry()->GetEntity(kSpouse) != nullptr; }));
    TapIcon(4);
    EXPECT_TRUE(Said().empty());
    const auto sent = AtServer(MsgId::kAttackPlayer, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse fields = Fields(sent[0]);
    EXPECT_EQ(fields.ReadINT(), kLeap);
    EXPECT_EQ(fields.ReadINT(), 8);
    EXPECT_EQ(fields.ReadINT_64(), kSpouse);
    EXPECT_TRUE(fields.End());
    // Level 1: 9000 ms ÷ 1000 = 9 s.
    const float left = Hero()->GetSkill(kLeap)->fCoolDown;
    EXPECT_GT(left, 8.5f);
    EXPECT_LE(left, 9.f);
    const float shown = MaskPercent(4);
    Frames(1, 0.9f);
    EXPECT_NEAR(shown - MaskPercent(4), 10.f, 0.01f) << "a tenth of 9 s";
}

} // namespace
} // namespace skilltest
