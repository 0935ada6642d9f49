// The bag's scans for prompts: after a level gained, after a map load and after a task
// is reported finished.

#include "PromptKit.h"
#include "fixtures/BagRecords.h"
#include "fixtures/TaskMessages.h"

using namespace prompttest;

class ScanPromptTest : public PromptTest {
protected:
    void LevelTo(int level)
    {
        Dax::CDataBuff b;
        b.PushUInt64(hudtest::kHeroId);
        b.PushInt(level);
        ServerSends(MsgId::kPlayerLevel, b);
        ASSERT_TRUE(UntilHandled(MsgId::kPlayerLevel));
        Frames(1);
    }
    void TaskReport(uint8_t first)
    {
        // A whole 120102 of that kind (1: a conquer task).
        fixtures::TaskFinished report;
        report.kind = first;
        report.taskId = 77;
        ServerSends(MsgId::kTaskReport, fixtures::AsString(report.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kTaskReport));
        Frames(1);
    }
};

TEST_F(ScanPromptTest, LevelUpPromptsTheLastLevelBoxOnceAfterTheWalk)
{
    m_startItems = {Record(504, kLevelBoxA, 4), Record(509, kLevelBoxB, 9), Record(512, kOddBox, 12),
                    Record(506, kHerb, 6), Record(507, kPlain, 7)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelTo(kHeroLevel + 1));
    const SPrompts got = TakePrompts();
    ASSERT_EQ(got.equip.size(), 1u);
    EXPECT_EQ(got.equip[0].id, 509u) << "the box of cell 9, not cell 4 nor the box outside 8001-8020";
    EXPECT_EQ(got.equip[0].gain, 0);
    // The herb's level notice (kind 1 at level 21) is the item popup; it comes in the
    // walk, before the box.
    EXPECT_EQ(got.items, std::vector<unsigned long long>{506});
    EXPECT_EQ(got.order, (std::vector<unsigned int>{MsgId::kNewItemPrompt, MsgId::kNewEquipPrompt}));
}

TEST_F(ScanPromptTest, LevelUpComparesEquipmentAndFollowsLevelNotices)
{
    // The bare sword is equipment (compared with the worn one) and its level notice at
    // 21 is kind 2: the equipment popup twice, each with the gain over the worn sword.
    m_startItems = {Record(602, kBareSword, 2), Record(603, kHighSword, 3)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelTo(kHeroLevel + 1));
    SPrompts got = TakePrompts();
    ASSERT_EQ(got.equip.size(), 2u);
    for (const SEquipPrompt& p : got.equip) {
        EXPECT_EQ(p.id, 602u) << "the level-50 sword is not usable yet";
        EXPECT_EQ(p.gain, 120 - 83);
        EXPECT_EQ(std::vector<int>(p.codes, p.codes + 3), (std::vector<int>{11, 14, 0}));
    }
    // Level 22: the sword's notice lists only 21, so only the comparison remains.
    ASSERT_NO_FATAL_FAILURE(LevelTo(kHeroLevel + 2));
    got = TakePrompts();
    EXPECT_EQ(got.equip.size(), 1u);
}

TEST_F(ScanPromptTest, MapScanFollowsTheMapsNotices)
{
    m_startItems = {Record(702, kBareSword, 2), Record(703, kPotion, 3), Record(704, kPlain, 4)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    TakePrompts();
    Bag()._ChangeMapItemPrompt(kPromptMap + 1);
    Frames(1);
    SPrompts got = TakePrompts();
    EXPECT_TRUE(got.equip.empty() && got.items.empty()) << "no notice for that map";

    Bag()._ChangeMapItemPrompt(kPromptMap);
    Frames(1);
    got = TakePrompts();
    EXPECT_EQ(Bag().GetPromptedMapId(), kPromptMap);
    ASSERT_EQ(got.equip.size(), 1u);
    EXPECT_EQ(got.equip[0].id, 702u);
    EXPECT_EQ(got.items, std::vector<unsigned long long>{703});
}

TEST_F(ScanPromptTest, FinishedTaskPromptsTheLastConquerTokenUnless9005ComesFirst)
{
    m_startItems = {Record(803, kConquerToken, 3), Record(807, kConquerToken, 7)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskReport(0));
    EXPECT_TRUE(TakePrompts().equip.empty()) << "a report of an unfinished task";
    ASSERT_NO_FATAL_FAILURE(TaskReport(1));
    SPrompts got = TakePrompts();
    ASSERT_EQ(got.equip.size(), 1u);
    EXPECT_EQ(got.equip[0].id, 807u);

    // A 9005 before the tokens ends the walk; it takes no popup of its own, so none comes.
    ASSERT_NO_FATAL_FAILURE(ServerAdds(802, kTaskPrize, 2, 0));
    ASSERT_NO_FATAL_FAILURE(TaskReport(1));
    EXPECT_TRUE(TakePrompts().equip.empty());
}
