// The field-boss list in the running client: the dictionary orders and filters the
// bosses, the panel asks the server for their lines and opens on the task book's answer,
// the statuses follow the hero's level, the lines and the server clock, and the go button
// walks the hero to a living boss on this map or another.

#include "DungeonKit.h"

#include "Activity/Activity.h"
#include "Activity/MapSearch.h"
#include "Eneity/Role/Role.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"

namespace dungeontest {
namespace {

const int kWolf = 7101, kBear = 7102, kTiger = 7103, kNoTemplate = 7199;

class KillBoss : public DungeonTest {
protected:
    void SetUp() override
    {
        DungeonTest::SetUp();
        m_monsters = {{kWolf, "狼王"}, {kBear, "熊王"}, {kTiger, "虎王"}};
        BossSection wolf;
        wolf.section = "1";
        wolf.bossId = kWolf;
        wolf.needLevel = 30;
        BossSection bear;
        bear.section = "10";
        bear.bossId = kBear;  // no NeedLevel: every hero passes
        BossSection tiger;
        tiger.section = "2";
        tiger.bossId = kTiger;
        tiger.needLevel = 50;
        m_sections = {wolf, bear, tiger};
    }
    void Tap(const std::string& name)
    {
        Dax::CKillBoss* panel = Panel();
        ASSERT_NE(panel, nullptr);
        Dax::CWidgetForm* detail = panel->GetDetail();
        ASSERT_NE(detail, nullptr);
        HudTest::Tap(dynamic_cast<Dax::CWidget*>(detail->GetChild(name)));
        Frames(1, 0.f);
    }
};

TEST_F(KillBoss, TheDictionaryListsTheBossesInByteOrderAndSkipsOnesWithoutDrops)
{
    BossSection noTreasure;
    noTreasure.section = "3";
    noTreasure.bossId = kWolf;
    noTreasure.withTreasure = false;
    BossSection noTemplate;
    noTemplate.section = "4";
    noTemplate.bossId = kNoTemplate;
    m_sections.push_back(noTreasure);
    m_sections.push_back(noTemplate);
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Ask();
    const std::vector<std::vector<int>> asked = BossRequests(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::vector<int>{kWolf, kBear, kTiger, kNoTemplate})) << "1, 10, 2, then 4; 3 has no treasure";
    EXPECT_EQ(Main(), nullptr) << "nothing shows before the answer";

    ASSERT_NO_FATAL_FAILURE(Sync({}));
    ASSERT_NE(Main(), nullptr);
    const std::vector<Dax::SBossInfo>& bosses = Panel()->GetBosses();
    ASSERT_EQ(bosses.size(), 4u);
    EXPECT_EQ(bosses[1].strName, "熊王");
    EXPECT_EQ(bosses[1].nNeedLevel, 0);
    EXPECT_EQ(bosses[0].equipDrops, (std::vector<std::string>{"装备甲", "装备乙"}));
    EXPECT_TRUE(bosses[3].strName.empty()) << "no template: no name";
    EXPECT_TRUE(bosses[3].strPicture.empty());

    const std::vector<Dax::SBossItem>& entries = Panel()->GetEntries();
    ASSERT_EQ(entries.size(), 4u);
    Frames(1, 0.f);
    EXPECT_EQ(TextIn(entries[0].pForm, "static_txt"), "狼王");
    EXPECT_NE(dynamic_cast<Dax::CIcon*>(entries[0].pForm->GetChild("icon"))->GetForeImage(), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CIcon*>(entries[3].pForm->GetChild("icon"))->GetForeImage(), nullptr);
    EXPECT_LT(entries[0].pForm->getPositionX(), entries[1].pForm->getPositionX()) << "side by side";
    EXPECT_FALSE(DrawnIn(entries[1].pForm).empty()) << "the list is drawn";
}

TEST_F(KillBoss, OnlyAnAnswerToItsOwnFreshRequestOpensThePanel)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // A sync nobody asked for leaves the panel closed.
    ASSERT_NO_FATAL_FAILURE(Sync({Line(kWolf, 1, true)}));
    EXPECT_EQ(Main(), nullptr);
    Ask();
    ASSERT_EQ(BossRequests(1).size(), 1u);
    // A second ask while the first is unanswered sends nothing and opens nothing.
    Ask();
    Frames(2, 0.f);
    EXPECT_TRUE(BossRequests().empty());
    EXPECT_EQ(Main(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Sync({Line(kWolf, 1, true)}));
    ASSERT_NE(Main(), nullptr);
    // Open, the panel asks for everyone again every ten seconds.
    for (int i = 0; i < 9; ++i)
        Pass(1.0f);
    EXPECT_TRUE(BossRequests().empty());
    Pass(1.1f);
    EXPECT_EQ(BossRequests(1).size(), 1u);

    HudTest::Tap(dynamic_cast<Dax::CWidget*>(Main()->GetChild("currency_btn_close_u1")));
    ASSERT_TRUE(UntilHandled(457));
    Frames(1, 0.f);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_LT(Panel()->GetDataAge(), 0.f);
    // Closed, a sync opens nothing again.
    ASSERT_NO_FATAL_FAILURE(Sync({Line(kWolf, 1, true)}));
    EXPECT_EQ(Main(), nullptr);
}

TEST_F(KillBoss, TheStatusesFollowLevelLinesAndTheServerClock)
{
    m_heroLevel = 40;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const int now = static_cast<int>(ServerNow());
    // The wolf killed, back in 2 h 5 min; the bear's respawn already past; the tiger
    // needs level 50.
    ASSERT_NO_FATAL_FAILURE(OpenWith({Line(kWolf, 1, false, hudtest::kMapId, now + 7500),
                                      Line(kBear, 1, false, hudtest::kMapId, now - 30)}));
    EXPECT_EQ(StatusOf(0), "2时5分后出生");
    EXPECT_EQ(StatusOf(1), "1分后出生") << "a passed respawn counts as one minute";
    EXPECT_EQ(StatusOf(2), "需要等级[50]");
    ASSERT_GT(Panel()->GetEntries().size(), 2u);
    EXPECT_EQ(Panel()->GetEntries()[2].pStatus->GetColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(BossRequests().empty()) << "building the list asks for nobody";

    // Each refresh asks for the overdue bear alone, once a second.
    Pass(1.0f);
    EXPECT_EQ(BossRequests(1), (std::vector<std::vector<int>>{{kBear}}));
    Pass(0.5f);
    EXPECT_TRUE(BossRequests().empty());
    Pass(0.5f);
    EXPECT_EQ(BossRequests(1), (std::vector<std::vector<int>>{{kBear}}));

    // The bear is back; the wolf's time runs down to under an hour.
    ServerNow() += 4000;
    ASSERT_NO_FATAL_FAILURE(Sync({Line(kWolf, 1, false, hudtest::kMapId, now + 7500), Line(kBear, 1, true)}));
    Pass(1.0f);
    EXPECT_EQ(StatusOf(0), "58分后出生");
    EXPECT_EQ(StatusOf(1), "t103720008");
    ASSERT_GT(Panel()->GetEntries().size(), 1u);
    EXPECT_EQ(Panel()->GetEntries()[1].pStatus->GetColor(), engine::Color3B(0, 255, 0));
}

TEST_F(KillBoss, TheDetailShowsTheMapEveryLineAndTheDrops)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The bear on three lines: killed by a player whose name holds conversions.
    ASSERT_NO_FATAL_FAILURE(OpenWith({Line(kBear, 1, true, kFarMap), Line(kBear, 2, false, kFarMap, 0, "%s%n阿牛"),
                                      Line(kBear, 3, true, kFarMap)}));
    Dax::CWidgetForm* detail = Panel()->GetDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextIn(detail, "static_txt2"), "t103720001") << "the wolf has no line: unknown";

    ASSERT_GT(Panel()->GetEntries().size(), 1u);
    Dax::CWidgetForm* bear = Panel()->GetEntries()[1].pForm;
    HudTest::Tap(bear);
    Pass(0.5f);
    Pass(0.5f);
    ASSERT_EQ(Panel()->GetSelected(), 1);
    detail = Panel()->GetDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextIn(detail, "static_txt2"), "远山");
    Dax::CScrollWidget* states = dynamic_cast<Dax::CScrollWidget*>(detail->GetChild("shuaxin_huadong"));
    ASSERT_NE(states, nullptr);
    ASSERT_NE(states->GetContainer(), nullptr);
    EXPECT_EQ(TextIn(states->GetContainer(), "static_txt1"),
              "t103720003\nt103720002\nt103720003") << "the table's texts have no conversions here";
    EXPECT_EQ(TextIn(detail, "static_txt6"), "装备甲\n装备乙\n");
    EXPECT_EQ(TextIn(detail, "static_txt8"), "宝物甲\n");
    EXPECT_FALSE(DrawnIn(detail).empty());
}

TEST_F(KillBoss, AKillersNameIsOnlyAnArgumentOfItsLine)
{
    Word(103720002, "%d线被击杀 击杀者:%s");
    Word(103720003, "%d线已出生");
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith({Line(kWolf, 1, true), Line(kWolf, 2, false, hudtest::kMapId, 0, "%s%n阿牛")}));
    ASSERT_NE(Panel()->GetDetail(), nullptr);
    Dax::CScrollWidget* states =
        dynamic_cast<Dax::CScrollWidget*>(Panel()->GetDetail()->GetChild("shuaxin_huadong"));
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(TextIn(states->GetContainer(), "static_txt1"), "1线已出生\n2线被击杀 击杀者:%s%n阿牛");
}

TEST_F(KillBoss, TheGoButtonWalksToALivingBossOnThisMapOrAnother)
{
    m_heroLevel = 40;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The wolf alive on the hero's map, the bear on the far map beyond this map's pixels,
    // the tiger too high.
    ASSERT_NO_FATAL_FAILURE(
        OpenWith({Line(kWolf, 1, true, hudtest::kMapId, 0, "", 500, 300), Line(kBear, 1, true, kFarMap, 0, "", 3000, 2500)}));
    TakeHandled();
    Hero()->_SetMoveSpeed(400);
    ASSERT_NO_FATAL_FAILURE(Tap("currency_btn411"));
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return Hero()->GetTileX() == 20 && Hero()->GetTileY() == 12;
    })) << "walked to pixel (500, 300), at " << Hero()->GetTileX() << "," << Hero()->GetTileY();

    ASSERT_GT(Panel()->GetEntries().size(), 1u);
    HudTest::Tap(Panel()->GetEntries()[1].pForm);
    Pass(0.5f);
    Pass(0.5f);
    ASSERT_EQ(Panel()->GetSelected(), 1);
    ASSERT_NO_FATAL_FAILURE(Tap("currency_btn411"));
    Dax::CMapSearch* search = dynamic_cast<Dax::CMapSearch*>(Hero()->GetCurActivity());
    ASSERT_NE(search, nullptr) << "off to another map";
    EXPECT_EQ(search->GetTarMapID(), kFarMap);
    EXPECT_EQ(search->GetTarPositon(), PathSeek::Position(120, 100));

    ASSERT_GT(Panel()->GetEntries().size(), 2u);
    HudTest::Tap(Panel()->GetEntries()[2].pForm);
    Pass(0.5f);
    Pass(0.5f);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap("currency_btn411"));
    Frames(1, 0.f);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"需要等级[50]"}));
}

TEST_F(KillBoss, AGoOnADeadBossOrOutsideThisMapOnlyTips)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The wolf killed; the bear said to stand on this map but past its pixels.
    ASSERT_NO_FATAL_FAILURE(OpenWith({Line(kWolf, 1, false, hudtest::kMapId, static_cast<int>(ServerNow()) + 600),
                                      Line(kBear, 1, true, hudtest::kMapId, 0, "", 3000, 2500)}));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap("currency_btn411"));
    Frames(1, 0.f);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"t103720005"}));
    ASSERT_GT(Panel()->GetEntries().size(), 1u);
    HudTest::Tap(Panel()->GetEntries()[1].pForm);
    Pass(0.5f);
    Pass(0.5f);
    Hero()->_SetMoveSpeed(400);
    ASSERT_NO_FATAL_FAILURE(Tap("currency_btn411"));
    Pass(1.0f);
    EXPECT_EQ(Hero()->GetTileX(), 10);
    EXPECT_EQ(Hero()->GetTileY(), 10);
    EXPECT_EQ(dynamic_cast<Dax::CMapSearch*>(Hero()->GetCurActivity()), nullptr);
}

TEST_F(KillBoss, AWindowWithoutItsListStaysInertUntilClosed)
{
    m_cuts.without = {"flip_area2"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Ask();
    ASSERT_EQ(BossRequests(1).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Sync({Line(kWolf, 1, true)}));
    EXPECT_EQ(Main(), nullptr) << "nothing shown";
    EXPECT_TRUE(Panel()->GetEntries().empty());
    // Counted as open: another answer builds nothing, and no refresh runs.
    ASSERT_NO_FATAL_FAILURE(Sync({Line(kWolf, 1, true)}));
    for (int i = 0; i < 12; ++i)
        Pass(1.0f);
    EXPECT_TRUE(BossRequests().empty());
    EXPECT_EQ(Main(), nullptr);
    Post(457);
    Frames(2, 0.f);
    Ask();
    EXPECT_EQ(BossRequests(1).size(), 1u) << "closed, it asks again";
}

} // namespace
} // namespace dungeontest
