// What the demo's own content does to the task road in the client: the goal monster of the
// demo's monster table dies when the server kills it and stops being the hero's target, and
// the hand-in NPC stands on the map so that the hand-in's talk request reaches the server
// naming it.

#include <functional>

#include "TrackerKit.h"
#include "../hud/DemoAssets.h"

#include "Activity/OpenNpcTaskBox.h"
#include "Eneity/EClassType.h"
#include "Eneity/Entity.h"
#include "Utility/SendMsg.h"
#include "devserver/TaskPlay.h"
#include "fixtures/NpcRecords.h"

namespace {

using devserver::TaskPlay;

class DemoRoad : public tracktest::TrackerTest {
protected:
    void MoreAssets() override
    {
        ASSERT_TRUE(TaskPlay::WriteContent(m_assets, hudtest::kMapId));
        // The monster rows as the demo's package carries them, in place of the test's.
        ASSERT_NO_FATAL_FAILURE(
            hudtest::CopyBasePackage({"res/d_monster.res"}, [this](const std::string& name) { return Asset(name); }));
    }
    void Enter()
    {
        Monster(TaskPlay::kGoalMonster, "野狼", 1, 4);
        Npc(TaskPlay::kHandInNpc, "接引使", "1");
        ASSERT_NO_FATAL_FAILURE(TrackerTest::Enter());
    }
    bool TickUntil(TaskPlay& play, const std::function<bool()>& done)
    {
        return FramesUntil([&] {
            play.Tick(m_game, hudtest::kMapId);
            return done();
        });
    }
};

TEST_F(DemoRoad, TheKilledGoalMonsterLiesDeadAndIsNoLongerTheHerosTarget)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TaskPlay play(hudtest::kMapId);
    ASSERT_TRUE(TickUntil(play, [&] { return HandledCount(120101) >= 1; }));
    play.Tick(m_game, hudtest::kMapId);
    Dax::CDataBuff loaded;
    loaded.PushInt(101207);
    loaded.PushInt(960);
    loaded.PushInt(640);
    SendMsgToServer(loaded.GetData(), static_cast<unsigned int>(loaded.GetLength()));
    ASSERT_TRUE(TickUntil(play, [&] { return HandledCount(101102) >= 2; }));

    const std::vector<uint64_t> wolves(play.Living().begin(), play.Living().end());
    ASSERT_EQ(wolves.size(), 2u);
    for (uint64_t id : wolves) {
        SCOPED_TRACE(id);
        ASSERT_NE(Registry()->GetEntity(id), nullptr);
        ASSERT_TRUE(Hero()->SetTargetID(id));
        Dax::CDataBuff attack;
        attack.PushInt(102201);
        attack.PushInt(1);
        attack.PushInt(0);
        attack.PushUInt64(id);
        SendMsgToServer(attack.GetData(), static_cast<unsigned int>(attack.GetLength()));
        // Knocked back or laid down at once, it ends dead and the hero looks for another.
        ASSERT_TRUE(TickUntil(play, [&] { return Hero()->GetTargetID() == 0; })) << "the killed wolf stays the target";
        Dax::CEntity* wolf = Registry()->GetEntity(id);
        ASSERT_NE(wolf, nullptr) << "removed only after its delay";
        EXPECT_EQ(wolf->GetState(), Dax::EStateType_Dead);
    }
    EXPECT_EQ(HandledCount(114108), 2u);
    EXPECT_EQ(play.Kills(), TaskPlay::kKills);
}

TEST_F(DemoRoad, TheHandInNpcStandsOnTheMapAndItsTalkReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TaskPlay play(hudtest::kMapId);
    fixtures::NpcAppearRecord npc;
    npc.entityId = 6101;
    npc.templateId = TaskPlay::kHandInNpc;
    const fixtures::Bytes record = npc.Encode();
    ServerSends(101129, std::string(record.begin(), record.end()));
    ASSERT_TRUE(UntilHandled(101129));
    EXPECT_EQ(Registry()->GetEntityOnlyID(Dax::ECT_NPC, TaskPlay::kHandInNpc), npc.entityId);

    // As the hand-in queues it on arrival: the NPC by its template, the task handed in.
    Hero()->DoActivity(new Dax::OpenNpcTaskBox(TaskPlay::kHandInNpc, TaskPlay::kFirstTask, 0));
    ASSERT_TRUE(TickUntil(play, [&] { return play.Talks() >= 1 && HandledCount(184) >= 1; }));
    EXPECT_EQ(play.Talks(), 1u);
    EXPECT_EQ(play.LastTalkNpc(), npc.entityId);
    std::string window;
    for (const hudtest::Handled& h : m_handled)
        if (h.id == 184)
            window = h.payload;
    Dax::CDataParse in(window.data(), static_cast<unsigned int>(window.size()));
    EXPECT_EQ(in.ReadINT(), TaskPlay::kHandInNpc);
    EXPECT_EQ(in.ReadINT(), TaskPlay::kFirstTask);
    EXPECT_FALSE(in.Failed());
}

}  // namespace
