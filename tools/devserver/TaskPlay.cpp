/*
 * Plays the server's part for main, conquer, daily and rank tasks, and writes the tables the
 * client reads for them. Each Tick first answers a new entry with the tasks in hand, then the paid
 * requests, then brings the goal monsters into view, and last handles attacks, talks and hand-ins.
 * Attacks remove ids from the living set and raise the kill count, which in turn decides whether a
 * hand-in is accepted. Requests are read through one position per message id, so none is handled
 * twice. JumpTo swaps the main task outside this flow but renews the same kill count and monsters.
 */
#include "devserver/TaskPlay.h"

#include <algorithm>
#include <cstdio>

#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "loopback/ProtocolServer.h"
#include "fixtures/MonsterRecords.h"
#include "ui/TaskDialogLayouts.h"
#include "ui/TaskTrackLayouts.h"

namespace devserver {

namespace {

const uint64_t kHeroId = 900;
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// Gives the middle of a tile in pixels: tile 20 becomes 20 * 25 + 12 = 512. The 16-bit result
// holds tiles up to 1310.
int16_t Pixel(int tile) { return static_cast<int16_t>(tile * kTile + kTile / 2); }

// Reads eight bytes, most significant first, with no length check, so callers test the payload
// size before the call. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended and spoiling the higher bits.
uint64_t BigEndian64(const std::string& bytes, size_t at)
{
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The same for four bytes: 00 00 1B C0 gives 7104. The value is built unsigned, so shifting into
// the top bit is well defined, and turned signed only at the end.
int32_t BigEndian32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

// Takes exactly three ints, so wider values are cast by the callers and a format with fewer
// placeholders simply ignores the spare arguments. The flush makes each line appear at once even
// when the output goes to a pipe or file.
void Say(const char* text, int a, int b, int c)
{
    std::printf(text, a, b, c);
    std::fflush(stdout);
}

}  // namespace

// The default member values, among them the first monster id, are set before the body runs, so
// _NewMonsters can already draw ids from the counter.
TaskPlay::TaskPlay(int goalMapId) : m_nGoalMap(goalMapId), m_conquers{kConquerInstanceA, kConquerInstanceB}
{
    _NewMonsters();
}

// Packs the goal into the text after the @ sign as monster, count, map and tile. For map 5 it
// gives "除狼@7001_2_5_20_15".
std::string TaskPlay::KillText(int goalMapId)
{
    return "除狼@" + std::to_string(kGoalMonster) + "_" + std::to_string(kKills) + "_" + std::to_string(goalMapId) +
           "_" + std::to_string(kGoalX) + "_" + std::to_string(kGoalY);
}

// Builds all tables in memory first and then writes them in a chain that stops at the first
// failure, so a false result can leave some files written and the later ones not.
bool TaskPlay::WriteContent(const std::string& dir, int goalMapId)
{
    const std::vector<fixtures::Column> columns = fixtures::TaskMainTableColumns();
    fixtures::TableWriter tasks(columns);
    std::vector<int> ids;
    for (int id = kFirstTask; id <= kLastTask; ++id)
        ids.push_back(id);
    // The chapter-two task lies outside the consecutive ids 9001 to 9003, so it is added by hand;
    // JumpTo can then name a task that has a row.
    ids.push_back(kChapterTwoTask);
    for (int id : ids)
        tasks.AddRow(fixtures::LayoutRow(columns, {{1, 0},
                                                   {3, id},
                                                   {4, id == kChapterTwoTask ? std::string("再除狼")
                                                                             : "除狼之" + std::to_string(id - kFirstTask + 1)},
                                                   {10, kHandInNpc},
                                                   {11, ""},
                                                   {12, KillText(goalMapId)},
                                                   {16, 1}}));
    fixtures::TableWriter conquer(fixtures::TaskConquerTableColumns());
    conquer.AddRow(fixtures::LayoutRow(fixtures::TaskConquerTableColumns(),
                                       {{1, kConquerA}, {10, 800}, {11, 500}, {12, 0}}));
    conquer.AddRow(fixtures::LayoutRow(fixtures::TaskConquerTableColumns(),
                                       {{1, kConquerB}, {10, 25000}, {11, 0}, {12, 60}}));
    fixtures::TableWriter daily(fixtures::TaskDailyCondTableColumns());
    // Column 7 is the distance from the easiest template: 7100 gets 0, 7104 gets 4 and 7110 gets
    // 10. _PaidActions relies on these consecutive ids when it changes the difficulty by one.
    for (int id = kDailyEasiest; id <= kDailyHardest; ++id)
        daily.AddRow(fixtures::LayoutRow(fixtures::TaskDailyCondTableColumns(), {{1, id}, {7, id - kDailyEasiest}}));
    fixtures::TableWriter rewards(fixtures::TaskDailyRewardsTableColumns());
    rewards.AddRow(fixtures::LayoutRow(fixtures::TaskDailyRewardsTableColumns(),
                                       {{1, kDailyReward}, {6, 1200}, {7, 300}, {8, 0}}));
    // "itemsbar.ui" stays the chat window's; the one-key panel's list takes any empty form.
    return tasks.WriteFile(dir + "/res/d_task_main.res") && conquer.WriteFile(dir + "/res/d_task_conquer.res") &&
           daily.WriteFile(dir + "/res/d_task_daily_cond.res") &&
           rewards.WriteFile(dir + "/res/d_task_daily_rewards.res") && uiw::WriteTaskTrackAssets(dir) &&
           uiw::WriteTaskDialogAssets(dir, {"itemsbar.ui"});
}

void TaskPlay::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{101410077, "【日常】"},
                               {101410078, "【讨伐】"},
                               {101410079, "【主线】"},
                               {101410080, "%d级可接"},
                               {101410103, "任务完成"},
                               {101410104, "接受任务"},
                               // the task dialogs
                               {101410081, "确定"},
                               {101410082, "讨伐任务完成"},
                               {101410083, "经验+%.1f万"},
                               {101410084, "经验+"},
                               {101410085, "铜钱+%.1f万"},
                               {101410086, "铜钱+"},
                               {101410087, "真气+%.1f万"},
                               {101410088, "真气+"},
                               {101410089, "继续任务"},
                               {101410090, "日常任务完成"},
                               {101410091, "一键完成日常"},
                               {101410092, "正在完成剩余日常任务"},
                               {101410093, "今日已接%d个"},
                               {101410094, "已完成"},
                               {101410095, "第%d环"},
                               {101410096, "合并讨伐任务"},
                               {101410097, "首领任务将被合并"},
                               {101410098, "合并后的任务奖励累加"},
                               {101410099, "是否继续"},
                               {101410100, "使用元宝合并"},
                               {101410101, "免费合并"},
                               {101410102, "合并"}});
}

// Ids are never reused: the first task gets 6401 and 6402, the next 6403 and 6404. A late attack
// on a monster of an earlier task therefore finds nothing in the living set. Clearing m_bShown
// marks the new monsters as not yet sent to the client.
void TaskPlay::_NewMonsters()
{
    m_living.clear();
    for (int i = 0; i < kKills; ++i)
        m_living.insert(m_nNextMonsterId++);
    m_bShown = false;
}

// Sends only the monsters still alive, in order of id, each one tile further right and down. The
// first stands at tile (21, 15), pixel (537, 387), and the second at (22, 16). If one was already
// killed, the survivor takes the first place when shown again.
void TaskPlay::_ShowMonsters(loopback::ProtocolServer& game)
{
    int i = 0;
    for (uint64_t id : m_living) {
        fixtures::MonsterAppearRecord wolf;
        wolf.id = id;
        wolf.templateId = kGoalMonster;
        wolf.name = "野狼";
        wolf.mapId = m_nGoalMap;
        wolf.x = Pixel(kGoalX + 1 + i);
        wolf.y = Pixel(kGoalY + i);
        game.send(Frame(101102, wolf.Encode()));
        ++i;
    }
    m_bShown = true;
}

// Reads m_nTaskId and m_nKills as they are now, so callers change both before asking for the
// frame.
std::string TaskPlay::_MainUpdateFrame() const
{
    fixtures::MainTaskRecord task;
    task.taskId = m_nTaskId;
    task.progress.kills = {{kGoalMonster, m_nKills}};
    return Frame(120104, task.Encode());
}

// The server hands back all frames of an id received so far, and the caller's counter marks how
// many were taken. It has moved past the whole batch on return, so a request the caller then skips
// does not come back. Each message id needs a counter of its own.
std::vector<std::string> TaskPlay::_Unread(loopback::ProtocolServer& game, uint32_t id, size_t& read)
{
    std::vector<std::string> out;
    const std::vector<loopback::ReceivedFrame> frames = game.framesWithId(id);
    for (; read < frames.size(); ++read)
        out.push_back(frames[read].payload);
    return out;
}

void TaskPlay::_SendDaily(loopback::ProtocolServer& game) const
{
    fixtures::DailyTaskUpdate update;
    update.dailyAcceptCount = m_nDailyAccepted;
    update.task.taskId = m_nDailyTask;
    update.task.rewardId = kDailyReward;
    game.send(Frame(120105, update.Encode()));
}

// Reports the current daily task as finished and, below the limit of 20, counts one more as
// accepted and sends it. The template id stays the same; only the accepted count changes. At the
// limit no further task is given.
void TaskPlay::_FinishDaily(loopback::ProtocolServer& game)
{
    fixtures::TaskFinished finished;
    finished.kind = 2;
    finished.taskId = m_nDailyTask;
    game.send(Frame(120102, finished.Encode()));
    if (m_nDailyAccepted < kDailyLimit) {
        ++m_nDailyAccepted;
        _SendDaily(game);
    }
}

void TaskPlay::_PaidActions(loopback::ProtocolServer& game)
{
    auto held = [this](uint64_t id) { return std::find(m_conquers.begin(), m_conquers.end(), id) != m_conquers.end(); };
    for (const std::string& request : _Unread(game, 120208, m_nCombinesRead)) {
        // The flag is read at byte 8, after the eight-byte instance id, so nine bytes are needed.
        // With fewer than two tasks held there is nothing to merge, which also stops a second
        // combine in the same batch.
        if (request.size() < 9 || !held(BigEndian64(request, 0)) || m_conquers.size() < 2)
            continue;
        const uint64_t kept = BigEndian64(request, 0);
        // With two tasks held, the one to remove is whichever end is not the kept one: keeping
        // 50002 from {50001, 50002} removes 50001.
        const uint64_t removed = m_conquers.front() == kept ? m_conquers.back() : m_conquers.front();
        m_conquers = {kept};
        game.send(Frame(120107, fixtures::ByteWriter().U64(removed).bytes()));
        fixtures::ConquerTaskUpdate update;
        update.task.instanceId = kept;
        update.task.taskId = kept == kConquerInstanceA ? kConquerA : kConquerB;
        game.send(Frame(120106, update.Encode()));
        Say("devserver: conquer task %d combined (120208, flag %d): %d removed (120107)\n", static_cast<int>(kept),
            request[8], static_cast<int>(removed));
    }
    for (const std::string& request : _Unread(game, 120213, m_nFastRead)) {
        // The id is erased below once finished, so a repeated request no longer finds it held and
        // gets no answer. Combines ran first, so a task merged away in this pass cannot be
        // finished here either.
        if (request.size() < 8 || !held(BigEndian64(request, 0)))
            continue;
        const uint64_t id = BigEndian64(request, 0);
        fixtures::TaskFinished finished;
        finished.kind = 1;
        finished.taskId = id == kConquerInstanceA ? kConquerA : kConquerB;
        finished.instanceId = id;
        game.send(Frame(120102, finished.Encode()));
        m_conquers.erase(std::find(m_conquers.begin(), m_conquers.end(), id));
        Say("devserver: conquer task %d finished at once (120213): 120102, %d left\n", static_cast<int>(id),
            static_cast<int>(m_conquers.size()), 0);
    }
    // One loop serves both directions: 120203 steps up and 120204 down, each with its own read
    // position, which the reference picks. Harder requests are handled before easier ones,
    // whatever order they arrived in.
    for (int step : {1, -1}) {
        size_t& read = step > 0 ? m_nHarderRead : m_nEasierRead;
        for (const std::string& request : _Unread(game, step > 0 ? 120203 : 120204, read)) {
            // The request must name the task in hand. If two requests both name 7104, the first
            // makes it 7105 and the second no longer matches, so a double click moves one step
            // only.
            if (request.size() < 4 || BigEndian32(request, 0) != m_nDailyTask)
                continue;
            const int next = m_nDailyTask + step;
            // The ends of the range hold: at 7110 a harder request, and at 7100 an easier one,
            // goes unanswered.
            if (next < kDailyEasiest || next > kDailyHardest)
                continue;
            m_nDailyTask = next;
            _SendDaily(game);
            Say("devserver: daily task now %d, difficulty %d (%d)\n", m_nDailyTask, m_nDailyTask - kDailyEasiest,
                step > 0 ? 120203 : 120204);
        }
    }
    for (const std::string& request : _Unread(game, 120206, m_nPaidRead)) {
        if (request.size() < 5 || BigEndian32(request, 0) != m_nDailyTask || m_bDailyDone)
            continue;
        if (request[4] == 1) {
            const int before = m_nDailyAccepted;
            // From 15 accepted this runs five times and reaches 20; each turn finishes one task
            // and gives the next. The 20th is still open then, so one more completion follows, six
            // in all, which is the printed 20 - 15 + 1.
            while (m_nDailyAccepted < kDailyLimit)
                _FinishDaily(game);
            fixtures::TaskFinished last;
            last.kind = 2;
            last.taskId = m_nDailyTask;
            game.send(Frame(120102, last.Encode()));
            // From now on paid finishes are ignored and the snapshot for a new entry leaves out
            // the daily task.
            m_bDailyDone = true;
            Say("devserver: every daily task finished (120206 {%d, 1}): %d finishes from %d accepted\n", m_nDailyTask,
                kDailyLimit - before + 1, before);
        } else {
            // Any flag other than 1 is taken as a single finish.
            _FinishDaily(game);
            Say("devserver: daily task finished paid (120206 {%d, 2}): %d accepted, %d\n", m_nDailyTask, m_nDailyAccepted,
                kDailyLimit);
        }
    }
    for (const std::string& request : _Unread(game, 120214, m_nRankRead)) {
        if (request.size() < 4)
            continue;
        // No rank task is kept as state here: the id is taken from the request and echoed with a
        // zero after it.
        const int rankTask = BigEndian32(request, 0);
        game.send(Frame(120116, fixtures::ByteWriter().I32(rankTask).I32(0).bytes()));
        Say("devserver: military-rank task %d finished paid (120214): 120116\n", rankTask, 0, 0);
    }
}

// Call this on every pass, as requests are noticed only here. The order matters within a pass:
// kills are counted before hand-ins are read, so a last kill and its hand-in arriving together
// both succeed.
void TaskPlay::Tick(loopback::ProtocolServer& game, int heroMapId)
{
    const size_t entries = game.framesWithId(100204).size();
    if (entries > m_nEntries) {
        // Taking over the whole count answers several waiting entries with one snapshot, which
        // shows the state as it is now.
        m_nEntries = entries;
        fixtures::TaskSnapshot snapshot;
        fixtures::MainTaskRecord task;
        task.taskId = m_nTaskId;
        task.progress.kills = {{kGoalMonster, m_nKills}};
        snapshot.main = {task};
        game.send(Frame(120101, snapshot.Encode()));
        // The paid actions' tasks follow in messages of their own.
        fixtures::ConquerTaskList conquer;
        // Lists only the conquer tasks still held, so one that was combined or finished does not
        // return on a later entry.
        for (uint64_t id : m_conquers) {
            fixtures::ConquerTaskRecord r;
            r.instanceId = id;
            r.taskId = id == kConquerInstanceA ? kConquerA : kConquerB;
            conquer.tasks.push_back(r);
        }
        game.send(Frame(120109, conquer.Encode()));
        if (!m_bDailyDone)
            _SendDaily(game);
        m_bArmed = false;
        Say("devserver: task snapshot (120101): main task %d, %d of %d kills\n", m_nTaskId, m_nKills, kKills);
    }
    _PaidActions(game);

    // Leaving the goal map clears both flags, so the surviving monsters are sent again after the
    // next arrival and load.
    if (heroMapId != m_nGoalMap) {
        m_bArmed = false;
        m_bShown = false;
    } else if (!m_bShown) {
        const size_t loads = game.framesWithId(101207).size();
        // The first pass on the goal map only notes how many loads there were. The monsters wait
        // for a load beyond that number, since the client must have the map before anything can
        // appear on it.
        if (!m_bArmed) {
            m_bArmed = true;
            m_nLoadsBefore = loads;
        } else if (loads > m_nLoadsBefore) {
            _ShowMonsters(game);
            Say("devserver: map %d: %d goal monsters of task %d come into view\n", m_nGoalMap,
                static_cast<int>(m_living.size()), m_nTaskId);
        }
    }

    const std::vector<loopback::ReceivedFrame> attacks = game.framesWithId(102201);
    for (; m_nAttacksRead < attacks.size(); ++m_nAttacksRead) {
        const std::string& request = attacks[m_nAttacksRead].payload;
        // The target is the second eight-byte field, bytes 8 to 15, hence the minimum of 16.
        if (request.size() < 16)
            continue;
        const uint64_t target = BigEndian64(request, 8);
        // erase returns how many ids it removed, so this one call both checks and kills. A second
        // attack on the same monster gets 0 and no further kill is counted.
        if (!m_living.erase(target))
            continue;
        game.send(Frame(114108, fixtures::ByteWriter().U64(target).U8(0).U64(kHeroId).bytes()));
        ++m_nKillsMade;
        // The task's count stops at the goal, while m_nKillsMade runs on across tasks and is never
        // reset.
        if (m_nKills < kKills)
            ++m_nKills;
        game.send(_MainUpdateFrame());
        Say("devserver: monster %d killed: task %d at %d kills (120104)\n", static_cast<int>(target), m_nTaskId,
            m_nKills);
    }

    for (const std::string& request : _Unread(game, 140201, m_nTalksRead)) {
        if (request.size() < 8)
            continue;
        // An NPC instance id has 64 bits, which is why the line below prints it directly and not
        // through Say, which takes ints.
        m_nLastTalkNpc = BigEndian64(request, 0);
        std::printf("devserver: the hero talks to NPC %llu (140201)\n", static_cast<unsigned long long>(m_nLastTalkNpc));
        std::fflush(stdout);
    }

    const std::vector<loopback::ReceivedFrame> handIns = game.framesWithId(120202);
    for (; m_nHandInsRead < handIns.size(); ++m_nHandInsRead) {
        const std::string& request = handIns[m_nHandInsRead].payload;
        // The task id sits at bytes 9 to 12, so a shorter request cannot name one.
        if (request.size() < 13)
            continue;
        const int taskId = BigEndian32(request, 9);
        // Only the task in hand with both kills made is accepted. A hand-in sent twice fails here
        // the second time, because the first has already changed the task and set the kills to 0.
        if (taskId != m_nTaskId || m_nKills < kKills)
            continue;
        fixtures::TaskFinished finished;
        finished.kind = 0;
        finished.taskId = taskId;
        game.send(Frame(120102, finished.Encode()));
        ++m_nHandIns;
        // The road runs 9001, 9002, 9003 and back to 9001. Task 10011 returns to 9001 as well;
        // being above kLastTask, it would do so even without its own test.
        m_nTaskId = m_nTaskId == kChapterTwoTask || m_nTaskId >= kLastTask ? kFirstTask : m_nTaskId + 1;
        m_nKills = 0;
        // A hero still standing on the loaded goal map sees the new monsters at once.
        const bool onGoalMap = heroMapId == m_nGoalMap && m_bShown;
        _NewMonsters();
        game.send(_MainUpdateFrame());
        Say("devserver: task %d handed in (120202): finished (120102), next task %d (120104), %d kills to go\n", taskId,
            m_nTaskId, kKills);
        if (onGoalMap)
            _ShowMonsters(game);
    }
}

// The id is taken as given, so the caller should pass one that WriteContent gives a row. Conquer
// and daily tasks stay as they are, and the snapshot sent here carries only the main task.
void TaskPlay::JumpTo(loopback::ProtocolServer& game, int heroMapId, int taskId)
{
    // A new snapshot, as after an entry: the tracker shows the task without setting out for it.
    const int from = m_nTaskId;
    m_nTaskId = taskId;
    m_nKills = 0;
    const bool onGoalMap = heroMapId == m_nGoalMap && m_bShown;
    _NewMonsters();
    fixtures::TaskSnapshot snapshot;
    fixtures::MainTaskRecord task;
    task.taskId = m_nTaskId;
    task.progress.kills = {{kGoalMonster, m_nKills}};
    snapshot.main = {task};
    game.send(Frame(120101, snapshot.Encode()));
    Say("devserver: debug command: main task %d replaced by task %d (120101), %d kills to go\n", from, m_nTaskId,
        kKills);
    // If the hero is elsewhere or the map has not loaded yet, nothing is sent here and Tick shows
    // the new monsters later.
    if (onGoalMap)
        _ShowMonsters(game);
}

}  // namespace devserver
