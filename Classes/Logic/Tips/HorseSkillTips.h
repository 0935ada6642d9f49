#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The mount skill tip.
class CHorseSkillTips : public CObjectBase {
public:
    CHorseSkillTips();
    ~CHorseSkillTips() override;

    bool ShowTips(int skillId);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHorseSkillTips(const CHorseSkillTips&) = delete;
    CHorseSkillTips& operator=(const CHorseSkillTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
