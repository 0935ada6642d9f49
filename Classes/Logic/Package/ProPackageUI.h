#pragma once
// The provisional package window: the items the server keeps waiting for the hero
// outside the bag (the task state's waiting list), as a paged strip of item icon boxes,
// six to a page, and one button that collects them all into the bag. The UI hub makes
// it on 259 (every further 259 refills the strip) and deletes it on 261.

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CScrollWidget;
class CWidget;
class CWidgetForm;

class CProPackageUI : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/bag_numenbag.ui"
    static const char* const kContainer;  // "ui/itemsbar.ui"
    // A cell is 74 design pixels wide and high; a page holds six.
    enum { kCellSize = 74, kCellsPerPage = 6 };

    CProPackageUI();
    ~CProPackageUI() override;

    // Builds the window once, then fills the strip from the current waiting list.
    void OnOpenUI();
    // Removes the window and lets go of the layers.
    void OnCloseUI();

    void _OnReceiveRewardBtnClick(CWidget* widget);
    void _OnItemClick(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    CScrollWidget* GetStrip() const { return m_pStrip; }

private:
    CProPackageUI(const CProPackageUI&) = delete;
    CProPackageUI& operator=(const CProPackageUI&) = delete;

    bool _InitMainUI();
    void _SetItems();
    void _ReleaseLayers();

    CWidgetForm* m_pForm = nullptr;
    CScrollWidget* m_pStrip = nullptr;
    engine::RefPtr<engine::SpriteBatch> m_pBottom;  // grids and masks
    engine::RefPtr<engine::SpriteBatch> m_pMiddle;  // item pictures
    engine::RefPtr<engine::SpriteBatch> m_pTop;     // marks and digits
    CWindowHolder m_window;                         // keeps m_pForm
};

} // namespace Dax
