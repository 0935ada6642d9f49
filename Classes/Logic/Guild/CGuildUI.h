#pragma once
// The guild window object: the frame with its four tabs, the client's copy of the
// server's guild list and of the hero's member list, and the routing of the guild
// messages the manager does not handle itself. The object lives as long as the guild
// manager; the window is built on opening and torn down on closing.

#include <map>
#include <memory>
#include <string>

#include "Logic/Guild/GuildRecords.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CCheckbox;
class CGuildCreate;
class CGuildGrow;
class CGuildMemberList;
class CGuildNews;
class CGuildServerList;
class CTab;
class CWidget;

// The tabs a refresh request (client message 10020) addresses.
enum Guild_Class_Type : int {
    Guild_Class_ServerList = 0,   // the server's guild list
    Guild_Class_Members = 1,      // the members page
    Guild_Class_News = 2,         // news: view 1 the event page, else the contribution page
    Guild_Class_Grow = 3,         // development
};

// Posts client message 10020 {kind, view, spare} (32-bit each); the addressed tab redraws
// when the main loop takes it, never inside the caller.
void GotoSort(Guild_Class_Type kind, int view, int spare);

class CGuildUI : public CObjectBase {
public:
    static const char* const kLayout;       // "ui/faction_main.ui"
    static const char* const kTextureSet;   // "ui/faction.plist"
    static const char* const kTexture;      // "ui/faction.pvr"

    typedef std::map<unsigned long long, UIGuildInfo> GuildList;
    typedef std::map<unsigned long long, GuildMemberInfo> MemberList;

    CGuildUI();
    ~CGuildUI() override;

    // ---- the window ----
    bool isOpen() const;
    // Asks for the member list when the hero has a guild, then opens.
    void OpenABang(const void* payload, unsigned int length);
    void HaveABang();
    void NoHaveABang();
    // Opens the window, or refreshes it when it is open.
    void OpenUI();
    void destory();
    void onDealTab(CWidget* checkBox);
    void ShowFirstFrom(CWidget* pageForm);
    void UpdataName(bool inGuild);
    CWidget* GetTabForm(const std::string& checkBoxName) const;
    void ClearListUI();
    void Update(float dt);
    void OnClickGuildAutoAccept(CWidget* checkBox);
    void OnClickAutoAcceptTo(CWidget* checkBox);
    void OnClickOutLine(CWidget* checkBox);
    void OnClickClose(CWidget* button);
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    const std::string& GetCurrentTabName() const { return m_strCurTab; }

    // ---- messages and lists ----
    void MessProc(unsigned int id, const void* payload, unsigned int length);
    // Posts the refresh of every tab.
    void FlushAll();
    // 121103, 121106 and 121391.
    void DealGuildListMess(const void* payload, unsigned int length);
    void SetData(const void* payload, unsigned int length);
    void DealSingerUserData(const void* payload, unsigned int length);

    const UIGuildInfo* GetGuildInfo(unsigned long long guildId) const;
    const GuildMemberInfo* GetMemberInfo(unsigned long long memberId) const;
    bool isMyBangMember(unsigned long long memberId) const;
    int getWaiJiaoNum() const;
    void ClearGuildListData();
    void ClearMemberListData();
    void DeleteBangID(unsigned long long guildId);
    const GuildList& GetGuildList() const { return m_mapGuilds; }
    const MemberList& GetMemberList() const { return m_mapMembers; }
    // The tab objects, kept from construction to destruction.
    CGuildGrow* GetGrow() const { return m_pGrow.get(); }
    CGuildCreate* GetCreate() const { return m_pCreate.get(); }
    CGuildMemberList* GetMembers() const { return m_pMembers.get(); }
    CGuildNews* GetNews() const { return m_pNews.get(); }
    CGuildServerList* GetServerList() const { return m_pServerList.get(); }

private:
    CGuildUI(const CGuildUI&) = delete;
    CGuildUI& operator=(const CGuildUI&) = delete;

    void _MemberListRead();
    // The first page without a guild: the creation form on "currency_1"'s page.
    void _ShowCreateForm();

    CWindowHolder m_window;
    std::unique_ptr<CGuildMemberList> m_pMembers;
    std::unique_ptr<CGuildNews> m_pNews;
    std::unique_ptr<CGuildServerList> m_pServerList;
    std::unique_ptr<CGuildCreate> m_pCreate;
    std::unique_ptr<CGuildGrow> m_pGrow;
    GuildList m_mapGuilds;
    std::map<std::string, CWidget*> m_mapTabForms;
    MemberList m_mapMembers;
    CTab* m_pTab = nullptr;
    std::string m_strCurTab;
    bool captionsForGuild = false;
};

}  // namespace Dax
