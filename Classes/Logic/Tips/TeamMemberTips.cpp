#include "Logic/Tips/TeamMemberTips.h"

namespace Dax {

CTeamMemberTips::CTeamMemberTips() = default;
CTeamMemberTips::~CTeamMemberTips() { CloseTips(); }

bool CTeamMemberTips::ShowTips(const std::vector<SAppointTeamMember>& members, const engine::Vec2& point) {
    (void)members;
    (void)point;
    return false;
}

void CTeamMemberTips::CloseTips() { m_window.Close(); }

bool CTeamMemberTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
