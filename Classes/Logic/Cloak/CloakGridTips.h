#pragma once
// The cloak's stone grid tip, opened by a tap on a grid of the cloak page: all six grids
// in one scrolling column, each locked, empty or with its stone, the stone's bonuses and
// a button that sets the next stone from the bag or asks the server to combine. It shows
// the state at opening; it only posts 110 (the page deletes it).

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CCloakGridTips : public CObjectBase
{
public:
    CCloakGridTips();
    ~CCloakGridTips() override;

    bool CreateUI();
    CWidgetForm* InitStoneFormItem(int grid);

    void OnCloseBtnClicked(CWidget* widget);
    void OnStoneIconClicked(CWidget* widget);
    void OnMergeStoneBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pTipsForm.get(); }
    // The row of a grid (1 to 6) in the scrolling column, or null.
    CWidgetForm* GetRow(int grid) const;

private:
    CCloakGridTips(const CCloakGridTips&) = delete;
    CCloakGridTips& operator=(const CCloakGridTips&) = delete;

    engine::RefPtr<CWidgetForm> m_pTipsForm;
    CWidgetForm* m_pRows[7];
};

} // namespace Dax
