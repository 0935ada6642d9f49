#pragma once
// The cloak stone list "ui/crystalball_list.ui": every mergeable cloak stone of the bag,
// four to a row in a scrolling column, each with the bag's count; a tap posts 105 with the
// stone and then 103, the close button 103. The merge panel owns it.

#include <list>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItemIconBox;
class CScrollWidget;
class CWidget;

class CCloakStoneListUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/crystalball_list.ui"
    enum { kPerRow = 4 };

    // The new list, or null (a list that fails to build is deleted).
    static CCloakStoneListUI* CreateUI();
    ~CCloakStoneListUI() override;

    bool Init();
    void CreateItemIconBox(const std::list<int>& stoneIds);
    void UpdateIconPos();
    void OnIconClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetContainer() const { return m_pContainer.get(); }
    CScrollWidget* GetScroll() const { return m_pScroll; }
    const std::list<CItemIconBox*>& GetBoxes() const { return m_listIconBox; }

private:
    CCloakStoneListUI();
    CCloakStoneListUI(const CCloakStoneListUI&) = delete;
    CCloakStoneListUI& operator=(const CCloakStoneListUI&) = delete;

    CWindowHolder m_window;  // m_pListForm
    engine::RefPtr<CWidgetForm> m_pContainer;
    CScrollWidget* m_pScroll = nullptr;
    std::list<CItemIconBox*> m_listIconBox;
};

} // namespace Dax
