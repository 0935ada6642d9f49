#pragma once
// The tip listing the members of a team on the map (name, level and line), near the last
// touch. At most four rows; an open tip keeps its rows until it is closed.

#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/Team/AppointTeamMember.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CTeamMemberTips : public CObjectBase {
public:
    enum { kRows = 4 };

    CTeamMemberTips();
    ~CTeamMemberTips() override;

    // True when every member up to the fourth was filled; an empty list leaves the window
    // open with its headings and answers false. While open: true, nothing changes.
    bool ShowTips(const std::vector<SAppointTeamMember>& members, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // The name of a server line (1 to 9); empty for another line or without the text table.
    static std::string _GetStringByLine(unsigned char line);

private:
    CTeamMemberTips(const CTeamMemberTips&) = delete;
    CTeamMemberTips& operator=(const CTeamMemberTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
