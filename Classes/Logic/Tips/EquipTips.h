#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CEquipment;

// The equipment tip and, as a second instance, the worn piece beside it for comparison.
class CEquipTips : public CObjectBase {
public:
    CEquipTips();
    ~CEquipTips() override;

    bool ShowTips(CEquipment* equipment, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CEquipTips(const CEquipTips&) = delete;
    CEquipTips& operator=(const CEquipTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
