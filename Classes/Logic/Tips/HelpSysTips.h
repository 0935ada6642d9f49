#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;
class CWidget;

// The help text tip: a title and the help text in a vertically scrolling area.
class CHelpSysTips : public CObjectBase {
public:
    CHelpSysTips();
    ~CHelpSysTips() override;

    // point: the last touch point in layout units; the tip stands at its x, moved left
    // when it would pass the screen's right edge. True and unchanged while open.
    bool ShowTips(int textId, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // Writes the title of a help text into the widget; ids without a title leave it.
    void SetHelpTitle(int textId, CStaticText* title);
    // The title text id of a help text id, 0 when it has none.
    static int TitleOf(int textId);

private:
    CHelpSysTips(const CHelpSysTips&) = delete;
    CHelpSysTips& operator=(const CHelpSysTips&) = delete;

    void OnCloseBtnClicked(CWidget* widget);

    CWindowHolder m_window;
};

}  // namespace Dax
