#pragma once
// The pet skill tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CPetSkillTips : public CObjectBase {
public:
    CPetSkillTips();
    ~CPetSkillTips() override;

    bool ShowTips(int skillId, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CPetSkillTips(const CPetSkillTips&) = delete;
    CPetSkillTips& operator=(const CPetSkillTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
