#pragma once
// The skill level-up tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

struct SkillData;

class CSkillLevelUpUI : public CObjectBase {
public:
    CSkillLevelUpUI();
    ~CSkillLevelUpUI() override;

    bool ShowTips(const SkillData& level);
    void OnUpdate(float dt);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CSkillLevelUpUI(const CSkillLevelUpUI&) = delete;
    CSkillLevelUpUI& operator=(const CSkillLevelUpUI&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
