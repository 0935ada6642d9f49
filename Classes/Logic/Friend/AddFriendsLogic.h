#pragma once
// The player search and add panel: a world search by name (panel type 1 of the world
// search), the found players as a list, and buttons that put the selected one on the
// friend list, the enemy list or the blacklist, or view him. Opening it asks for a
// default search, so it fills without typing. The hub deletes it on 10051.

#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/GameUI/CUILogicBase.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CWindowHolder.h"

class Event;

namespace engine {
class ColorLayer;
}

namespace Dax {

class CButton;
class CEditbox;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

class CAddFriendsLogic : public CUILogicBase
{
public:
    static const char* const kLayout;     // "ui/haoyou_chazhao.ui"
    static const char* const kRowLayout;  // "ui/haoyou_chazhao_btn.ui"
    static constexpr E_PANEL_TYPE kPanelType = 1;

    CAddFriendsLogic();
    ~CAddFriendsLogic() override;

    void OpenUI() override;
    void InitUI();

    void CallBackSearchOk(Event& event);
    void SetData();
    void AddFriendItem(int index, CWidgetForm* container, const SearchPlayerInfo& player);
    void CallBackFriendsAreaScroll(int leaving, int entering);
    void OnItemClick(CWidget* row);

    void OnCloseBtnClick(CWidget* widget);
    void OnSerchBtnClick(CWidget* widget);
    void OnAddFriendsBtnClick(CWidget* widget);
    void OnAddEnemyBtnClick(CWidget* widget);
    void OnAddBlackListBtnClick(CWidget* widget);
    void OnLookForBtnClick(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CScrollWidget* GetListArea() const { return m_pListArea; }
    engine::ColorLayer* GetSelColorLayer() const { return m_pSelColorLayer; }
    unsigned long long GetSelPlayerId() const { return m_llSelPlayerId; }
    const std::vector<SearchPlayerInfo>& GetSearchList() const { return m_vecSearchList; }

private:
    CAddFriendsLogic(const CAddFriendsLogic&) = delete;
    CAddFriendsLogic& operator=(const CAddFriendsLogic&) = delete;

    void _Search(const std::string& name);
    void _Add(CWidget* widget, int type);

    CWindowHolder m_window;
    CScrollWidget* m_pListArea = nullptr;
    CEditbox* m_pEdit = nullptr;
    CButton* m_pButtons[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    CStaticText* m_pCaptions[8] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::RefPtr<engine::ColorLayer> m_pSelColorLayer;
    std::vector<SearchPlayerInfo> m_vecSearchList;
    unsigned long long m_llSelPlayerId = 0;
    CListenerSet m_listeners;
};

} // namespace Dax
