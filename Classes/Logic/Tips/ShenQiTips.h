#pragma once
// The artifact tip of the main-story chapter. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CShenQiTips : public CObjectBase {
public:
    CShenQiTips();
    ~CShenQiTips() override;

    bool ShowTips();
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
