// The automatic doing of the hero's tasks: travel to the goal, fight, hand in.
#include "Activity/Task/RoleTask.h"

#include <string>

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
    if (m_pMainTask) return;
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(kNoMainTaskText) : std::string();
    SendNoticeMsg(1, text.c_str());
}

bool CRoleTask::MainTaskIsFinish() { return m_pMainTask && m_bMainTaskFinished; }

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
