#pragma once
// The hero's travel to a tile of any map: the chain of transfer points from the
// hero's map to the target map, a walk to the next point with the hero's walk run
// from inside, a pause until the server's map change is over ("TransferOverEVENT"),
// the next leg on the new map, and on the target map the walk to the tile. While
// it travels the hero wears the path-finding mark.

#include <functional>
#include <list>
#include <vector>

#include "Activity/RoleMoveActivity.h"
#include "SDK/core/CObjectBase.h"
#include "ShowObject/COtherShow.h"

class Event;

namespace Dax {

// One hop: a transfer point.
struct SSearchNode {
    int nTransferId = 0;
    int nValue = 0;
};

class CMapSearch : public CActivity {
public:
    enum EType {
        EType_Task = 1,    // the task book's automatic walking, a zone panel
        EType_Player = 2,  // a destination the player chose
    };
    // The inner walk's status after a leg: left alone by the step.
    static constexpr int kParked = 5;
    static constexpr int kTransferOver = 5;
    static const char* const kShowFolder;

    // The transfer route search: the transfer point ids from one map to another
    // (empty without a route), and the tile of a transfer point (false unknown).
    struct SRouteLinks {
        std::function<std::vector<int>(int fromMap, int toMap)> route;
        std::function<bool(int transferId, PathSeek::Position& tile)> point;
    };
    static void SetRouteLinks(const SRouteLinks& links) { RouteLinks() = links; }
    static SRouteLinks& RouteLinks();

    CMapSearch(int targetMapId, PathSeek::Position target, EType type);
    ~CMapSearch() override;

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool LeaveActivity(float dt) override;
    bool ActivityOver() override;
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_MapSearch; }

    EType GetType() const { return m_eType; }
    int GetTarMapID() const { return m_nTarMapId; }
    PathSeek::Position GetTarPositon() const { return m_target; }
    COtherShow* GetAniOtherShow() const { return m_pShow.get(); }
    PathSeek::Position GetLegEnd() const { return m_legEnd; }
    size_t GetHopCount() const { return m_hops.size(); }
    CRoleMoveActivity& GetInnerMove() { return m_move; }

    bool _ContinueFindWay();
    bool _FinallyWay();
    void _ChangeTransferType(Event& event);
    void _AutoMoveShow();

private:
    // A path from the hero to the goal merged into the hero's way; false without one.
    bool _PlanTo(PathSeek::Position goal, const char* logLine, PathSeek::Position* lastPoint);

    // Listens on the public bus.
    class CListener : public CObjectBase {
    public:
        explicit CListener(CMapSearch* owner) : m_pOwner(owner) {}
        void OnTransferOver(Event& event) { m_pOwner->_ChangeTransferType(event); }

    private:
        CMapSearch* m_pOwner;
    };

    int m_nTarMapId;
    PathSeek::Position m_target;
    PathSeek::Position m_legEnd;
    CRoleMoveActivity m_move;
    std::list<SSearchNode> m_hops;
    int m_nTransferOver = 0;
    // Owned by the hero's figure, which may drop it (leaving the map) while the travel goes on.
    ShowHandle<COtherShow> m_pShow;
    EType m_eType;
    CListener m_listener;
};

}  // namespace Dax
