#pragma once
// The active-skill tip with its shortcut buttons. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CActiveSkillTipsUI : public CObjectBase {
public:
    CActiveSkillTipsUI();
    ~CActiveSkillTipsUI() override;

    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CActiveSkillTipsUI(const CActiveSkillTipsUI&) = delete;
    CActiveSkillTipsUI& operator=(const CActiveSkillTipsUI&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
