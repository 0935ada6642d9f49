#pragma once
// The login-gift window (322 opens it, 323 closes it): the gift's items from the
// activity's reward text, and the claim button, which sends 138201 when the bag has a
// free cell for every item and then closes both the window and the HUD button.

#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class Event;

namespace engine {
class Node;
}

namespace Dax {

class CButton;
class CIcon;
class CItem;
class CItemIconBox;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CLoginGiftUI : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/dailygift.ui"
    static const char* const kSheet;   // "ui/dailygift.plist"

    CLoginGiftUI();
    ~CLoginGiftUI() override;

    bool CreateUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void OnGetGiftBtnClick(CWidget* widget);
    void OnCloseBtn(CWidget* widget);
    void OnItemIconClicked(CWidget* widget);
    void SetGetBtnStatue(Event& event);

    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetClaimButton() const { return m_pGetBtn; }
    const std::vector<CItemIconBox*>& GetIcons() const { return m_icons; }
    // The place of each icon (entry number), in the order of GetIcons.
    const std::vector<int>& GetPlaces() const { return m_places; }

private:
    CLoginGiftUI(const CLoginGiftUI&) = delete;
    CLoginGiftUI& operator=(const CLoginGiftUI&) = delete;

    bool InitUIData();
    CItem* CreateItem(const std::string& entry);
    void _Destroy();

    CWidgetForm* m_pForm;
    CIcon* m_pIcon1;
    CStaticImage* m_pFrame;
    CButton* m_pGetBtn;
    CStaticText* m_pContent;
    CStaticText* m_pHint;
    CButton* m_pCloseBtn;
    std::vector<CItemIconBox*> m_icons;
    std::vector<int> m_places;
    std::vector<engine::Node*> m_rings;
    bool m_bSheet;
    CListenerSet m_listeners;
};

}  // namespace Dax
