#pragma once
// The automatic task doing in the whole client against a loopback game server, on
// three maps joined by transfer points (first map 3001 -> second map 3002): the task
// templates and NPC templates a test writes before it enters, the hero's task book
// filled with the task message writers and the book's list builders, the client
// messages the main loop handled, the frames the server got, and the hero's actions.
// Time comes from the frames (1/60 s each).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BookKit.h"
#include "../map/TransferRoadFixture.h"
#include "Activity/Activity.h"
#include "Activity/MapSearch.h"
#include "Activity/Task/RoleTask.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "devserver/TransferPlay.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/GuideTables.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "World/CMainLogic.h"

namespace autotasktest {

using PathSeek::Position;
using transfertest::milliseconds;

const int kLowLevelText = 101410106;

// One message the main loop took off its queue.
struct Handled {
    unsigned int id;
    std::string payload;
};

inline std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

// What the public bus raised for the tutorial and the screen.
class Reports : public CObjectBase {
public:
    void OnOperator(Event& e)
    {
        if (COperatorEvent* op = dynamic_cast<COperatorEvent*>(&e))
            operations.push_back({op->nOperateId, op->nValue});
    }
    void OnReport(Event& e)
    {
        if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e))
            texts.push_back(r->strText);
    }
    std::vector<std::pair<int, int> > operations;
    std::vector<std::string> texts;
};

class AutoTaskRoad : public transfertest::TransferRoad {
protected:
    void SetUp() override
    {
        TransferRoad::SetUp();
        if (HasFatalFailure())
            return;
        Dax::CRoleTask::SetGoalPointRandom([this]() -> long { return m_draw; });
    }
    void TearDown() override
    {
        CMainLogic::SetHandledObserver(nullptr);
        Dax::CRoleTask::SetGoalPointRandom(nullptr);
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance())
            bus->RemoveEventListener(&m_reports);
        TransferRoad::TearDown();
    }

    // The second map is large enough for goal points up to (69, 69).
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = TransferRoad::Maps();
        maps[1].grid = mapw::MapGrid(70, 70);
        for (const Position& p : m_blocked)
            maps[0].grid.SetWalk(p.x, p.y, false);
        return maps;
    }

    // ---- tables, before Enter ----

    struct SMain {
        int id = 0;
        std::string goods, kills;
        int finishType = 0;
        int endNpc = 0;
        int acceptLevel = 1;
    };
    void MainTemplate(const SMain& t)
    {
        m_mainRows.push_back(fixtures::LayoutRow(fixtures::TaskMainTableColumns(),
                                                 {{1, 0},
                                                  {3, t.id},
                                                  {4, "task" + std::to_string(t.id)},
                                                  {5, t.finishType},
                                                  {10, t.endNpc},
                                                  {11, t.goods},
                                                  {12, t.kills},
                                                  {16, t.acceptLevel}}));
    }
    // An NPC template standing on a map at a tile.
    void NpcTemplate(int id, int mapId, int x, int y)
    {
        m_npcRows.push_back(fixtures::LayoutRow(fixtures::NpcTableColumns(),
                                                {{1, id},
                                                 {2, mapId},
                                                 {3, x},
                                                 {4, y},
                                                 {5, "npc" + std::to_string(id)},
                                                 {7, "1|none"},
                                                 {16, 0},
                                                 {20, "3"},
                                                 {35, 0}}));
    }
    // A palace treasure-hunt task with its kill text "monster_count_map_column_row".
    void PalaceTask(int id, const std::string& kill)
    {
        m_palaceRows.push_back(fixtures::LayoutRow(fixtures::TaskExplorepalaceTableColumns(), {{1, id}, {4, kill}}));
    }
    // Tiles of the first map that the path finder may not enter.
    void Block(std::vector<Position> tiles) { m_blocked = std::move(tiles); }

    // Writes the tables, launches the client into the game world with the hero at a
    // tile of a map, and starts recording.
    void Enter(int mapId, int x, int y)
    {
        ASSERT_TRUE(fixtures::WriteTransferWorld(m_assets, Maps(), Points()));
        kerneltest::WriteText(Asset("Config/database/Language.csv"),
                              fixtures::LanguageCsv({{107020010, "正在进入新地图"},
                                                     {kLowLevelText, "等级不足"},
                                                     {107320108, "too far"}}));
        // The unlock gate with every function locked until a test opens it.
        std::vector<fixtures::UnlockRow> locked;
        for (int id : {301, 302, 303, 904}) {
            fixtures::UnlockRow r;
            r.id = id;
            r.level = 999;
            locked.push_back(r);
        }
        kerneltest::WriteText(Asset("Config/database/openFun.xml"), fixtures::UnlockTableXml(locked));
        kerneltest::WriteText(Asset("Config/database/guidance.xml"), fixtures::StepTableXml({}));
        WriteTable(fixtures::TaskMainTableColumns(), m_mainRows, "res/d_task_main.res");
        WriteTable(fixtures::NpcTableColumns(), m_npcRows, "res/d_npc.res");
        WriteTable(fixtures::TaskExplorepalaceTableColumns(), m_palaceRows, "res/d_task_explorepalace.res");
        ASSERT_NO_FATAL_FAILURE(EnterWorld(mapId, x, y));
        Hero()->_SetMoveSpeed(400);
        m_responder.reset(new devserver::TransferResponder(Points(), mapId));
        CMainLogic::SetHandledObserver([this](unsigned int id, const void* payload, unsigned int length) {
            m_handled.push_back({id, payload ? std::string(static_cast<const char*>(payload), length) : std::string()});
        });
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        bus->AddEventListener(COperatorEvent::EventName, &m_reports, &Reports::OnOperator);
        bus->AddEventListener(CReportMessageEvent::EventName, &m_reports, &Reports::OnReport);
        for (uint32_t id : {120202u, 120210u, 120211u, 120212u, 140201u})
            m_earlier[id] = m_game.framesWithId(id).size();
    }

    void WriteTable(const std::vector<fixtures::Column>& columns, const std::vector<fixtures::Row>& rows,
                    const std::string& rel)
    {
        if (rows.empty())
            return;
        fixtures::TableWriter table(columns);
        for (const fixtures::Row& r : rows)
            table.AddRow(r);
        ASSERT_TRUE(table.WriteFile(Asset(rel)));
    }

    // ---- the task book ----

    static Dax::CRoleTask* Book() { return Dax::CRoleTask::GetInstance(); }

    // A list as the messages carry it: Int16 count, then the records.
    template <class R>
    static fixtures::Bytes List(const std::vector<R>& records)
    {
        fixtures::ByteWriter w;
        w.I16(static_cast<int16_t>(records.size()));
        for (const R& r : records)
            r.Write(w);
        return w.bytes();
    }
    static void SetMain(int taskId, std::vector<std::pair<int32_t, int32_t> > goods = {},
                        std::vector<std::pair<int32_t, int32_t> > kills = {})
    {
        fixtures::MainTaskRecord r;
        r.taskId = taskId;
        r.progress.goods = std::move(goods);
        r.progress.kills = std::move(kills);
        const fixtures::Bytes bytes = List(std::vector<fixtures::MainTaskRecord>{r});
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE(Book()->CreateMainTaskData(in));
    }
    // A kill (or goods) daily task; its goal as the daily template gives it.
    static Dax::DailyTaskInfo* SetDaily(int accepted, bool kill, const Dax::STaskSpec& spec, int progress)
    {
        booktest::SetDailyCount(*Book(), accepted);
        fixtures::DailyTaskRecord r;
        r.rewardId = 1;
        r.taskId = 77;
        if (kill)
            r.progress.kills = {{spec.targetId, progress}};
        else
            r.progress.goods = {{spec.targetId, progress}};
        const fixtures::Bytes bytes = List(std::vector<fixtures::DailyTaskRecord>{r});
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(Book()->CreateDailyTaskData(in));
        Dax::DailyTaskInfo* daily = Book()->GetDailyTaskInfo();
        if (!daily)
            return nullptr;
        daily->isKillTask = kill ? 1 : 0;
        (kill ? daily->killSpec : daily->goodsSpec) = spec;
        return daily;
    }
    static Dax::ConquerTaskInfo* SetConquer(unsigned long long instance, const Dax::STaskSpec& spec)
    {
        fixtures::ConquerTaskRecord r;
        r.instanceId = instance;
        r.taskId = 55;
        const fixtures::Bytes bytes = List(std::vector<fixtures::ConquerTaskRecord>{r});
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(Book()->CreateConqueryTaskData(in));
        Dax::ConquerTaskInfo* task = Book()->GetConquerTaskInfo(instance);
        if (task)
            task->killSpec = spec;
        return task;
    }
    static void SetHunts(const std::vector<std::pair<unsigned long long, int> >& tasks)
    {
        std::vector<fixtures::TreasureHuntTaskRecord> records;
        for (const auto& t : tasks) {
            fixtures::TreasureHuntTaskRecord r;
            r.instanceId = t.first;
            r.palaceTaskId = t.second;
            records.push_back(r);
        }
        const fixtures::Bytes bytes = List(records);
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE(Book()->CreateTreasureHuntTaskData(in));
    }
    static Dax::STaskSpec Spec(int target, int count, int mapId, int x, int y)
    {
        Dax::STaskSpec s;
        s.targetId = target;
        s.count = count;
        s.mapId = mapId;
        s.x = x;
        s.y = y;
        return s;
    }

    // ---- the hero ----

    static Position HeroTile() { return Position(Hero()->GetTileX(), Hero()->GetTileY()); }
    static int HeadType()
    {
        Dax::CActivity* head = Hero()->GetCurActivity();
        return head ? head->GetActivityType() : -1;
    }
    static Dax::CMapSearch* Travel()
    {
        Dax::CActivity* head = Hero()->GetCurActivity();
        return head && head->GetActivityType() == Dax::EActivity_MapSearch ? static_cast<Dax::CMapSearch*>(head)
                                                                             : nullptr;
    }
    static bool Has(Dax::Activity_Type type) { return Hero()->GetActivityMgr().HasLiveActivity(type); }
    // The monster the running auto-fight prefers (the auto-play rules learn it); -1
    // without a running auto-fight.
    static int FightMonster()
    {
        if (!Hero()->IsOpenAutoFight())
            return -1;
        Dax::CAutoMachineRule* rule = Dax::CAutoMachineRule::GetInstance();
        return rule ? rule->GetDefaultMonsterTempId() : -1;
    }
    // The number of frames until the auto-fight is on (most: give up).
    int FramesUntilFight(int most)
    {
        for (int i = 0; i <= most; ++i) {
            if (Hero()->IsOpenAutoFight())
                return i;
            Frames(1);
        }
        return -1;
    }
    // Plays each transfer the hero walks onto until it stands still.
    bool TravelToTheEnd(int transfers)
    {
        for (int i = 0; i < transfers; ++i) {
            std::vector<std::string> answer;
            const bool walked = FramesUntil([&] {
                answer = m_responder->Answer(m_game.framesWithId(101201));
                return !answer.empty();
            });
            if (!walked)
                return false;
            const Position end(m_responder->AnsweredEndX(), m_responder->AnsweredEndY());
            if (!FramesUntil([&] { return HeroTile() == end; }))
                return false;
            const size_t over = m_bus.Count(CCTransferOverEvent::EventName);
            for (const std::string& frame : answer)
                m_game.send(frame);
            if (!FramesUntil([&] { return m_bus.Count(CCTransferOverEvent::EventName) > over; }))
                return false;
        }
        return FramesUntil([] { return !Hero()->GetActivityMgr().HasLiveActivity(Dax::EActivity_MapSearch); });
    }

    // ---- what came out ----

    // The handled client messages of an id since the last call for it.
    std::vector<std::string> TakeHandled(unsigned int id)
    {
        std::vector<std::string> out;
        std::vector<Handled> rest;
        for (const Handled& h : m_handled) {
            if (h.id == id)
                out.push_back(h.payload);
            else
                rest.push_back(h);
        }
        m_handled.swap(rest);
        return out;
    }
    // Frames of an id that the server got since Enter, after a marker has come through.
    std::vector<std::string> ServerGot(uint32_t id)
    {
        Dax::CDataBuff marker;
        marker.PushInt(static_cast<int>(kMarker));
        SendMsgToServer(marker.GetData(), static_cast<unsigned int>(marker.GetLength()), 0);
        ++m_markers;
        EXPECT_TRUE(m_game.waitForFramesWithId(kMarker, m_markers, milliseconds(3000)));
        std::vector<std::string> out;
        const std::vector<loopback::ReceivedFrame> frames = m_game.framesWithId(id);
        const size_t earlier = m_earlier.count(id) ? m_earlier[id] : 0;
        for (size_t i = earlier; i < frames.size(); ++i)
            out.push_back(std::string(frames[i].payload.begin(), frames[i].payload.end()));
        return out;
    }
    // The hand-in request's bytes after its id.
    static std::string HandIn(int taskId)
    {
        Dax::CDataBuff b;
        b.PushChar(0);
        b.PushUInt64(0);
        b.PushInt(taskId);
        return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
    }

    static constexpr uint32_t kMarker = 999002;
    long m_draw = 0;
    std::vector<Position> m_blocked;
    std::vector<fixtures::Row> m_mainRows, m_npcRows, m_palaceRows;
    std::vector<Handled> m_handled;
    Reports m_reports;
    std::unique_ptr<devserver::TransferResponder> m_responder;
    size_t m_markers = 0;
};

}  // namespace autotasktest
