#pragma once
// The plain text tip: one text with an OK and a close button, both of which close every
// open tip.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CStringTips : public CObjectBase {
public:
    CStringTips();
    ~CStringTips() override;

    // Opens the tip at its layout's place; while open only the text changes. False when
    // the layout or one of its three widgets is missing (nothing is kept).
    bool ShowTips(const std::string& text);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void OnButtonReleased(CWidget* widget);

private:
    CStringTips(const CStringTips&) = delete;
    CStringTips& operator=(const CStringTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
