#pragma once

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The reputation tip; its show is a toggle.
class CRenownTips : public CObjectBase {
public:
    CRenownTips();
    ~CRenownTips() override;

    bool Init();
    void Destroy();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CRenownTips(const CRenownTips&) = delete;
    CRenownTips& operator=(const CRenownTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
