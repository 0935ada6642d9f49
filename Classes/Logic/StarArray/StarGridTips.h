#pragma once
// The star grid tip "ui/star_gridtips.ui": the six grids of the hero's star array in a
// scrolling column, each row whether the grid is open, its stone with the attributes and
// a level-up button that combines the stone (173204) or sets the next one from the bag
// (173203). The legend-weapon window makes it on 78 and hands it every 78, which scrolls
// to the grid; 79 deletes it.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CStarGridTips : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/star_gridtips.ui"
    static const char* const kRowLayout;  // "ui/star_gridtips_flip.ui"
    enum { kRows = 6 };
    static constexpr float kRowHeight = 120.f;
    static constexpr float kContentWidth = 560.f;

    CStarGridTips();
    ~CStarGridTips() override;

    bool Init();
    void Destroy();
    // 78 scrolls to its grid; any other id does nothing. False when the scroll area is missing.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The row of a grid, or null when it cannot be filled.
    CWidgetForm* InitStoneItem(int grid);

    void OnCloseBtnClicked(CWidget* widget);
    void OnLevelUpBtnClicked(CWidget* widget);
    void OnStoneClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    // The row of a grid in the column, or null.
    CWidgetForm* GetRow(int grid) const;

private:
    CStarGridTips(const CStarGridTips&) = delete;
    CStarGridTips& operator=(const CStarGridTips&) = delete;

    CWindowHolder m_window;  // m_pForm
    CWidgetForm* m_pContent = nullptr;
    CWidgetForm* m_pRows[kRows] = {};
};

} // namespace Dax
