#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidgetForm;

// The amulet skill tip, at the point its caller gives. The widget registry holds the
// only reference to its window. It has no close button and the tips manager never
// asks its hit test, so any touch-down closes it.
class CAmuletSkillTips : public CObjectBase {
public:
    CAmuletSkillTips();
    ~CAmuletSkillTips() override;

    // The window is registered before it is filled: a later failure answers false and
    // leaves it open, partly filled, until the next close.
    bool ShowTips(int skillId, int slot, engine::Vec2 point);
    void CloseTips();
    bool IsContainsPoint(engine::Vec2 point);
    // Open while the registry still holds the window; a registry that let it go (a
    // clear-out, an excluding window) leaves the tip closed.
    bool IsOpen() const;
    CWidgetForm* GetWindow() const;

private:
    CAmuletSkillTips(const CAmuletSkillTips&) = delete;
    CAmuletSkillTips& operator=(const CAmuletSkillTips&) = delete;
    bool _Fill(int skillId, int slot);
    bool _Missing(const char* name);

    CWidgetForm* m_pForm = nullptr;
};

}  // namespace Dax
