#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;
class CWidgetForm;

// The hidden-weapon skill tip, at the point its caller gives. The widget registry
// holds the only reference to its window.
class CHideWeaponSkillTips : public CObjectBase {
public:
    CHideWeaponSkillTips();
    ~CHideWeaponSkillTips() override;

    // The window is registered before it is filled: a later failure answers false and
    // leaves it open, partly filled, until the next close.
    bool ShowTips(int skillId, int slot, engine::Vec2 point);
    void CloseTips();
    void OnCloseBtnClick(CWidget* button);
    bool IsContainsPoint(engine::Vec2 point);
    // Open while the registry still holds the window; a registry that let it go (a
    // clear-out, an excluding window) leaves the tip closed.
    bool IsOpen() const;
    CWidgetForm* GetWindow() const;

private:
    CHideWeaponSkillTips(const CHideWeaponSkillTips&) = delete;
    CHideWeaponSkillTips& operator=(const CHideWeaponSkillTips&) = delete;
    bool _Fill(int skillId, int slot);
    bool _Missing(const char* name);

    CWidgetForm* m_pForm = nullptr;
};

}  // namespace Dax
