/*
 * Walks the hero to a tile, through several maps if need be. InitActivity turns the route into a
 * queue of transfer ids; _PlanTo then plans one leg at a time, hands the path to the hero and
 * rearms the embedded m_move, which DoActivity drives. A finished transfer only sets a flag, and
 * the next tick plans the following leg: _ContinueFindWay while hops are queued, _FinallyWay after
 * the last. Routes come from the callbacks in RouteLinks; without a route callback, a target on
 * another map cancels the travel.
 */
#include "Activity/MapSearch.h"

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Node.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

const char* const CMapSearch::kShowFolder = "animation/effect/other/17/";

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

Position HeroTile(CRole* hero) { return Position(hero->GetTileX(), hero->GetTileY()); }

}  // namespace

// One set of callbacks shared by all searches, returned by reference so that it can be filled in.
CMapSearch::SRouteLinks& CMapSearch::RouteLinks() {
    static SRouteLinks s_links;
    return s_links;
}

CMapSearch::CMapSearch(int targetMapId, Position target, EType type)
    : m_nTarMapId(targetMapId), m_target(target), m_legEnd(target), m_eType(type), m_listener(this) {
    CRole* hero = CRole::GetInstance();
    // A hero already on the target tile makes the search over before it starts.
    if (hero && hero->GetMapID() == targetMapId && HeroTile(hero) == target) SetActivityStatus(EActivity_Over);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->AddEventListener(CCTransferOverEvent::EventName, &m_listener, &CListener::OnTransferOver);
}

CMapSearch::~CMapSearch() {
    // The bus was given the address of a member, so it has to let go of it before this object is
    // gone.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->RemoveEventListener(&m_listener);
}

void CMapSearch::_ChangeTransferType(Event& event) {
    if (event.name == CCTransferOverEvent::EventName) m_nTransferOver = kTransferOver;
}

bool CMapSearch::_PlanTo(Position goal, const char* logLine, Position* lastPoint) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    const Position here = HeroTile(hero);
    PathSeek::PathwayList way, tiles;
    Seeker& seeker = Seeker::Inst();
    seeker.ReSetMapData();
    const bool reached = seeker.SeekPath(here, goal, &way, &tiles, 0, true, nullptr);
    if (way.empty()) return false;
    // A path that falls short of the goal is accepted if it has two points or more. A single point
    // counts only when the goal was reached; the hero's own tile is then put in front, so the path
    // has a start and an end.
    if (way.size() == 1) {
        if (!reached) return false;
        way.insert(way.begin(), PathSeek::PathwayNode(here.x, here.y, PathSeek::EDirection_None));
    }
    CPathSeekerEvent event;
    for (const PathSeek::PathwayNode& tile : tiles) event.tiles.push_back(std::make_pair(tile.x, tile.y));
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
    if (hero->GetPathWay().SetPathWay(way, here) == 0)
        CLoging::Inst().Log("PathWay.log", logLine, way.front().x, way.front().y, here.x, here.y);
    if (lastPoint) *lastPoint = Position(way.back().x, way.back().y);
    // Rearmed only after the hero has the new path, as the walk would otherwise start without it.
    m_move.SetActivityStatus(EActivity_Wait);
    return true;
}

bool CMapSearch::_ContinueFindWay() {
    if (!CRole::GetInstance() || m_hops.empty()) return false;
    const SSearchNode hop = m_hops.front();
    // Taken off before planning, so an empty queue means the last transfer is under way. With two
    // hops, the start plans the first, the first transfer plans the second, and the second
    // transfer leads to _FinallyWay.
    m_hops.pop_front();
    Position point;
    SRouteLinks& links = RouteLinks();
    // An unknown point: the travel waits for a transfer that will not come.
    if (hop.nTransferId < 1 || !links.point || !links.point(hop.nTransferId, point)) return true;
    return _PlanTo(point, "CMapSearch::_ContinueFindWay,新路径起点[%d %d],当前点[%d %d]", nullptr);
}

bool CMapSearch::_FinallyWay() {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    if (hero->GetMapID() != m_nTarMapId) {
        CancelActivity();
        return false;
    }
    if (HeroTile(hero) == m_target) return ActivityOver();
    Position last = m_target;
    if (!_PlanTo(m_target, "CMapSearch::_FinallyWay,新路径起点[%d %d],当前点[%d %d]", &last)) return false;
    // The path may stop short of the target; DoActivity compares the hero with this tile, so such
    // a travel still ends.
    m_legEnd = last;
    return true;
}

bool CMapSearch::InitActivity() {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    m_hops.clear();
    SRouteLinks& links = RouteLinks();
    if (links.route && hero->GetMapID() != m_nTarMapId) {
        for (int id : links.route(hero->GetMapID(), m_nTarMapId)) {
            SSearchNode node;
            node.nTransferId = id;
            m_hops.push_back(node);
        }
    }
    if (!m_hops.empty()) {
        if (!_ContinueFindWay()) {
            CancelActivity();
            return false;
        }
    } else if (hero->GetMapID() == m_nTarMapId) {
        if (HeroTile(hero) == m_target) return ActivityOver();
        if (!_FinallyWay()) {
            CancelActivity();
            return false;
        }
    } else {
        CancelActivity();
        return false;
    }
    // Comes after the planning, so a start that failed leaves no effect on the hero.
    _AutoMoveShow();
    // Asks for the mount only when the hero has one and is not riding yet.
    if (hero->GetHorseInfo() && hero->GetHorseID() == 0) {
        CDataBuff request;
        request.PushInt(MsgId::kRideRequest);
        request.PushShort(hero->GetHorseInfo()->nHorseGrade);
        request.PushChar(1);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    }
    return CActivity::InitActivity();
}

void CMapSearch::_AutoMoveShow() {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey("other/17", info);
    CAniOtherShow* show = CAniOtherShow::create(kShowFolder);
    if (!show) {
        CLoging::Inst().Log("MapSearch.log", "自动寻路效果创建失败%s", kShowFolder);
        return;
    }
    // The show has not been handed over yet, so it is deleted here.
    if (!hero->GetShowObject()) {
        delete show;
        return;
    }
    float offset = 0.f;
    GameMap* map = GameMap::GetInstance();
    // Water is tested first and decides the offset even for a rider.
    if (map && map->bIsWater(hero->GetTileX(), hero->GetTileY()))
        offset = PixelToPhysical(-80.f);
    else if (hero->GetHorseID() != 0)
        offset = PixelToPhysical(40.f);
    if (engine::Node* node = show->GetNode()) {
        node->setPosition(engine::Vec2(0.f, offset));
        node->setScale(info.Scale);
    }
    show->OnPlayAnimation(info.ActionID, 0, -1, 0, 0.1f);
    hero->AddOtherShow(kShowFolder, show, 0, true);
    // Serves as a mark that the effect was added; ActivityOver removes it by its folder key, not
    // through this pointer.
    m_pShow = show;
}

bool CMapSearch::DoActivity(float dt) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    if (m_move.GetActivityStatus() == EActivity_Over) {
        hero->SetState(EStateType_Stand);
        hero->SetActionID(EActionID_Stand, false);
        // Parking the walk keeps this block from running again each tick while the hero stands on
        // a transfer point waiting for the map change.
        m_move.SetActivityStatus(static_cast<Activity_Status>(kParked));
        if (m_hops.empty() && hero->GetMapID() == m_nTarMapId && HeroTile(hero) == m_legEnd) return ActivityOver();
    }
    if (m_nTransferOver == kTransferOver) {
        const bool goOn = m_hops.empty() ? _FinallyWay() : _ContinueFindWay();
        if (!goOn) {
            // _FinallyWay may have cancelled already, so only a travel still running is cancelled
            // here.
            if (GetActivityStatus() == EActivity_Doing) CancelActivity();
            return false;
        }
        m_nTransferOver = 0;
    }
    m_move.Update(dt);
    return true;
}

// A running travel is not over at once: it changes to leaving, and LeaveActivity keeps the walk
// going until it has ended. One that is neither running nor leaving is set to over directly and
// gives false.
bool CMapSearch::CancelActivity() {
    switch (GetActivityStatus()) {
    case EActivity_Leave: return true;
    case EActivity_Doing:
        // Also a walk parked on a transfer point or not started yet: it reports the stop
        // on the tile ahead and walks there.
        m_move.CancelActivity();
        SetActivityStatus(EActivity_Leave);
        return true;
    default: SetActivityStatus(EActivity_Over); return false;
    }
}

bool CMapSearch::LeaveActivity(float dt) {
    if (m_move.GetActivityStatus() == EActivity_Over) return ActivityOver();
    m_move.Update(dt);
    return true;
}

bool CMapSearch::ActivityOver() {
    if (CRole* hero = CRole::GetInstance()) {
        if (m_pShow) hero->RemoveOtherShow(kShowFolder);
    }
    m_pShow = nullptr;
    return CActivity::ActivityOver();
}

}  // namespace Dax
