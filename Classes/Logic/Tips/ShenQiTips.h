#pragma once
// The artifact tip: the hero's main-story chapter and the bonuses summed over the
// chapters before it. It stands where its layout places it.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CShenQiTips : public CObjectBase {
public:
    CShenQiTips();
    ~CShenQiTips() override;

    // True when shown or already open; false, with nothing shown, when the layout, the
    // chapter table or a needed text is missing.
    bool ShowTips();
    // Raises the operator event 1025 with kind 2 when a tip was open.
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CShenQiTips(const CShenQiTips&) = delete;
    CShenQiTips& operator=(const CShenQiTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
