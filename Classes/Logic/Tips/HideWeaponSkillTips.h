#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The hidden-weapon skill tip, at the point its caller gives.
class CHideWeaponSkillTips : public CObjectBase {
public:
    CHideWeaponSkillTips();
    ~CHideWeaponSkillTips() override;

    bool ShowTips(int skillId, int level, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHideWeaponSkillTips(const CHideWeaponSkillTips&) = delete;
    CHideWeaponSkillTips& operator=(const CHideWeaponSkillTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
