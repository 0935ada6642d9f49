#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The amulet skill tip, at the point its caller gives.
class CAmuletSkillTips : public CObjectBase {
public:
    CAmuletSkillTips();
    ~CAmuletSkillTips() override;

    bool ShowTips(int skillId, int slot, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CAmuletSkillTips(const CAmuletSkillTips&) = delete;
    CAmuletSkillTips& operator=(const CAmuletSkillTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
