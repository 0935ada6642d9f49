/*
 * Turns the server's movement messages into changes of a mover's way, tile and action queue.
 * MessageProc hands the record to a handler, which reads all its fields and checks the reader
 * before acting, so a short header moves nothing. m_pathWay holds the points still to walk; a new
 * way or a stop amends it while the walking action stays at the head of the queue. Walks and
 * slides are queued with a stand action behind them, so the mover ends up standing. Wire positions
 * are map pixels, while ways, stops and jumps use tiles.
 */
#include "Eneity/Mover.h"

#include <algorithm>
#include <cmath>

#include "Activity/JumpActivity.h"
#include "Activity/MoveActivity.h"
#include "Activity/MoveTo.h"
#include "Activity/StateActivity.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/ShowObject.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::EDirection;
using PathSeek::PathwayList;
using PathSeek::PathwayNode;
using PathSeek::Position;

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// The way's amend asks the shared path finder for the rest of a path.
bool SeekWay(Position from, Position to, PathwayList& way) {
    // The path finder is one shared instance, so its map data is reset before each search.
    Seeker& seeker = Seeker::Inst();
    seeker.ReSetMapData();
    seeker.SeekPath(from, to, &way, nullptr, 0, true, nullptr);
    return !way.empty();
}

// The number is a message id when a handler logs and a run index when ReadRuns does.
void Log(const char* what, unsigned int id) { CLoging::Inst().Log("Entity.log", "%s %u", what, id); }

}  // namespace

// The hook belongs to CPathWay as a whole: the first mover sets it and later ones find it there.
CMover::CMover() {
    if (!CPathWay::GetSeekHook()) CPathWay::SetSeekHook(&SeekWay);
}

CMover::~CMover() { m_pathWay.ClearPathWay(); }

// A handled id returns true even when its record was short; the handler logs that and leaves the
// mover alone. Other ids go on to CDeffender.
bool CMover::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
    case 101110:
    case 101111:
    case 101122: {
        CDataParse parse(payload, length);
        OnStarMove(parse, id);
        return true;
    }
    // A forced stop and a position reset of another mover are plain stops.
    case 101109:
    case 101115:
    case 101116:
    case 101121:
    case 101123: {
        CDataParse parse(payload, length);
        OnStopMove(parse, id);
        return true;
    }
    case 101128: {
        CDataParse parse(payload, length);
        OnMoveTo(parse);
        return true;
    }
    default: break;
    }
    return CDeffender::MessageProc(id, payload, length);
}

void CMover::Update(float dt) {
    // The walk step reads this mover's walk fields and its tile's flags only once the action
    // is found through the queue; asked for now, their fetch runs alongside the action's own.
    __builtin_prefetch(m_activityMgr.GetHeadActivity());
    __builtin_prefetch(&m_listBuff);
    __builtin_prefetch(&m_pathWay);
    if (const GameMap* map = GameMap::GetInstance()) map->PrefetchTile(m_nTileX, m_nTileY);
    CDeffender::Update(dt);
}

// With tiles of 25 pixels, 130 gives tile 5; on a map 100 tiles wide, 2600 gives 104 and is cut to
// 99. With no map, or one of size 0, only the lower bound applies.
Position CMover::NearestMapTile(int pixelX, int pixelY) {
    int x = pixelX < 0 ? 0 : pixelX / kTilePixel;
    int y = pixelY < 0 ? 0 : pixelY / kTilePixel;
    if (GameMap* map = GameMap::GetInstance()) {
        if (map->GetXTiledNum() > 0 && x >= map->GetXTiledNum()) x = map->GetXTiledNum() - 1;
        if (map->GetYTiledNum() > 0 && y >= map->GetYTiledNum()) y = map->GetYTiledNum() - 1;
    }
    return Position(x, y);
}

bool CMover::ReadPathRuns(CDataParse& parse, PathwayList& way) {
    way.clear();
    const int startX = parse.ReadINT16();
    const int startY = parse.ReadINT16();
    const int count = parse.ReadINT16();
    if (parse.Failed()) return false;
    // A count of 0 or less is a complete record, not an error: the way stays empty and OnStarMove
    // does nothing with it.
    if (count <= 0) return true;
    ReadRuns(parse, count, NearestMapTile(startX, startY), way);
    return true;
}

// Each byte is one straight run: the top three bits are the server's direction code, the low five
// the number of tiles, 0 to 31. Byte 0x45 is direction code 2 for 5 tiles. One way point is added
// per run, at its end.
void CMover::ReadRuns(CDataParse& parse, int count, Position start, PathwayList& way) {
    way.clear();
    if (count <= 0) return;
    GameMap* map = GameMap::GetInstance();
    const int width = map ? map->GetXTiledNum() : 0;
    const int height = map ? map->GetYTiledNum() : 0;
    Position at = start;
    way.push_back(PathwayNode(at.x, at.y, PathSeek::EDirection_None));
    bool offMap = false;
    for (int i = 0; i < count; ++i) {
        const unsigned char run = parse.ReadUINT8();
        // Points read before the data ran out are kept, so the way is shortened, not lost.
        if (parse.Failed()) {
            Log("path runs cut short", static_cast<unsigned int>(i));
            break;
        }
        // Past a run off the map the way has ended, but every run is read: the record goes on after them.
        if (offMap) continue;
        const int code = run >> 5;
        // The step tables are indexed by the client's direction, so the code is converted before
        // use.
        const EDirection step = GameMap::DirectS2C(static_cast<char>(code));
        const int tiles = run & 0x1f;
        // Checking the end alone is enough: a run is straight, so with both ends on the map every
        // tile between them is too. This relies on the start being on the map, which ReadPathRuns
        // ensures with NearestMapTile.
        const Position end(at.x + PathSeek::kStepX[step] * tiles, at.y + PathSeek::kStepY[step] * tiles);
        if (end.x < 0 || end.y < 0 || (width > 0 && end.x >= width) || (height > 0 && end.y >= height)) {
            Log("path run leaves the map", static_cast<unsigned int>(i));
            offMap = true;
            continue;
        }
        at = end;
        // The way point keeps the server's direction code of its run.
        way.push_back(PathwayNode(at.x, at.y, static_cast<EDirection>(code)));
    }
}

void CMover::OnStarMove(CDataParse& parse, unsigned int id) {
    // The leading 64-bit value is read only to move the reader on to the fields behind it.
    parse.ReadINT_64();
    PathwayList way;
    if (parse.Failed() || !ReadPathRuns(parse, way)) {
        Log("short message", id);
        return;
    }
    if (way.empty()) return;
    StartMove(way);
}

void CMover::OnStopMove(CDataParse& parse, unsigned int id) {
    parse.ReadINT_64();
    const int x = parse.ReadINT16();
    const int y = parse.ReadINT16();
    if (parse.Failed()) {
        Log("short message", id);
        return;
    }
    StopMove(NearestMapTile(x, y));
}

// Slides the mover to a point in map pixels, which is why x and y go to CMoveTo without conversion
// to tiles. A walk at the head is first told to stop on the mover's present tile.
void CMover::OnMoveTo(CDataParse& parse) {
    parse.ReadINT_64();
    const int x = parse.ReadINT16();
    const int y = parse.ReadINT16();
    if (parse.Failed()) {
        Log("short message", 101128);
        return;
    }
    if (_HeadIs(EActivity_Move)) StopMove(Position(m_nTileX, m_nTileY));
    DoActivity(new CMoveTo(this, static_cast<float>(x), static_cast<float>(y)));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

bool CMover::_HeadIs(int type) const {
    CActivity* head = GetCurActivity();
    return head && head->GetActivityType() == type;
}

// Gives the mover a new way, whether idle or already walking. A pet in the middle of a jump
// ignores it.
void CMover::StartMove(const PathwayList& way) {
    if (way.empty()) return;
    if (ClassType() == ECT_PET && _HeadIs(EActivity_Jump)) return;
    const int code = m_pathWay.SetPathWay(way, Position(m_nTileX, m_nTileY));
    // Code 0 is logged as a way that does not start on the mover's current tile.
    if (code == 0)
        CLoging::Inst().Log("PathWay.log", "移动者类型【%d】设置新路径的起点不在移动当前位置坐标上", static_cast<int>(ClassType()));
    // The running move action carries on with the amended way, so queueing a second would walk
    // twice. On codes 0 and 3 the mover is also put on the way's first tile.
    if (_HeadIs(EActivity_Move)) {
        if (code == 0 || code == 3)
            SetTile(static_cast<unsigned short>(way.front().x), static_cast<unsigned short>(way.front().y), false);
        return;
    }
    AppendActivity(new CMoveActivity(this));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// What happens depends on the head action. With an empty queue the mover is simply put on the
// tile; during anything but a walk the stop is ignored. During a walk the way is amended, and the
// action ends at once only on code 3; otherwise it walks on to its new end.
void CMover::StopMove(Position tile) {
    CActivity* head = GetCurActivity();
    const Position cur(m_nTileX, m_nTileY);
    if (!head) {
        if (tile != cur) SetTile(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), true);
        return;
    }
    const int type = head->GetActivityType();
    if (type != EActivity_Move && type != EActivity_RoleMove) return;
    if (m_pathWay.SetStopPos(tile, cur) == 3) {
        SetTile(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), false);
        head->SetActivityStatus(EActivity_Over);
    }
}

// Unlike StopMove, this ends a running walk at once without consulting the way, then sets the
// tile.
void CMover::ForceStopMove(Position tile) {
    CActivity* head = GetCurActivity();
    if (!head) {
        StopMove(tile);
        return;
    }
    const int type = head->GetActivityType();
    if (type != EActivity_Move && type != EActivity_RoleMove) return;
    head->SetActivityStatus(EActivity_Over);
    SetTile(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), false);
}

void CMover::ReSetPosition(Position tile) {
    SetTile(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), true);
}

// Brings the mover to the jump's starting tile first, by stopping a walk there or by setting the
// tile and dropping the old way.
void CMover::OnFirstJump(Position from, Position to) {
    if (_HeadIs(EActivity_Move)) {
        StopMove(from);
    } else if (from != Position(m_nTileX, m_nTileY)) {
        SetTile(static_cast<unsigned short>(from.x), static_cast<unsigned short>(from.y), true);
        m_pathWay.ClearPathWay();
    }
    // If the current action may be broken off, the queue is emptied and the jump starts a new one;
    // otherwise it waits behind what is queued.
    if (IsCanDoNewActivity()) {
        CancelAllActivity();
        AppendActivity(new CJumpActivity(this, from, to));
        AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    } else {
        AppendActivity(new CJumpActivity(this, from, to));
    }
}

// The second jump extends the one in progress; with no jump at the head it is dropped. The type
// test is what makes the static_cast valid.
void CMover::OnSecondJump(Position to) {
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_Jump) static_cast<CJumpActivity*>(head)->SetSecondJump(to);
}

// The fields keep map pixels and only copies are converted, so the position stays right even when
// there is no show.
void CMover::SetPixel(float x, float y) {
    m_fPixelX = x;
    m_fPixelY = y;
    if (!m_pShowObject) return;
    float sx = x, sy = y;
    _ConvertPixelToShow(sx, sy);
    m_pShowObject->SetPixel(sx, sy);
}

void CMover::_ConvertPixelToShow(float& x, float& y) {
    (void)x;
    GameMap* map = GameMap::GetInstance();
    const int rows = map ? map->GetYTiledNum() : 0;
    // On a map of 100 rows, 2500 pixels high, y 100 becomes 2400.
    y = static_cast<float>(kTilePixel * rows) - y;
}

void CMover::_AddMoveSpeed(int delta) {
    // The sum is made in a wider type so it cannot wrap before clamping: 100 with -150 gives 0,
    // 65000 with 1000 gives 65535.
    const long long speed = static_cast<long long>(m_nMoveSpeed) + delta;
    m_nMoveSpeed = static_cast<unsigned short>(std::min(std::max(speed, 0LL), 0xffffLL));
}

bool CMover::GetIncrementByDir(EDirection direction, int& dx, int& dy) {
    dx = dy = 0;
    if (direction < 0 || direction > 7) return false;
    dx = PathSeek::kStepX[direction];
    dy = PathSeek::kStepY[direction];
    return true;
}

Position CMover::GetCanPassTargetByTileNum(EDirection direction, int n) {
    Position at(m_nTileX, m_nTileY);
    int dx, dy;
    if (!GetIncrementByDir(direction, dx, dy)) return at;
    GameMap* map = GameMap::GetInstance();
    if (!map) return at;
    const int maxX = map->GetXTiledNum() - 1;
    const int maxY = map->GetYTiledNum() - 1;
    for (int i = 0; i < n; ++i) {
        Position next(at.x + dx, at.y + dy);
        // At the map's edge a diagonal step loses only the part that leaves the map, so the search
        // slides along the border.
        next.x = next.x < 0 ? 0 : (next.x > maxX ? maxX : next.x);
        next.y = next.y < 0 ? 0 : (next.y > maxY ? maxY : next.y);
        // The search goes on while bIsBlock returns true and ends at the first tile where it
        // returns false.
        if (next.x < 0 || next.y < 0 || !map->bIsBlock(static_cast<unsigned>(next.x), static_cast<unsigned>(next.y))) break;
        at = next;
    }
    return at;
}

// The target is in map pixels here, not tiles. An offset of (30,40) is 50 long, so speed 10 splits
// into 6 and 8. The distance is cut to a whole number, and 0 is handled apart because it is the
// divisor.
void CMover::GetComponentSpeed(Position target, float speed, float& vx, float& vy) {
    const int dx = target.x - static_cast<int>(GetPixelX());
    const int dy = target.y - static_cast<int>(GetPixelY());
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    if (distance == 0) {
        vx = vy = 0.f;
        return;
    }
    vx = dx * speed / distance;
    vy = dy * speed / distance;
}

}  // namespace Dax
