#pragma once
// The limited-buy dialog of the recurring activities and the discount sale: one item, a
// quantity of 1 that cannot change, and a buy button that claims the activity (138201).
// Everything it shows comes with 10104 {activity id, type, item template}; it closes on 10105,
// which its own buttons post.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;

class CCycleActivityBuy : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/loop_pay1.ui"
    static const char* const kCellLayout;  // "ui/zone_pass_grid.ui"

    CCycleActivityBuy();
    ~CCycleActivityBuy() override;

    // A payload whose item is no item template, or a layout that cannot be read, builds
    // nothing and asks for the dialog's own destruction, so the next 10104 opens again.
    void Init(CDataParse& parser);
    void Destroy();

    void OnOK(CWidget* widget);
    void OnExit(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetActivityID() const { return m_nActivityID; }
    int GetItemID() const { return m_nItemID; }

private:
    CCycleActivityBuy(const CCycleActivityBuy&) = delete;
    CCycleActivityBuy& operator=(const CCycleActivityBuy&) = delete;

    CWindowHolder m_window;
    int m_nActivityID = -1;
    int m_nActivityType = -1;
    int m_nItemID = -1;
};

} // namespace Dax
