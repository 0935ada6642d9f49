#pragma once
// The jade-seal tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CYuXiTips : public CObjectBase {
public:
    CYuXiTips();
    ~CYuXiTips() override;

    bool ShowTips(const std::string& holder);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CYuXiTips(const CYuXiTips&) = delete;
    CYuXiTips& operator=(const CYuXiTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
