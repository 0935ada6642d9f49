#pragma once
// The wedding ring tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;

class CRingTips : public CObjectBase {
public:
    CRingTips();
    ~CRingTips() override;

    bool ShowTips(CItem* item, const engine::Vec2& point, int from);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CRingTips(const CRingTips&) = delete;
    CRingTips& operator=(const CRingTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
