#include "devserver/TaskPlay.h"

#include <cstdio>

#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "loopback/ProtocolServer.h"
#include "fixtures/MonsterRecords.h"
#include "ui/TaskTrackLayouts.h"

namespace devserver {

namespace {

const uint64_t kHeroId = 900;
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

int16_t Pixel(int tile) { return static_cast<int16_t>(tile * kTile + kTile / 2); }

uint64_t BigEndian64(const std::string& bytes, size_t at)
{
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

int32_t BigEndian32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

void Say(const char* text, int a, int b, int c)
{
    std::printf(text, a, b, c);
    std::fflush(stdout);
}

}  // namespace

TaskPlay::TaskPlay(int goalMapId) : m_nGoalMap(goalMapId) { _NewMonsters(); }

std::string TaskPlay::KillText(int goalMapId)
{
    return "除狼@" + std::to_string(kGoalMonster) + "_" + std::to_string(kKills) + "_" + std::to_string(goalMapId) +
           "_" + std::to_string(kGoalX) + "_" + std::to_string(kGoalY);
}

bool TaskPlay::WriteContent(const std::string& dir, int goalMapId)
{
    const std::vector<fixtures::Column> columns = fixtures::TaskMainTableColumns();
    fixtures::TableWriter tasks(columns);
    for (int id = kFirstTask; id <= kLastTask; ++id)
        tasks.AddRow(fixtures::LayoutRow(columns, {{1, 0},
                                                   {3, id},
                                                   {4, "除狼之" + std::to_string(id - kFirstTask + 1)},
                                                   {10, kHandInNpc},
                                                   {11, ""},
                                                   {12, KillText(goalMapId)},
                                                   {16, 1}}));
    return tasks.WriteFile(dir + "/res/d_task_main.res") && uiw::WriteTaskTrackAssets(dir);
}

void TaskPlay::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{101410077, "【日常】"},
                               {101410078, "【讨伐】"},
                               {101410079, "【主线】"},
                               {101410080, "%d级可接"},
                               {101410103, "任务完成"},
                               {101410104, "接受任务"}});
}

void TaskPlay::_NewMonsters()
{
    m_living.clear();
    for (int i = 0; i < kKills; ++i)
        m_living.insert(m_nNextMonsterId++);
    m_bShown = false;
}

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

std::string TaskPlay::_MainUpdateFrame() const
{
    fixtures::MainTaskRecord task;
    task.taskId = m_nTaskId;
    task.progress.kills = {{kGoalMonster, m_nKills}};
    return Frame(120104, task.Encode());
}

void TaskPlay::Tick(loopback::ProtocolServer& game, int heroMapId)
{
    const size_t entries = game.framesWithId(100204).size();
    if (entries > m_nEntries) {
        m_nEntries = entries;
        fixtures::TaskSnapshot snapshot;
        fixtures::MainTaskRecord task;
        task.taskId = m_nTaskId;
        task.progress.kills = {{kGoalMonster, m_nKills}};
        snapshot.main = {task};
        game.send(Frame(120101, snapshot.Encode()));
        m_bArmed = false;
        Say("devserver: task snapshot (120101): main task %d, %d of %d kills\n", m_nTaskId, m_nKills, kKills);
    }

    if (heroMapId != m_nGoalMap) {
        m_bArmed = false;
        m_bShown = false;
    } else if (!m_bShown) {
        const size_t loads = game.framesWithId(101207).size();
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
        if (request.size() < 16)
            continue;
        const uint64_t target = BigEndian64(request, 8);
        if (!m_living.erase(target))
            continue;
        game.send(Frame(114108, fixtures::ByteWriter().U64(target).U8(0).U64(kHeroId).bytes()));
        if (m_nKills < kKills)
            ++m_nKills;
        game.send(_MainUpdateFrame());
        Say("devserver: monster %d killed: task %d at %d kills (120104)\n", static_cast<int>(target), m_nTaskId,
            m_nKills);
    }

    const std::vector<loopback::ReceivedFrame> handIns = game.framesWithId(120202);
    for (; m_nHandInsRead < handIns.size(); ++m_nHandInsRead) {
        const std::string& request = handIns[m_nHandInsRead].payload;
        if (request.size() < 13)
            continue;
        const int taskId = BigEndian32(request, 9);
        if (taskId != m_nTaskId || m_nKills < kKills)
            continue;
        fixtures::TaskFinished finished;
        finished.kind = 0;
        finished.taskId = taskId;
        game.send(Frame(120102, finished.Encode()));
        ++m_nHandIns;
        m_nTaskId = m_nTaskId >= kLastTask ? kFirstTask : m_nTaskId + 1;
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

}  // namespace devserver
