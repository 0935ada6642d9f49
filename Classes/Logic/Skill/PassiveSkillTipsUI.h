#pragma once
// The passive-skill tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CPassiveSkillTipsUI : public CObjectBase {
public:
    CPassiveSkillTipsUI();
    ~CPassiveSkillTipsUI() override;

    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CPassiveSkillTipsUI(const CPassiveSkillTipsUI&) = delete;
    CPassiveSkillTipsUI& operator=(const CPassiveSkillTipsUI&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
