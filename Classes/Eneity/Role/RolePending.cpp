// Temporary bodies of the hero's message table, frame update, movement and map
// entry, so that the hero links until their real bodies land beside it. They do
// the least the enter data and the fight-power announcement need.

#include "Eneity/Role/Role.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace Dax {

// ---- messages and frame update ----

bool CRole::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kHeroData:
            Init(static_cast<const char*>(payload), static_cast<int>(length));
            return true;
        case MsgId::kServerFightPower: {
            CDataParse in(payload, length, true);
            const int value = in.ReadINT();
            if (in.Failed()) return true;
            m_fFightPowerTimer = kFightPowerDelay;
            m_nFightPower = value;
            return true;
        }
        default:
            return CPlayer::MessageProc(id, payload, length);
    }
}

void CRole::Update(float dt) {
    CPlayer::Update(dt);
    if (m_fFightPowerTimer > 0.0f) {
        m_fFightPowerTimer -= dt;
        if (m_fFightPowerTimer <= 0.0f) {
            const int power = GetFightPower();
            if (power >= 1 && m_nLastFightPower >= 1) {
                CRoleFightPowerChgEvt event;
                DispatchEvent(event);
                m_nLastFightPower = power;
            }
        }
    }
    m_concurActivity.Update(dt);
}

void CRole::_AddLevel(int n) { CPlayer::_AddLevel(n); }

void CRole::_ShowRoleLevelUpEffect(std::string key) { (void)key; }

void CRole::_OnJumpRevise(CDataParse& record) { (void)record; }

void CRole::_OnDazuoBoardCast(const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
}

// ---- movement and jumps ----

void CRole::SetDirection(PathSeek::EDirection direction) { CPlayer::SetDirection(direction); }

void CRole::StopMove(PathSeek::Position tile) { CPlayer::StopMove(tile); }

void CRole::SetPixel(float x, float y) { CPlayer::SetPixel(x, y); }

void CRole::StartMove(std::list<PathSeek::PathwayNode> way, bool addStand) {
    (void)way;
    (void)addStand;
}

void CRole::StartMove(PathSeek::Position tile, bool addStand) {
    (void)tile;
    (void)addStand;
}

bool CRole::_WantToMove() { return false; }

void CRole::_SendStopMessage(PathSeek::Position tile) { (void)tile; }

void CRole::_FangXiangDaoZhi(PathSeek::Position target, PathSeek::Position& out) { out = target; }

void CRole::StartJump(PathSeek::Position target, bool walkWhenTired) {
    (void)target;
    (void)walkWhenTired;
}

void CRole::_ReviseJumpTargetPos(PathSeek::Position* target) { (void)target; }

bool CRole::_WantToJump(PathSeek::Position target, bool walkWhenTired) {
    (void)target;
    (void)walkWhenTired;
    return false;
}

void CRole::OnSecondJump(PathSeek::Position target) { (void)target; }

void CRole::GoOnTrackTask(void* data) { (void)data; }

void CRole::GoOnMapSearch(void* data) { delete static_cast<SMapSearchContinuation*>(data); }

void CRole::OnRoleStopMove(const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
}

void CRole::_OnMoveTo(const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
}

bool CRole::MoveToAroundOfTarget(int tileX, int tileY) {
    (void)tileX;
    (void)tileY;
    return false;
}

// ---- map entry and transfer ----

void CRole::EnterMap() {
    CPlayer::EnterMap();
    m_nLastFightPower = GetFightPower();
}

void CRole::LeaveMap() { CPlayer::LeaveMap(); }

void CRole::ChangeShowByTile(unsigned short oldX, unsigned short oldY) { CPlayer::ChangeShowByTile(oldX, oldY); }

void CRole::_onTransfer(int mapId) { (void)mapId; }

void CRole::_endTrandsfer(CDataParse& record) { (void)record; }

void CRole::OnTransferFailed() {}

bool CRole::IsOverVipTrasferTimes() { return false; }

bool CRole::IsInZone() { return false; }

bool CRole::IsInClassicBattle() { return false; }

bool CRole::IsInRaceIsland() { return false; }

}  // namespace Dax
