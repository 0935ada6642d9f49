#pragma once
// The wedding ring's tip: name, picture, slot, level and description, and in a scrolled
// list the basic attributes, the couple's teleport skill with its cool-down, the shared
// potions and, for a ring that records a marriage, the partners and the date. It opens
// at the manager's last touch point, kept inside the screen's right edge.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;
class CScrollWidget;
class CWidget;

// The marriage record of a ring's parameter text (server text). Only a JSON object of
// more than two members is a record; its members count only when they are strings.
struct SRingMarriage {
    bool record = false;
    std::string time, playerA, playerB;
};
SRingMarriage ParseRingMarriage(const std::string& parameters);

class CRingTips : public CObjectBase {
public:
    CRingTips();
    ~CRingTips() override;

    // True also when nothing is done (open, or a null item); false only when the frame
    // layout cannot be read.
    bool ShowTips(CItem* item, const engine::Vec2& point, int from);
    void InitScroll(CItem* item, CScrollWidget* scroll, int from);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The scrolled content; null while closed or when its layout is missing.
    CWidgetForm* GetContent() const { return m_content.get(); }

private:
    CRingTips(const CRingTips&) = delete;
    CRingTips& operator=(const CRingTips&) = delete;

    CWindowHolder m_window;
    engine::RefPtr<CWidgetForm> m_content;
};

}  // namespace Dax
