#pragma once
// The pet skill tip: one skill by id, without a level, in the passive-skill layout. It
// stands where its layout places it; an open tip refuses another skill.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CPetSkillTips : public CObjectBase {
public:
    CPetSkillTips();
    ~CPetSkillTips() override;

    // The point is not used. Every refusal (open, layout or widget missing, unknown
    // skill) appends the report line and leaves an open tip as it was.
    bool ShowTips(int skillId, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    unsigned int GetSkillId() const { return m_nSkillId; }
    void _OnCloseBtnClick(CWidget* button);

private:
    CPetSkillTips(const CPetSkillTips&) = delete;
    CPetSkillTips& operator=(const CPetSkillTips&) = delete;
    bool _Refuse(bool keepWindow);

    CWindowHolder m_window;
    unsigned int m_nSkillId = 0;
};

}  // namespace Dax
