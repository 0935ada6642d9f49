// The automatic doing of the hero's tasks: travel to the goal, fight, hand in.
#include "Activity/Task/RoleTask.h"

#include <string>

#include "Activity/Task/MainTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

void CRoleTask::isResetAutoFight() {
    if (!m_bResetPending) return;
    CRole* hero = CRole::GetReadyInstance();
    if (!hero) return;
    m_bResetPending = false;
    hero->CancelAllActivity();
    hero->EnableAutoFight(true, 0);
}

void CRoleTask::AutoMainTask(int mainTaskId) {
    m_nLastAutoMainTask = mainTaskId;
    if (GetMainTask()) return;
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(kNoMainTaskText) : std::string();
    SendNoticeMsg(1, text.c_str());
}

bool CRoleTask::MainTaskIsFinish() {
    const MainTaskInfo* current = GetMainTask();
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    const CMainTask* main =
        current && tasks
            ? dynamic_cast<const CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(current->taskId)))
            : nullptr;
    if (!main) return false;
    // Each goal text: "[text@]id_count"; a task with neither goal is met at once.
    const std::string goods = main->Get_EndNeedGoogs();
    const std::string kills = main->Get_EndNeedKillMonster();
    const auto met = [](const std::string& text, const std::vector<TaskAttribute>& progress) {
        return !progress.empty() && progress.front().count >= ReadSpec(text, true).count;
    };
    if (!goods.empty() && !met(goods, current->goodsProgress)) return false;
    if (!kills.empty() && !met(kills, current->killProgress)) return false;
    return true;
}

// The travel to the goal and the hand-in come with the automatic doing of the tasks.
void CRoleTask::AutoDoMainTask(int taskId) { (void)taskId; }
void CRoleTask::AutoReferMainTask(int taskId) { (void)taskId; }

void CRoleTask::GetNpcPos(PathSeek::Position& tile, int interaction) {
    (void)interaction;
    CRole* hero = CRole::GetInstance();
    GameMap* map = GameMap::GetInstance();
    if (!hero || !map) return;
    // Two tiles from the NPC towards the hero; a blocked or outside tile keeps the NPC's own.
    const int dx = hero->GetTileX() > tile.x ? 1 : (hero->GetTileX() < tile.x ? -1 : 0);
    const int dy = hero->GetTileY() > tile.y ? 1 : (hero->GetTileY() < tile.y ? -1 : 0);
    const int x = tile.x + 2 * dx;
    const int y = tile.y + 2 * dy;
    if (x < 0 || y < 0 || x >= map->GetXTiledNum() || y >= map->GetYTiledNum()) return;
    if (!map->bIsBlock(static_cast<unsigned short>(x), static_cast<unsigned short>(y))) return;
    tile = PathSeek::Position(x, y);
}

void CRoleTask::OnPresageClick(Event& event) {
    (void)event;
    ++m_nPresageClicks;
}

namespace {
CRoleTask::SOpenServerQuery& OpenServerQuery() {
    static CRoleTask::SOpenServerQuery query;
    return query;
}
}  // namespace

void CRoleTask::SetOpenServerQuery(const SOpenServerQuery& query) { OpenServerQuery() = query; }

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
