#pragma once
// The skill level-up tip: what raising one of the hero's skills by one level costs and
// how likely it is to succeed, with the button that asks the server for it. It stays
// open after a success and moves on to the following level, and plays a success or
// failure effect on every result.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CLevUpSkill;
class COneAnimationShow;

namespace Dax {

struct SkillData;
class CWidget;

class CSkillLevelUpUI : public CObjectBase {
public:
    CSkillLevelUpUI();
    ~CSkillLevelUpUI() override;

    // Builds the tip, or refills the open one, for the level record of the next level;
    // on failure the tip is closed.
    bool ShowTips(const SkillData& level);
    // Lets a finished effect go.
    void OnUpdate(float dt);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    int GetSkillId() const { return m_nSkillId; }
    // The result effect playing in the tip; null when none.
    COneAnimationShow* GetEffect() const { return m_effect.get(); }

    void OnLevelUpClicked(CWidget* button);
    void OnCancelClicked(CWidget* button);
    void OnLevUpSkill(CLevUpSkill& event);

private:
    CSkillLevelUpUI(const CSkillLevelUpUI&) = delete;
    CSkillLevelUpUI& operator=(const CSkillLevelUpUI&) = delete;

    bool _FillValues(const SkillData* level);
    void _FillCaptions();
    void _PlayResult(bool success);
    void _DestroyEffect();

    CWindowHolder m_window;
    engine::RefPtr<COneAnimationShow> m_effect;
    int m_nSkillId = 0;
    CListenerSet m_listeners;
};

}  // namespace Dax
