#pragma once
// The tip listing the members of a team on the map. Closed until its feature fills it in.

#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/Team/AppointTeamMember.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CTeamMemberTips : public CObjectBase {
public:
    CTeamMemberTips();
    ~CTeamMemberTips() override;

    bool ShowTips(const std::vector<SAppointTeamMember>& members, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CTeamMemberTips(const CTeamMemberTips&) = delete;
    CTeamMemberTips& operator=(const CTeamMemberTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
