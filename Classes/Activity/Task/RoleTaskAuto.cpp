// The automatic doing of the hero's tasks: travel to the goal, fight, hand in.
#include "Activity/Task/RoleTask.h"

#include <chrono>
#include <climits>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Activity/ErrandMessages.h"
#include "Activity/MapSearch.h"
#include "Activity/OpenNpcTaskBox.h"
#include "Activity/StateActivity.h"
#include "Activity/Task/MainTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/WaitActivity.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// A task tap becomes queued hero activities or server requests. An entry method picks the task,
// takes its goal (map, tile, monster, count) from a template text, a list record or a config
// table, clears the hero's queue and appends travel followed by a delayed auto fight. For VIP
// heroes on conquer, daily and hunt kills, a fly request replaces the travel and the fight waits
// in m_bAutoFightPending until isResetAutoFight queues it. A finished main task goes to
// AutoReferMainTask, which sends the hand-in or walks to the end NPC. m_nAutoTaskKind remembers
// main, daily or conquer work for GoOnTrackTask to start again.
const char* const kLog = "RoleTask.log";
const float kAutoFightDelay = 0.1f;
const int kMostGoalPoints = 6;

// The to-do sub types of the task entries and the functions that gate them.
enum { kPresageMain = 14, kPresageDaily = 15, kPresageConquer = 16, kPresageRank = 19 };
const int kFunStory = 301, kFunConquer = 302, kFunDaily = 303, kFunRank = 904;
const int kTaskPageMain = 0, kTaskPageConquer = 1, kTaskPageDaily = 2;
const int kShopGoodsPage = 3;

// A function-local static exists from its first use, whichever caller comes first, and
// SetGoalPointRandom writes through this same reference. While the source is empty, DrawGoalPoint
// falls back to DefaultGoalPointDraw.
CRoleTask::RandomSource& GoalPointRandom() {
    static CRoleTask::RandomSource source;
    return source;
}

// The task book's own generator, seeded once: reseeding the process-wide one from the
// wall clock's second would restart every other user's sequence at each choice.
long DefaultGoalPointDraw() {
    // The clock is mixed in because the standard lets random_device be deterministic. Being
    // static, the generator goes on with one sequence instead of starting over at each draw.
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::random_device()() ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // Keeping 31 bits gives a non-negative result even where long has 32 bits.
    return static_cast<long>(generator() & 0x7fffffff);
}

long DrawGoalPoint() {
    const CRoleTask::RandomSource& source = GoalPointRandom();
    const long draw = source ? source() : DefaultGoalPointDraw();
    // Never negative, so the modulo picks a point (and LONG_MIN cannot overflow).
    return draw < 0 ? -(draw + 1) : draw;
}

// A goal text's numbers after its first "@" (the whole text without one), joined by
// "_": reading stops at the first place that is not a number; what is missing is 0.
struct SGoalNumbers {
    // For a kill goal, slot 0 is the monster id, 1 the count and 2 the map; slots 3 to 14 hold
    // column and row pairs.
    int n[15] = {};
    bool fight = false;  // the text held "@"
};

// Example: "kill@1203_10_7_45_60_30_22" sets fight and gives monster 1203, count 10, map 7 and the
// points (45,60) and (30,22); the other eight slots stay 0. Without "@" the same numbers would be
// read from the start of the text and fight would stay false.
SGoalNumbers ReadGoal(const std::string& text) {
    SGoalNumbers goal;
    size_t at = text.find('@');
    goal.fight = at != std::string::npos;
    size_t i = goal.fight ? at + 1 : 0;
    for (int k = 0; k < 15 && i < text.size(); ++k) {
        bool negative = false;
        if (text[i] == '-' || text[i] == '+') {
            negative = text[i] == '-';
            ++i;
        }
        // The wider type leaves room for one digit past INT_MAX before growth stops. "99999999999"
        // grows to 9999999999, ignores the last digit and is then cut to 2147483647; the sign is
        // applied after the cut.
        long long value = 0;
        bool digits = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Held within an int whatever the table says.
            if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
            digits = true;
            ++i;
        }
        // Slots already read keep their values: "7__3" gives n[0] = 7 and leaves the rest 0, since
        // the second "_" is not a number.
        if (!digits) break;
        if (value > INT_MAX) value = INT_MAX;
        goal.n[k] = static_cast<int>(negative ? -value : value);
        if (i >= text.size() || text[i] != '_') break;
        ++i;
    }
    return goal;
}

// The goal points of numbers 4 to 15, in text order; a 0 column or row is none.
std::vector<PathSeek::Position> GoalPoints(const SGoalNumbers& goal) {
    // Point p takes n[3 + 2p] and n[4 + 2p], so the sixth point ends at n[14], the last slot.
    // Raising kMostGoalPoints needs a longer array and a higher limit in ReadGoal too.
    std::vector<PathSeek::Position> points;
    for (int p = 0; p < kMostGoalPoints; ++p) {
        const int x = goal.n[3 + 2 * p];
        const int y = goal.n[4 + 2 * p];
        if (x != 0 && y != 0) points.push_back(PathSeek::Position(x, y));
    }
    return points;
}

// The list must not be empty, as the modulo would divide by zero; callers check first. A single
// point is returned without drawing, so the random source does not advance. With three points, a
// draw of 7 picks index 1.
PathSeek::Position ChooseGoalPoint(const std::vector<PathSeek::Position>& points) {
    if (points.size() == 1) return points.front();
    return points[static_cast<size_t>(DrawGoalPoint() % static_cast<long>(points.size()))];
}

// The Isa test is what justifies the static_cast. A missing manager, a missing template and a
// template of another kind all end as null, so callers test one pointer.
CMainTask* MainTemplate(int taskId) {
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    ITaskBase* templet = tasks ? tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(taskId)) : nullptr;
    return templet && templet->Isa(ETask_Main) ? static_cast<CMainTask*>(templet) : nullptr;
}

CNpc* NpcTemplate(int npcId) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_NPC, static_cast<unsigned>(npcId)) : nullptr;
    return templet && templet->Isa(ECT_NPC) ? dynamic_cast<CNpc*>(templet) : nullptr;
}

// The count of the first progress entry reaches a goal's count; false without an entry.
bool Reaches(const std::vector<TaskAttribute>& progress, int count) {
    return !progress.empty() && progress.front().count >= count;
}

void SendHandIn(int taskId) {
    // The order and width of the pushes are the layout of the message, so a field cannot be moved
    // or resized on this side alone.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kMainTaskHandIn));
    request.PushChar(0);
    request.PushUInt64(0);
    request.PushInt(taskId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// A fly request: {id, [instance,] map, column, row, the hero's server line}.
void SendFly(unsigned int id, const unsigned long long* instance, int mapId, int x, int y, int line) {
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    // With a null instance the field is left out altogether, not sent as 0, so the daily request
    // is one field shorter than the conquer and hunt ones.
    if (instance) request.PushUInt64(*instance);
    request.PushInt(mapId);
    request.PushInt(x);
    request.PushInt(y);
    request.PushInt(line);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void PostInts(unsigned int id, std::initializer_list<int> values) {
    CDataBuff payload;
    for (int v : values) payload.PushInt(v);
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void AutoFightOff(CRole* hero) {
    if (hero && hero->IsOpenAutoFight()) hero->EnableAutoFight(false, 0);
}

// The hero is jumping: a new errand waits for the jump to end.
bool Jumping(CRole* hero) {
    CActivity* running = hero ? hero->GetCurActivity() : nullptr;
    return running && running->GetActivityType() == EActivity_RoleJump;
}

CActivity* TravelTo(int mapId, PathSeek::Position tile) {
    return new CMapSearch(mapId, tile, CMapSearch::EType_Task);
}

}  // namespace

void CRoleTask::SetGoalPointRandom(RandomSource source) { GoalPointRandom() = std::move(source); }

// ---- the main task ----

void CRoleTask::AutoMainTask(int taskId) {
    // Stored before any check, so a refused or postponed attempt is recorded as well, and a call
    // with 0 is recorded as 0 rather than as the id it resolves to below.
    m_nLastAutoMainTask = taskId;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        COperatorEvent started;
        started.nOperateId = 3;
        started.nValue = 0;
        bus->DispatchEvent(started);
    }
    if (!IsAccept()) {
        errand::Report(kNoMainTaskText);
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (hero && hero->GetCurActivity()) {
        // Leaving here keeps the jump's activity alive; cancelling the queue would cut it short.
        // Nothing is queued for later, so the task has to be started again after the landing.
        if (Jumping(hero)) return;
        hero->CancelAllActivity();
    }
    AutoFightOff(hero);
    // IsAccept returned true above, which it does only when a main task record exists, so the
    // pointer is not null here.
    if (taskId == 0) taskId = GetMainTask()->taskId;
    if (MainTaskIsFinish())
        AutoReferMainTask(taskId);
    else
        AutoDoMainTask(taskId);
    // Set even when the calls above gave up early, for instance because the hero could not take a
    // new activity, so GoOnTrackTask can still try the main task again.
    m_nAutoTaskKind = kAutoKindMain;
}

// A goods goal and a kill goal must both be met when the template has both. For a kill text
// "x@1203_10_7", n[1] is 10, so a first progress count of 9 fails and 10 passes. A template with
// neither goal counts as finished; a missing record or template counts as unfinished.
bool CRoleTask::MainTaskIsFinish() {
    const MainTaskInfo* main = GetMainTask();
    const CMainTask* templet = main ? MainTemplate(main->taskId) : nullptr;
    if (!templet) return false;
    const std::string goods = templet->Get_EndNeedGoogs();
    const std::string kills = templet->Get_EndNeedKillMonster();
    if (!goods.empty() && !Reaches(main->goodsProgress, ReadGoal(goods).n[1])) return false;
    if (!kills.empty() && !Reaches(main->killProgress, ReadGoal(kills).n[1])) return false;
    return true;
}

// Besides the level test, a true result tells callers that the current main task and its template
// exist, and that there is a hero.
bool CRoleTask::IsAccept() {
    const MainTaskInfo* main = GetMainTask();
    const CMainTask* templet = main ? MainTemplate(main->taskId) : nullptr;
    CRole* hero = CRole::GetInstance();
    return templet && hero && hero->GetLevel() >= templet->Get_AcceptNeedMinGrade();
}

// A goods goal takes precedence: when the template has one, the kill text is not looked at. The
// goal comes from the template of taskId, while progress and the hand-in id come from the current
// main task record.
void CRoleTask::AutoDoMainTask(int taskId) {
    if (m_mainList.empty()) {
        Sarnik::CLog::Log(kLog, "AutoDoMainTask主线任务自动寻径错误,错误任务ID:[%d]", taskId);
        return;
    }
    const MainTaskInfo* main = GetMainTask();
    const CMainTask* templet = main ? MainTemplate(taskId) : nullptr;
    if (!templet) return;
    CRole* hero = CRole::GetInstance();
    const std::string goods = templet->Get_EndNeedGoogs();
    if (!goods.empty()) {
        const SGoalNumbers goal = ReadGoal(goods);
        const std::vector<PathSeek::Position> points = GoalPoints(goal);
        if (!points.empty()) {
            const PathSeek::Position point = ChooseGoalPoint(points);
            if (hero && hero->IsCanDoNewActivity()) {
                // The old queue must go before the new entries are appended, or the hero would
                // work through the earlier errand first.
                hero->CancelAllActivity();
                hero->AppendActivity(TravelTo(goal.n[2], point));
                // Goods behind an "@" drop from monsters there.
                if (goal.fight)
                    AutoFight(0);
                else
                    hero->AppendActivity(new CStateActivity(hero, EStateType_Stand, EActionID_Stand));
            }
        }
        // Collected already: the hand-in's own queueing takes the hero's queue over.
        if (!main->goodsProgress.empty() && main->goodsProgress.front().count == goal.n[1])
            AutoReferMainTask(main->taskId);
        return;
    }
    const std::string kills = templet->Get_EndNeedKillMonster();
    if (!kills.empty()) {
        const SGoalNumbers goal = ReadGoal(kills);
        const std::vector<PathSeek::Position> points = GoalPoints(goal);
        // The check comes before cancelling, so a goal without points leaves the hero's present
        // activities untouched.
        if (points.empty() || !hero || !hero->IsCanDoNewActivity()) return;
        const PathSeek::Position point = ChooseGoalPoint(points);
        hero->CancelAllActivity();
        hero->AppendActivity(TravelTo(goal.n[2], point));
        AutoFight(goal.n[0]);
        return;
    }
    // Reached when the template has neither goods nor kills to ask for, which makes the hand-in
    // itself the task.
    AutoReferMainTask(main->taskId);
}

void CRoleTask::AutoReferMainTask(int taskId) {
    if (!IsAccept()) {
        errand::Report(kNoMainTaskText);
        return;
    }
    const CMainTask* templet = MainTemplate(taskId);
    if (!templet) return;
    // Finish type 1 is handed in by message from wherever the hero stands. Other types need the
    // walk to the end NPC below.
    if (templet->Get_FinshType() == 1) {
        SendHandIn(templet->GetTaskID());
        return;
    }
    CNpc* npc = NpcTemplate(templet->Get_EndNpc());
    if (!npc) return;
    PathSeek::Position tile(npc->GetTileX(), npc->GetTileY());
    // Moves tile from the NPC's own position to a usable one two tiles off; if none is found, the
    // hero is sent to the NPC's tile itself.
    GetNpcPos(tile, npc->GetInteractive());
    CRole* hero = CRole::GetInstance();
    if (!hero || !hero->IsCanDoNewActivity()) return;
    hero->CancelAllActivity();
    hero->AppendActivity(TravelTo(npc->GetUpdateMapID(), tile));
    hero->AppendActivity(new CStateActivity(hero, EStateType_Stand, EActionID_Stand));
    // Appended last so that the task box follows the travel and the stand; queued earlier, it
    // would come before the arrival.
    hero->AppendActivity(new OpenNpcTaskBox(static_cast<int>(templet->Get_EndNpc()), taskId, 0));
}

void CRoleTask::OnRoleLevelChanged() {
    const MainTaskInfo* main = GetMainTask();
    const CMainTask* templet = main ? MainTemplate(main->taskId) : nullptr;
    // Only finish type 1 can go without an NPC visit, and IsAccept repeats the level test because
    // the new level may be the one that meets the minimum.
    if (!templet || templet->Get_FinshType() != 1 || !IsAccept()) return;
    SendHandIn(main->taskId);
}

void CRoleTask::GetNpcPos(PathSeek::Position& tile, int interaction) {
    (void)interaction;  // every interaction mode takes the same tile
    GameMap* map = GameMap::GetInstance();
    if (!map) return;
    const int x = tile.x, y = tile.y;
    // Tiles two steps away on the eight sides. For an NPC at (50,40), entry 0 is (52,40), entry 1
    // is (52,42) and entry 4 is (48,40). kPreferred holds indexes into this order, so the two
    // arrays must change together: direction 0 picks entry 1, here (52,42).
    const PathSeek::Position ring[8] = {
        PathSeek::Position(x + 2, y),     PathSeek::Position(x + 2, y + 2), PathSeek::Position(x, y + 2),
        PathSeek::Position(x - 2, y + 2), PathSeek::Position(x - 2, y),     PathSeek::Position(x - 2, y - 2),
        PathSeek::Position(x, y - 2),     PathSeek::Position(x + 2, y - 2)};
    // By the direction from the hero to the NPC: the ring tile on the hero's side.
    static const int kPreferred[8] = {1, 3, 7, 5, 2, 4, 6, 0};
    // Entry 0 is the starting choice when there is no hero or the direction falls outside 0 to 7.
    int preferred = 0;
    if (CRole* hero = CRole::GetInstance()) {
        const int direction = GameMap::GetDirection(PathSeek::Position(hero->GetTileX(), hero->GetTileY()), tile);
        if (direction >= 0 && direction < 8) preferred = kPreferred[direction];
    }
    // The bounds test runs first because the casts would turn a negative coordinate into a huge
    // index. A true result from bIsBlock counts as passable here.
    auto passable = [map](const PathSeek::Position& p) {
        return p.x >= 0 && p.y >= 0 && p.x < map->GetXTiledNum() && p.y < map->GetYTiledNum() &&
               map->bIsBlock(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y));
    };
    if (passable(ring[preferred])) {
        tile = ring[preferred];
        return;
    }
    // The preferred tile was unusable, so the first usable one in ring order wins. If none
    // qualifies, tile keeps the value the caller passed.
    for (const PathSeek::Position& p : ring) {
        if (passable(p)) {
            tile = p;
            return;
        }
    }
}

// ---- conquer, daily and palace treasure-hunt tasks ----

void CRoleTask::AutoDoTaoFaTask(unsigned long long taskInstanceId) {
    CRole* hero = CRole::GetInstance();
    AutoFightOff(hero);
    const ConquerTaskInfo* task = GetConquerTaskInfo(taskInstanceId);
    if (!task || !hero || !hero->IsCanDoNewActivity()) return;
    hero->CancelAllActivity();
    const STaskSpec& goal = task->killSpec;
    if (hero->IsVip()) {
        SendFly(MsgId::kConquerTaskFly, &taskInstanceId, goal.mapId, goal.x, goal.y, hero->GetLineNum());
        // The fight cannot be queued behind a travel activity, since a server request does the
        // moving. The flag and monster id hold it until isResetAutoFight runs.
        m_bAutoFightPending = true;
        m_nAutoFightMonsterId = goal.targetId;
    } else {
        hero->AppendActivity(TravelTo(goal.mapId, PathSeek::Position(goal.x, goal.y)));
        AutoFight(goal.targetId);
    }
    m_nAutoTaskKind = kAutoKindConquer;
}

void CRoleTask::AutoDoRiChangTask() {
    CRole* hero = CRole::GetInstance();
    AutoFightOff(hero);
    const DailyTaskInfo* task = GetDailyTaskInfo();
    if (!task) return;
    // _FillDaily clears isKillTask for goods goals. This branch returns before m_nAutoTaskKind is
    // set, so buying goods does not change what GoOnTrackTask resumes.
    if (!task->isKillTask) {
        // Goods are bought: the shop on its goods page, tied to no NPC.
        PostInts(MsgId::kNpcShopOpen, {0, 0, kShopGoodsPage, task->goodsSpec.targetId});
        return;
    }
    if (hero && hero->IsCanDoNewActivity() && !m_dailyList.empty()) {
        hero->CancelAllActivity();
        const STaskSpec& goal = task->killSpec;
        if (hero->IsVip()) {
            SendFly(MsgId::kDailyTaskFly, nullptr, goal.mapId, goal.x, goal.y, hero->GetLineNum());
            m_bAutoFightPending = true;
            m_nAutoFightMonsterId = goal.targetId;
        } else {
            hero->AppendActivity(TravelTo(goal.mapId, PathSeek::Position(goal.x, goal.y)));
            AutoFight(goal.targetId);
        }
    }
    m_nAutoTaskKind = kAutoKindDaily;
}

void CRoleTask::AutoTreasureHuntTask(int taskId) {
    CRole* hero = CRole::GetInstance();
    if (hero && hero->GetCurActivity()) {
        if (Jumping(hero)) return;
        hero->CancelAllActivity();
    }
    AutoFightOff(hero);
    // An id of 0 stands for the first hunt in the list. An empty list is logged, while an empty
    // entry ends the call silently.
    if (taskId == 0) {
        if (m_treasureHuntList.empty()) {
            Sarnik::CLog::Log(kLog, "AutoTreasureHuntTask地宫寻宝任务自动寻径错误,错误任务ID:[%d]", taskId);
            return;
        }
        if (!m_treasureHuntList.front()) return;
        taskId = m_treasureHuntList.front()->palaceTaskId;
    }
    AutoDoTreasureTask(taskId);
}

void CRoleTask::AutoDoTreasureTask(int taskId) {
    if (m_treasureHuntList.empty()) {
        Sarnik::CLog::Log(kLog, "AutoTreasureHuntTask地宫寻宝任务自动寻径错误,错误任务ID:[%d]", taskId);
        return;
    }
    const TreasureHuntTaskInfo* task = GetTreasureHuntTaskInfo(taskId);
    if (!task) return;
    CTaskExplorEpalaceMgr* table = CTaskExplorEpalaceMgr::GetInstance();
    if (!table) {
        Sarnik::CLog::Log(kLog, "CRoleTask::AutoTreasureHuntTask get the need info failed!!!");
        return;
    }
    // The unique_ptr takes over the kill data, so it is freed on each return path below. The goal
    // comes from this table and not from the record's killSpec.
    std::unique_ptr<SExplorEpalaceKill> goal(table->GetKillData(taskId));
    if (!goal) {
        Sarnik::CLog::Log(kLog, "CRoleTask::AutoTreasureHuntTask get kill monster info failed!!!");
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero || !hero->IsCanDoNewActivity()) return;
    hero->CancelAllActivity();
    if (hero->IsVip()) {
        const unsigned long long instance = task->instanceId;
        SendFly(MsgId::kTreasureHuntFly, &instance, goal->nMapId, goal->nTileX, goal->nTileY, hero->GetLineNum());
        m_bAutoFightPending = true;
        m_nAutoFightMonsterId = goal->nMonsterId;
    } else {
        hero->AppendActivity(TravelTo(goal->nMapId, PathSeek::Position(goal->nTileX, goal->nTileY)));
        AutoFight(goal->nMonsterId);
    }
}

// ---- fighting at the goal ----

void CRoleTask::AutoFight(int monsterTemplateId) {
    // Stored before the hero check because the queued wait is given this member's address. The
    // fight is appended, not started, so callers must queue their travel first; the existing queue
    // is not cleared here.
    m_nAutoFightMonsterId = monsterTemplateId;
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    AutoFightOff(hero);
    // The wait reads the monster when its time comes, so a later choice wins.
    hero->AppendActivity(new CWaitActivity(hero, static_cast<CWaitActivity::CallBack>(&CRole::StartAutoFight),
                                           kAutoFightDelay, kAutoFightDelay, &m_nAutoFightMonsterId,
                                           sizeof(m_nAutoFightMonsterId)));
}

void CRoleTask::isResetAutoFight() {
    if (!m_bAutoFightPending) return;
    // Cleared first so that one fly request leads to one fight; further calls return at the test
    // above until a new request sets the flag.
    m_bAutoFightPending = false;
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsCanDoNewActivity()) hero->CancelAllActivity();
    AutoFight(m_nAutoFightMonsterId);
}

// The flag chooses which memory is followed: the kind the player tracks, or the kind last started
// automatically. AutoMainTask gets 0 so that it takes the current main task and not a remembered
// id.
void CRoleTask::GoOnTrackTask(bool byTrackedKind) {
    if (byTrackedKind) {
        switch (m_eTrackTaskType) {
        case kTrackMain:
        case kTrackMainWaitLevel: AutoMainTask(0); break;
        case kTrackDaily: AutoDoRiChangTask(); break;
        case kTrackConquer: AutoDoTaoFaTask(m_llSelectedConquerId); break;
        default: break;
        }
        return;
    }
    switch (m_nAutoTaskKind) {
    case kAutoKindMain: AutoMainTask(0); break;
    case kAutoKindDaily: AutoDoRiChangTask(); break;
    case kAutoKindConquer: AutoDoTaoFaTask(m_llSelectedConquerId); break;
    default: break;
    }
}

// ---- the to-do taps ----

void CRoleTask::OnPresageClick(Event& event) {
    // Counts every event that arrives, including those PresageClick then drops for having another
    // type or a closed function.
    ++m_nPresageClicks;
    PresageClick(event);
}

void CRoleTask::PresageClick(Event& event) {
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    if (!click) return;
    CGameGuide* guide = CGameGuide::GetInstance();
    // Without a guide every function counts as closed, so a tap does nothing.
    auto open = [guide](int function) { return guide && guide->GetFunIsOpen(function); };
    if (open(kFunStory) && click->nId == kPresageMain) PostInts(MsgId::kRowTaskTap, {kTaskPageMain, 0});
    if (open(kFunDaily) && click->nId == kPresageDaily) PostInts(MsgId::kRowTaskTap, {kTaskPageDaily, 0});
    if (open(kFunConquer) && click->nId == kPresageConquer) PostInts(MsgId::kRowTaskTap, {kTaskPageConquer, 0});
    if (open(kFunRank) && click->nId == kPresageRank) SendMsg(MsgId::kRankTaskPanelOpen, nullptr, 0);
}

// ---- the activity buttons ----

namespace {
CRoleTask::SOpenServerQuery& OpenServerQuery() {
    static CRoleTask::SOpenServerQuery query;
    return query;
}
}  // namespace

void CRoleTask::SetOpenServerQuery(const SOpenServerQuery& query) { OpenServerQuery() = query; }

// Each of the two buttons gets exactly one message, open or close. A query callback that was not
// set counts as no activity and so closes its button. Inside a zone or on the race island nothing
// is sent at all.
void CRoleTask::createOpenServerActivity() {
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->IsInZone() || hero->IsInRaceIsland()) return;
    const SOpenServerQuery& query = OpenServerQuery();
    const bool openServer = query.hasOpenServer && query.hasOpenServer();
    SendMsg(openServer ? MsgId::kOpenServerOpen : MsgId::kOpenServerClose, nullptr, 0);
    const bool cycles = query.cycleCount && query.cycleCount() > 0;
    SendMsg(cycles ? MsgId::kCycleActivityOpen : MsgId::kCycleActivityClose, nullptr, 0);
}

}  // namespace Dax
