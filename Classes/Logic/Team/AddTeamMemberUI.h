#pragma once
// The invite panel: the players on the hero's map who are in no team, one of whom the
// player picks to invite into the hero's team or to look at; the level head sorts them.
// At most seven rows exist; the list's scroll brings the others in one at a time.

#include <map>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CAddTeamMemberUI : public CObjectBase
{
public:
    static const char* const kLayout;           // "ui/party_add.ui"
    static const char* const kContainerLayout;  // "ui/party_add_container.ui"
    static const char* const kRowLayout;        // "ui/party_add_list.ui"
    static const int kMostRows = 7;

    CAddTeamMemberUI();
    ~CAddTeamMemberUI() override;

    // True when the window was built and its rows filled.
    bool OpenUI();
    void CloseUI();
    // 317 lists the players again; the other ids the hub hands on are ignored.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void _OnCloseBtnClick(CWidget* widget);
    void _OnViewInfoBtnClick(CWidget* widget);
    void _OnInviteBtnClick(CWidget* widget);
    void _OnLevelBtnClick(CWidget* widget);
    void _OnItemClick(CWidget* widget);
    void CallBackNameScroll(int dropIndex, int buildIndex);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetContainer() const { return m_pContainer.get(); }
    CStaticImage* GetMarker() const { return m_pSelImage; }
    const std::map<int, CWidgetForm*>& GetRows() const { return m_rows; }
    const std::vector<int>& GetListed() const { return m_listed; }
    unsigned long long GetSelected() const { return m_llSelected; }

private:
    CAddTeamMemberUI(const CAddTeamMemberUI&) = delete;
    CAddTeamMemberUI& operator=(const CAddTeamMemberUI&) = delete;

    bool _InitUI();
    void _InitListed();
    bool _AddMemberData();
    void AddItem(int position);
    float _RowHeight() const;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pView = nullptr;
    CButton* m_pInvite = nullptr;
    CButton* m_pLevel = nullptr;
    CButton* m_pName = nullptr;
    CScrollWidget* m_pScroll = nullptr;
    CStaticText* m_pTitle = nullptr;
    engine::RefPtr<CWidgetForm> m_pContainer;
    CStaticImage* m_pSelImage = nullptr;
    std::map<int, CWidgetForm*> m_rows;
    // The player each row was drawn for: the map-player list is shared with the team
    // window, which may sort it under the open panel.
    std::map<int, unsigned long long> m_rowPlayers;
    unsigned long long m_llSelected = 0;
    std::vector<int> m_listed;
};

} // namespace Dax
