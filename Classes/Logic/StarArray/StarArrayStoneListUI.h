#pragma once
// The star stone picker "ui/crystalball_list.ui": every combinable star stone of the bag,
// four to a row in a scrolling column, each with the bag's count; a tap posts 84 with the
// stone and 82, the close button 82. The combine panel owns it.

#include <list>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItemIconBox;
class CScrollWidget;
class CWidget;

class CStarArrayStoneListUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/crystalball_list.ui"
    enum { kPerRow = 4 };

    static CStarArrayStoneListUI* CreateUI();
    ~CStarArrayStoneListUI() override;

    bool Init();
    void CreateItemIconBox(std::list<int>& stoneIds);
    void UpdateIconPos();
    void OnCloseBtnClicked(CWidget* widget);
    void OnIconClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetContainer() const { return m_pContainer.get(); }
    const std::list<CItemIconBox*>& GetBoxes() const { return m_listIconBox; }

private:
    CStarArrayStoneListUI();
    CStarArrayStoneListUI(const CStarArrayStoneListUI&) = delete;
    CStarArrayStoneListUI& operator=(const CStarArrayStoneListUI&) = delete;

    CWindowHolder m_window;  // m_pListForm
    engine::RefPtr<CWidgetForm> m_pContainer;
    CScrollWidget* m_pScroll = nullptr;
    std::list<CItemIconBox*> m_listIconBox;
};

} // namespace Dax
