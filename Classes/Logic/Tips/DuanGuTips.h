#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

// The bone-forging tip: how far the hero's mount has come in its bone-forging stage
// (a bar and a percentage), which of the two stages it is in, and three fixed lines.
// The window stays where its layout puts it.
class CDuanGuTips : public CObjectBase {
public:
    CDuanGuTips();
    ~CDuanGuTips() override;

    // True while open. A missing widget is reported and ends the show with false; the
    // window stays open as far as it was filled, until the tips close.
    bool ShowTips();
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void OnBtnCloseClicked(CWidget* button);

private:
    CDuanGuTips(const CDuanGuTips&) = delete;
    CDuanGuTips& operator=(const CDuanGuTips&) = delete;

    template <class W>
    W* _Widget(const char* name);

    CWindowHolder m_window;
};

}  // namespace Dax
