#pragma once
// The hero's walk along its way. Beside the plain walk it keeps the server told:
// the walk request 101201 at its start and again each time the hero nears the
// last way point it reported (at most 100 way points a time), and a cancel does
// not stop dead but reports 101205 for the next tile and walks there first.

#include <vector>

#include "Activity/MoveActivity.h"
#include "SDK/Map/PathWay.h"

namespace Dax {

class CRole;

class CRoleMoveActivity : public CMoveActivity {
public:
    // Way points a single report covers.
    static const int kReportSpan = 100;
    // Closer than this (pixels) to the reported point, the next stretch is reported.
    static const int kNearPixels = 50;

    // Always on the hero (CRole::GetInstance()).
    CRoleMoveActivity();

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_RoleMove; }

    // The report point becomes the 100th way point (or the last one); false with an empty way.
    bool UpdateApproPos();
    // 101201 from the hero's tile along the way up to the report point.
    void SendPathMessage();
    bool _IsNearApproPos();
    // Clears the way, reports and stores the stop tile one step ahead.
    void _ReviseCancel();

    PathSeek::Position GetApproPos() const { return m_approPos; }

    // The request bytes after the id: the start point and the run-length steps
    // from `from` along the way up to `last`; pure, for the report and its tests.
    static void BuildSteps(PathSeek::Position from, const CPathWay& way, PathSeek::Position last,
                           std::vector<unsigned char>& steps);

private:
    PathSeek::Position m_approPos;
};

}  // namespace Dax
