#pragma once
// The plain text tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStringTips : public CObjectBase {
public:
    CStringTips();
    ~CStringTips() override;

    bool ShowTips(const std::string& text);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CStringTips(const CStringTips&) = delete;
    CStringTips& operator=(const CStringTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
