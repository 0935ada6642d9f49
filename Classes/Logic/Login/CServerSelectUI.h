#ifndef VALTO_LOGIC_LOGIN_CSERVERSELECTUI_H
#define VALTO_LOGIC_LOGIN_CSERVERSELECTUI_H

#include <functional>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

// The server selection area "form_fuwuqi" of the account window: the recommended
// row, the recent row, the paged full list, the tips line and the enter-game and
// back buttons. A label's tag carries its row and the server id (id + 0x10000,
// 0x20000, 0x30000), so a server id must stay below 0x10000. The login module owns
// it, gives it the server list and the recent ids and fills its hooks. Main thread.
class CServerSelectUI : public CObjectBase
{
public:
    static const char* const kLabelLayout;     // "ui/accountinput_form02.ui"
    static const char* const kContainerLayout; // "ui/hintmap_huadong.ui"
    enum { kRecommendTag = 0x10000, kRecentTag = 0x20000, kAllTag = 0x30000, kMaxServerId = 0xFFFF };
    enum { kPerPage = 9, kFirstPages = 2 };

    // One server as the window shows it.
    struct SServer {
        int id = 0;
        std::string name;
        int status = -1;      // -1: no status from the login server
        int roleGender = 0;   // 0 none, 1 male, 2 female
    };

    struct Hooks {
        // The chosen server may be entered: store it and raise the connect event.
        std::function<void(const SServer& server)> enterServer;
        // Entry refused or the player went back: the login starts over.
        std::function<void()> resetLogin;
        // The back button after the list was dropped: a new platform login at once.
        std::function<void()> backToLogin;
        std::function<void(int, int, const std::string&)> statistics;     // queued
        std::function<void(int, int, const std::string&)> sendStatistics; // sent at once
        std::function<void(const std::string&)> report;                   // report lines
    };

    CServerSelectUI();
    ~CServerSelectUI() override;

    void SetHooks(const Hooks& hooks) { m_hooks = hooks; }
    // Where the selection is kept (the login module's own fields); the window's own
    // fields when never bound.
    void BindSelection(int* selServerId, int* selLabelTag);
    // Binds the area's widgets in the account window; false without the area or the
    // back button.
    bool Attach(CWidgetForm* accountForm);
    void Detach();

    // Servers ascending by id (ids of 0x10000 or more are dropped, logged), the
    // recent ids newest first, and whether status-1 servers may be entered.
    void SetServers(const std::vector<SServer>& servers);
    void SetRecentServers(const std::vector<int>& ids) { m_recentServers = ids; }
    void SetMayEnterMaintained(bool may) { m_mayEnterMaintained = may; }
    void ClearServers();
    bool HasServers() const { return !m_servers.empty(); }

    // Opens and fills the area; false when there is nothing to show.
    bool UpdateServerListNew();
    void ShowServerListNew();
    void CreateSelEffect(engine::Sprite*& mark, CWidgetForm* form);
    CWidgetForm* GenServLabel(const SServer* server);
    CWidgetForm* AddServLabel(const SServer* server, int& index, CWidgetForm* container);
    void OnScrollOverOneCallback(int dropPage, int fillPage);
    void SetDefaultServer();
    void CallBackSelServer(CWidget* label);
    void OnBtnLoginBeClicked(CWidget* widget);
    void GoToGameServer();
    void onClickBack(CWidget* widget);
    void CloseServerListUI();

    const SServer* GetServer(int id) const;
    int GetSelServerId() const { return *m_pSelServerId; }
    int GetSelLabelTag() const { return *m_pSelLabelTag; }
    engine::Sprite* GetSelMark(int row) const { return row >= 0 && row < 3 ? m_pSelMarks[row] : nullptr; }
    void ClearSelection();
    CWidgetForm* GetArea() const { return m_pServerArea; }
    CWidgetForm* GetRecommendForm() const { return m_pRecommendForm; }
    CWidgetForm* GetRecentForm() const { return m_pRecentForm; }
    CWidgetForm* GetAllServerForm() const { return m_pAllServerForm; }
    CButton* GetEnterButton() const { return m_pEnterButton; }
    CStaticText* GetTipsText() const { return m_pTipsText; }

private:
    CServerSelectUI(const CServerSelectUI&) = delete;
    CServerSelectUI& operator=(const CServerSelectUI&) = delete;

    void _Report(const std::string& line);
    void _Stat(int mainType, int subType);
    void _ShowSelection(const SServer* server);
    void _Status(int textId);
    void _Refuse(bool report);
    CWidgetForm* _FindLabel(CWidgetForm* row, int tag) const;
    template <class T>
    T* _Find(const char* name) const;

    std::vector<SServer> m_servers;  // ascending by id
    std::vector<int> m_recentServers;
    int m_selServerId;
    int m_selLabelTag;
    int* m_pSelServerId;
    int* m_pSelLabelTag;
    engine::Sprite* m_pSelMarks[3];
    CWidgetForm* m_pAccountForm;
    CWidgetForm* m_pServerArea;
    CButton* m_pBackButton;
    CButton* m_pEnterButton;
    CStaticText* m_pTipsText;
    CStaticText* m_pStatusText;
    CButton* m_pLoginButton;
    CScrollWidget* m_pScroll;
    CWidgetForm* m_pRecommendForm;
    CWidgetForm* m_pRecentForm;
    CWidgetForm* m_pAllServerForm;
    bool m_mayEnterMaintained;
    Hooks m_hooks;
};

} // namespace Dax

#endif
