// The hero's own movement: the camera that follows it, tap-to-walk over the path
// finder, the stop and turn reports, jumps with their aiming and landing search,
// and the server's corrections of the hero's position.

#include <cmath>
#include <list>

#include "Activity/MapSearch.h"
#include "Activity/RoleJumpActiviy.h"
#include "Activity/RoleMoveActivity.h"
#include "Activity/RoleMoveTo.h"
#include "Activity/RoleStopMove.h"
#include "Activity/StateActivity.h"
#include "Activity/WaitActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Node.h"
#include "Eneity/Role/RoleLinks.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

// StartMove is the one user of this seeker here; it goes through the shared Inst() and resets the
// map data before each search.
typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// Buff flag bits.
const int kBuffNoMove = 1;
// Either of the two no-move bits is enough to refuse both a walk in _WantToMove and a jump in
// _WantToJump.
const int kBuffNoMove2 = 16;
const int kBuffMirror = 32;

// Global constants and their defaults.
const int kFirstJumpCostId = 1;
// These ids are looked up through Global; the costs and the length below stand in when no record
// is found.
const int kSecondJumpCostId = 2;
const int kLongestJumpId = 500;
// Jump costs are thresholds compared with GetSP(), while the longest jump is a distance in pixels.
const int kFirstJumpCost = 15;
const int kSecondJumpCost = 45;
const int kLongestJump = 350;

// Texts.
const int kJumpBlockedWord = 109410126;
const int kNoJumpTileWord = 100220010;
const int kFirstJumpTiredWord = 100220011;
const int kSecondJumpTiredWord = 100220012;

// Operation ids for the tutorial.
const int kFirstJumpOperation = 1501;
const int kSecondJumpOperation = 1505;

// The landing search gives up after this many steps back towards the hero.
const int kLandingSteps = 29;
// Hard stop for the landing loop. It lies above kLandingSteps, so a search that ends with 30 or 31
// steps counts as failed and falls back to the hero's own tile.
const int kLandingTries = 31;

// Side of a tile in pixels. It converts both ways: tile times kTile gives the tile's left or top
// edge, pixel divided by kTile gives the tile.
const int kTile = GameMap::kTilePixel;

// Falls back both when the manager is absent and when the id has no record, so callers need no
// check of their own.
int Global(int id, int fallback) {
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* record = globals ? globals->GetGlobalData(id) : nullptr;
    return record ? record->value : fallback;
}

void Report(int word) {
    CReportMessageEvent event;
    event.strText = UIText(word);
    event.nType = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void Operation(int id) {
    COperatorEvent event;
    event.nOperateId = id;
    event.nValue = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// Gives -1 when the queue is empty, so callers can compare the result with an activity type
// without a null check.
int HeadType(CEntity* entity) {
    CActivity* head = entity->GetCurActivity();
    return head ? head->GetActivityType() : -1;
}

int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The one-shot wait that resumes a cross-map search after a jump. It owns the
// continuation record and frees it when it goes, whether its callback (which only
// reads the record) ran or the wait was cancelled first.
class CMapSearchResume : public CWaitActivity {
public:
    // The record is passed twice: to the base as callback data and to m_pRecord for the delete.
    // The caller must hand over a heap record and not free it.
    CMapSearchResume(CRole* hero, SMapSearchContinuation* record)
        : CWaitActivity(hero, static_cast<CallBack>(&CRole::GoOnMapSearch), 0.f, 0.f, record, sizeof *record),
          m_pRecord(record) {}
    ~CMapSearchResume() override { delete m_pRecord; }

private:
    SMapSearchContinuation* m_pRecord;
};

}  // namespace

// Shortens a jump to the longest length while keeping its direction; a target within reach is
// returned unchanged. From (0,0) to (300,-400) with 350, the distance is 500, the slope 4/3 and
// the root 5/3, so the offsets are 210 and 280 and the result is (210,-280).
GamePoint AimJumpPoint(GamePoint from, GamePoint to, float longest) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::sqrt(dx * dx + dy * dy) <= longest) return to;
    // A nearly vertical aim would divide by zero, so a steep slope of 57 replaces it. With a
    // length of 350 that leaves a sideways drift of about 6 pixels.
    const float k = std::fabs(dx) <= 0.0001f ? 57.f : std::fabs(dy / std::fabs(dx));
    const float root = std::sqrt(k * k + 1.f);
    const float ox = longest / root;
    const float oy = longest * k / root;
    GamePoint p = from;
    // ox and oy are magnitudes, so the signs of dx and dy are put back here. The uneven use of
    // strict and non-strict tests gives each axis direction exactly one branch.
    if (dx > 0.f && dy <= 0.f) {
        p.x += ox;
        p.y -= oy;
    } else if (dx <= 0.f && dy < 0.f) {
        p.x -= ox;
        p.y -= oy;
    } else if (dx < 0.f && dy >= 0.f) {
        p.x -= ox;
        p.y += oy;
    } else if (dx >= 0.f && dy > 0.f) {
        p.x += ox;
        p.y += oy;
    }
    return p;
}

// ---- camera ----

void CRole::SetPixel(float x, float y) {
    // The base stores the position first; the rest turns it into a scroll offset, so each pixel
    // change of the hero also moves the camera.
    CMover::SetPixel(x, y);
    GameMap* map = GameMap::GetInstance();
    const float height = map ? static_cast<float>(map->GetYPixelNum()) : 0.f;
    // The vertical axis is flipped against the map height before the view port sees it. On a map
    // 1000 pixels high, y = 200 is passed as 800.
    const GamePoint origin = CViewPort::GetInstance()->Move(GamePoint(x, height - y));
    // The scene moves opposite to the view, hence the negated origin. The same offset goes to the
    // scene's move node and to the map, which keeps the two aligned.
    const float nx = -PixelToPhysical(origin.x);
    const float ny = -PixelToPhysical(origin.y);
    if (CSceneMgr* scenes = CSceneMgr::GetInstance()) {
        scenes->CancelQuack();
        if (engine::Node* node = scenes->GetMoveNode()) node->setPosition(engine::Vec2(nx, ny));
    }
    if (map) map->MapPostion(nx, ny);
}

// ---- walking ----

void CRole::StartMove(PathSeek::Position tile, bool addStand) {
    // Walks towards a tile, or towards its mirror image while the mirror buff is on. The work is
    // split: this overload finds the path, and the one taking a list decides whether the hero may
    // move and queues the activity.
    Position target = tile;
    if (GetBuffFlag() & kBuffMirror) _FangXiangDaoZhi(tile, target);
    const Position here(m_nTileX, m_nTileY);
    PathSeek::PathwayList way;
    bool reached = false;
    if (target != here) {
        Seeker& seeker = Seeker::Inst();
        seeker.ReSetMapData();
        reached = seeker.SeekPath(here, target, &way, nullptr, 0, true, nullptr);
    }
    // Covers a tap on the hero's own tile and a mirrored target that lands on it. The stand pose
    // is set just when nothing is running, so a current activity is left alone.
    if (target == here) {
        if (!GetCurActivity()) {
            SetDirection(GameMap::GetDirection(here, target));
            SetActionID(EActionID_Stand, false);
            SetState(EStateType_Stand);
        }
        return;
    }
    if (way.size() == 1) {
        // A single node is ambiguous: it can be the hero's own tile or the one step to take.
        const Position only(way.front().x, way.front().y);
        if (only == here && !reached) {
            // Not even one tile closer on foot: try to jump there.
            StartJump(target, false);
            return;
        }
        // A lone step gets the hero's tile put in front of it, so that the path handed to
        // SetPathWay starts where the hero stands.
        if (only != here) way.insert(way.begin(), PathSeek::PathwayNode(here.x, here.y, way.front().eDirection));
    }
    StartMove(std::list<PathSeek::PathwayNode>(way.begin(), way.end()), addStand);
}

// Answers whether a walk may start and, on yes, also prepares the queue, so it must be called just
// when a walk will follow. A refusal leaves the queue untouched.
bool CRole::_WantToMove() {
    if (GetReferMove() > 0) return false;
    if (GetBuffFlag() & (kBuffNoMove | kBuffNoMove2)) return false;
    CActivity* head = GetCurActivity();
    if (!head) return true;
    switch (head->GetActivityType()) {
    case EActivity_HorseUp: return false;
    case EActivity_RoleMove: {
        // The running walk is taken out before the clear so that it survives, then put back with a
        // stand. The list overload of StartMove can then give it a new path instead of starting
        // another walk.
        CActivity* walk = m_activityMgr.PopCurActivity();
        m_activityMgr.ClearAllActivity();
        m_activityMgr.InsertActivity(walk);
        m_activityMgr.InsertActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
        return true;
    }
    default: CancelAllActivity(); return true;
    }
}

void CRole::StartMove(std::list<PathSeek::PathwayNode> way, bool addStand) {
    // Asked before m_pathWay is written, so a refused move leaves the current path as it was.
    if (!_WantToMove()) return;
    const PathSeek::PathwayList points(way.begin(), way.end());
    const Position here(m_nTileX, m_nTileY);
    const int code = m_pathWay.SetPathWay(points, here);
    if (code == 0) CLoging::Inst().Log("PathWay.log", "主角设置新路径的起点不在移动当前位置坐标上");
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_RoleMove) {
        CRoleMoveActivity* walk = static_cast<CRoleMoveActivity*>(head);
        // A walk that is already leaving is set back to waiting, so the same activity can take up
        // the new path.
        if (walk->GetActivityStatus() == EActivity_Leave) {
            walk->SetActivityStatus(EActivity_Wait);
            AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
        }
        // Code 3 moves the hero's tile to the path's first node. This must come before the
        // position update and the path message below. The empty check guards points.front().
        if (code == 3 && !points.empty())
            SetTile(static_cast<unsigned short>(points.front().x), static_cast<unsigned short>(points.front().y), false);
        if (code == 2 || code == 3) {
            walk->UpdateApproPos();
            walk->SendPathMessage();
        }
        // A reused walk ends here, so addStand matters just for a newly queued one.
        return;
    }
    AppendActivity(new CRoleMoveActivity());
    if (addStand) AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// ---- stop and turn ----

void CRole::_SendStopMessage(PathSeek::Position tile) {
    // The server gets the tile's centre in pixels, not tile numbers. Both sums have to fit in a
    // short.
    CDataBuff request;
    request.PushInt(MsgId::kHeroStopRequest);
    request.PushShort(static_cast<short>(tile.x * kTile + kTile / 2));
    request.PushShort(static_cast<short>(tile.y * kTile + kTile / 2));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void CRole::StopMove(PathSeek::Position tile) {
    // The server is told first, then the base class stops the hero locally.
    _SendStopMessage(tile);
    CMover::StopMove(tile);
}

void CRole::SetDirection(PathSeek::EDirection direction) {
    // The comparison needs the old direction, so it runs before the base call stores the new one.
    // Turning to the same direction sends nothing.
    if (direction != m_eDirection) {
        CDataBuff request;
        request.PushInt(MsgId::kHeroDirectionRequest);
        request.PushChar(GameMap::DirectC2S(direction));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    }
    CEntity::SetDirection(direction);
}

// Reflects the target's position through the hero's pixel position, which reverses the walk. With
// the hero at x = 500 and the target point at 613, dx is 113 and the mirrored x is 387.
void CRole::_FangXiangDaoZhi(PathSeek::Position target, PathSeek::Position& out) {
    const float px = GetPixelX();
    const float py = GetPixelY();
    const float cx = target.x * kTile + 13.f;
    const float cy = target.y * kTile + 13.f;
    float dx = cx - px;
    if (dx == 0.f) dx = 0.01f;
    const float mx = px - dx;
    const float my = py - (cy - py);
    int tx = static_cast<int>(mx / kTile);
    int ty = static_cast<int>(my / kTile);
    // Off the map the mirrored tile would alias another row and cost a full failed
    // search: keep it on the map's edge.
    GameMap* map = GameMap::GetInstance();
    // The low edge is tested on pixels because the cast rounds towards zero: a slightly negative
    // pixel already yields tile 0, a far one a negative tile.
    if (mx < 0.f) tx = 0;
    if (my < 0.f) ty = 0;
    if (map && map->GetXTiledNum() > 0 && tx >= map->GetXTiledNum()) tx = map->GetXTiledNum() - 1;
    if (map && map->GetYTiledNum() > 0 && ty >= map->GetYTiledNum()) ty = map->GetYTiledNum() - 1;
    out = Position(tx, ty);
}

// ---- jumps ----

void CRole::StartJump(PathSeek::Position target, bool walkWhenTired) {
    // The target is shortened and moved to a landing tile before permission is asked, so
    // _WantToJump and the activity work with the same tile.
    Position revised = target;
    _ReviseJumpTargetPos(&revised);
    // False does not mean that nothing happened: _WantToJump may have started a walk, a second
    // jump or a jump that interrupts a map search. On true it has already cancelled the queue.
    if (!_WantToJump(revised, walkWhenTired)) return;
    AppendActivity(new CRoleJumpActiviy(this, Position(m_nTileX, m_nTileY), revised));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    Operation(kFirstJumpOperation);
}

// Limits the target to jump range and map, then steps back towards the hero until a tile can be
// landed on. If none is found the target becomes the hero's own tile.
void CRole::_ReviseJumpTargetPos(PathSeek::Position* target) {
    if (!target) return;
    const float longest = static_cast<float>(Global(kLongestJumpId, kLongestJump));
    const GamePoint aimed = AimJumpPoint(GamePoint(GetPixelX(), GetPixelY()),
                                         GamePoint(target->x * kTile + 13.f, target->y * kTile + 13.f), longest);
    target->x = static_cast<int>(aimed.x / kTile);
    target->y = static_cast<int>(aimed.y / kTile);
    const int heroX = m_nTileX;
    const int heroY = m_nTileY;
    // Step directions are taken from the aimed tile, before the clamp to the map's edges.
    int stepX = Sign(target->x - heroX);
    int stepY = Sign(target->y - heroY);
    GameMap* map = GameMap::GetInstance();
    if (!map) return;
    if (target->x < 0) target->x = 0;
    if (target->y < 0) target->y = 0;
    if (target->x > map->GetXTiledNum() - 1) target->x = map->GetXTiledNum() - 1;
    if (target->y > map->GetYTiledNum() - 1) target->y = map->GetYTiledNum() - 1;
    int steps = 0;
    // A true bIsBlock ends the search, so here it marks a usable tile, as in MoveToAroundOfTarget.
    // With the hero at (10,10) and a target of (14,12), the tiles tried are (14,12), (13,11),
    // (12,10) and (11,10), then the search ends on the hero.
    while (!map->bIsBlock(static_cast<unsigned>(target->x), static_cast<unsigned>(target->y))) {
        if (steps >= kLandingTries) break;
        // Each axis stops once it is level with the hero; without this the diagonal step would
        // overshoot on the shorter axis.
        if (target->x == heroX) stepX = 0;
        target->x -= stepX;
        if (target->y == heroY) stepY = 0;
        target->y -= stepY;
        if (target->x == heroX && target->y == heroY) break;
        ++steps;
    }
    if (steps > kLandingSteps) *target = Position(heroX, heroY);
}

// Returns true just when the caller should queue a plain first jump. The map search and second
// jump cases are carried out here and return false, so that StartJump does not add another jump.
bool CRole::_WantToJump(PathSeek::Position target, bool walkWhenTired) {
    if (!CanDo(EOperateSign_Jump)) {
        SendNoticeMsg(1, UIText(kJumpBlockedWord).c_str());
        return false;
    }
    if ((GetBuffFlag() & (kBuffNoMove | kBuffNoMove2)) || GetReferJump() > 0) return false;
    GameMap* map = GameMap::GetInstance();
    if (!map || !map->bIsJump(m_nTileX, m_nTileY)) {
        Report(kNoJumpTileWord);
        return false;
    }
    // The first cost also gates a second jump, since this check runs before the queue is looked
    // at.
    if (GetSP() < Global(kFirstJumpCostId, kFirstJumpCost)) {
        // StartMove may itself fall back to a jump, but it passes false for this flag, so the two
        // cannot call each other endlessly.
        if (walkWhenTired)
            StartMove(target, true);
        else
            Report(kFirstJumpTiredWord);
        return false;
    }
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_MapSearch) {
        CMapSearch* search = static_cast<CMapSearch*>(head);
        const int kind = search->GetType();
        if (kind != CMapSearch::EType_Task && kind != CMapSearch::EType_Player) {
            CLoging::Inst().Log("Jump.log", "自动寻路类型错误!");
            return false;
        }
        SMapSearchContinuation* record = nullptr;
        // A player's search needs its map, tile and type saved to be started again. A task search
        // needs no record, as it resumes through GoOnTrackTask.
        if (kind == CMapSearch::EType_Player) {
            record = new SMapSearchContinuation();
            record->nTarMapId = search->GetTarMapID();
            record->nTarX = search->GetTarPositon().x;
            record->nTarY = search->GetTarPositon().y;
            record->nType = kind;
        }
        // The search's values are read before this cancel, and the search is not touched after it.
        // The jump goes in first and the wait behind it, so the search resumes after landing.
        CancelAllActivity();
        AppendActivity(new CRoleJumpActiviy(this, Position(m_nTileX, m_nTileY), target));
        if (record)
            AppendActivity(new CMapSearchResume(this, record));
        else
            AppendActivity(new CWaitActivity(this, static_cast<CWaitActivity::CallBack>(&CRole::GoOnTrackTask), 0.f, 0.f,
                                             nullptr, 0));
        return false;
    }
    if (IsCanDoNewActivity()) {
        CancelAllActivity();
        return true;
    }
    if (head && head->GetActivityType() == EActivity_RoleJump) {
        // With the default costs, 30 SP passes the first check of 15 but not this one of 45, so
        // the hero walks or a message is shown, depending on walkWhenTired.
        if (GetSP() >= Global(kSecondJumpCostId, kSecondJumpCost)) {
            OnSecondJump(target);
            Operation(kSecondJumpOperation);
        } else if (walkWhenTired) {
            StartMove(target, true);
        } else {
            Report(kSecondJumpTiredWord);
        }
    }
    return false;
}

// Hands the new target to the running jump instead of queuing another one; without a jump at the
// head the call does nothing.
void CRole::OnSecondJump(PathSeek::Position target) {
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_RoleJump) static_cast<CJumpActivity*>(head)->SetSecondJump(target);
}

void CRole::GoOnTrackTask(void* data) {
    (void)data;
    // The link is optional: when it is not set, the wait ends without resuming a task.
    if (HeroMapLinks().goOnTrackTask) HeroMapLinks().goOnTrackTask();
}

void CRole::GoOnMapSearch(void* data) {
    SMapSearchContinuation* record = static_cast<SMapSearchContinuation*>(data);
    if (!record) return;
    if (IsCanDoNewActivity()) CancelAllActivity();
    DoActivity(new CMapSearch(record->nTarMapId, Position(record->nTarX, record->nTarY),
                              static_cast<CMapSearch::EType>(record->nType)));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// ---- the server's corrections ----

void CRole::OnRoleStopMove(const void* payload, unsigned int length) {
    // Layout: a 64-bit value that is read past, then x and y as 16-bit pixels. Failure is tested
    // once after the reads, before either coordinate is used.
    CDataParse in(payload, length);
    in.ReadINT_64();
    const int x = in.ReadINT16();
    const int y = in.ReadINT16();
    if (in.Failed()) {
        CLoging::Inst().Log("Entity.log", "short message %u", static_cast<unsigned int>(MsgId::kHeroStopMoveAnswer));
        return;
    }
    CActivity* head = GetCurActivity();
    // A walk, chase or map search that is already leaving is not interrupted; the correction is
    // dropped.
    if (head && head->GetActivityStatus() == EActivity_Leave) {
        const int type = head->GetActivityType();
        if (type == EActivity_RoleMove || type == EActivity_ChaseFight || type == EActivity_MapSearch) return;
    }
    // Compared by tile, so a difference in pixels within the hero's current tile causes no
    // correction.
    if (x / kTile == m_nTileX && y / kTile == m_nTileY) return;
    CancelAllActivity();
    AppendActivity(new CRoleStopMove(static_cast<float>(x), static_cast<float>(y)));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

void CRole::_OnMoveTo(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    in.ReadINT_64();
    const int x = in.ReadINT16();
    const int y = in.ReadINT16();
    if (in.Failed()) {
        CLoging::Inst().Log("Entity.log", "short message %u", static_cast<unsigned int>(MsgId::kHeroMoveTo));
        return;
    }
    // A running walk is first stopped at the hero's current tile, which also reports the stop to
    // the server, before the forced move begins.
    if (HeadType(this) == EActivity_RoleMove) StopMove(Position(m_nTileX, m_nTileY));
    EnableAutoFightAfterRelive(false);
    DoActivity(new CRoleMoveTo(static_cast<float>(x), static_cast<float>(y)));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// Starts a walk to the first usable tile near the target. True means a walk was requested, not
// that it was accepted; false means there is no map or no candidate fits.
bool CRole::MoveToAroundOfTarget(int tileX, int tileY) {
    GameMap* map = GameMap::GetInstance();
    if (!map) return false;
    std::list<Position> candidates;
    // One diagonal neighbour is tried ahead of the others.
    candidates.push_back(Position(m_nTileX > tileX ? tileX + 1 : tileX - 1, m_nTileY > tileY ? tileY - 1 : tileY + 1));
    // The box is three columns by nine rows without the target itself, so up to 26 tiles. For
    // (20,20) it spans x 19 to 21 and y 16 to 24. Scan order decides, not distance to the hero.
    for (int x = tileX - 1; x <= tileX + 1; ++x)
        for (int y = tileY - 4; y <= tileY + 4; ++y) {
            if (x < 0 || y < 0 || x >= map->GetXTiledNum() || y >= map->GetYTiledNum()) continue;
            if (x == tileX && y == tileY) continue;
            candidates.push_back(Position(x, y));
        }
    for (const Position& p : candidates) {
        if (p.x < 0 || p.y < 0) continue;
        const unsigned ux = static_cast<unsigned>(p.x), uy = static_cast<unsigned>(p.y);
        // Water is refused even where bIsBlock is true, so both tests are needed.
        if (map->bIsWater(ux, uy) || !map->bIsBlock(ux, uy)) continue;
        StartMove(GetMapID(), p, false);
        return true;
    }
    return false;
}

}  // namespace Dax
