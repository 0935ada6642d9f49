/*
 * Keeps a guild's member list on screen and turns clicks on it into requests to the server.
 * SetData lends the object a map of members; UpdateUI filters it and sorts pointers to its
 * entries, and ShowScrollDataUI draws one page of them into reused rows. The handlers change the
 * sort, page or filter and then ask for a redraw, which comes back through flushUI. Selecting a
 * row sets the member id that the office dialog and the expulsion act on, while the recruiting
 * window keeps its own pick. The map must outlive its use here.
 */
#pragma once
// The guild window's members tab: the member list in three kinds with sortable columns
// and twenty rows a page, the office dialog and its confirmation, the expulsion, the
// recruiting window with its nearby and searched players, and the banner panel. The
// guild window makes one object and keeps it; every window here is built on opening and
// dropped on CloseUI, while the sort, the filter, the page and the search results live on.

#include <map>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/Guild/GuildRecords.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Event.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class NinePatch;
}

namespace Dax {

class CCheckbox;
class CWidget;
class CWidgetForm;

// One player the recruiting window lists.
struct OtherPlayerInfo {
    unsigned long long playerId = 0;
    std::string name;
    unsigned int level = 0;
};

class CGuildMemberList : public CObjectBase {
public:
    // Keyed by member id. Walking it in ascending order is what settles ties in the sorted list.
    typedef std::map<unsigned long long, GuildMemberInfo> MemberMap;

    static const char* const kLayout;          // "ui/faction_chengyuan.ui"
    static const char* const kContainerLayout; // "ui/hintmap_huadong.ui"
    static const char* const kOfficeRowLayout; // "ui/faction_chengyuan_btn_zhiwei.ui"
    static const char* const kGivenRowLayout;  // "ui/faction_chengyuan_btn_gongxian.ui"
    static const char* const kAbilityRowLayout; // "ui/faction_chengyuan_btn_nengli.ui"
    static const char* const kOfficeLayout;    // "ui/faction_chengyuan_xiugaizhiwei.ui"
    static const char* const kConfirmLayout;   // "ui/faction_chengyuan_xiugaizhiwei2.ui"
    static const char* const kRecruitLayout;   // "ui/faction_chazhao.ui"
    static const char* const kRecruitRowLayout; // "ui/faction_chazhao_btn.ui"
    static const char* const kBannerLayout;    // "ui/faction_qi_tips.ui"
    static const int kPageRows = 20;
    // Five rows a page in the recruiting window: 12 players make 3 pages.
    static const int kRecruitRows = 5;

    CGuildMemberList();
    ~CGuildMemberList() override;

    // ---- the page ----
    void OpenUI(CWidgetForm* parent);
    void SetNameText(const std::string& name, const std::string& banner, int level, bool);
    void CloseUI();
    // Takes no ownership; null means that no list is known yet.
    void SetData(const MemberMap* members);
    void UpdateUI();
    // 10020 {kind, view, spare}: only kind 1 redraws.
    void flushUI(const void* payload, unsigned int length);
    void SetIsOutLine(bool show);
    // Null when the id is not in the current map.
    const GuildMemberInfo* GetMemberInfo(unsigned long long id) const;
    void RequestMember();
    // Draws from m_sortedMembers without sorting again, so UpdateUI has to run first when the
    // data, sort type or filter has changed.
    void ShowScrollDataUI();
    void ClearScrollUI();
    void OnClickBox(CWidget* tab);
    // The three handlers differ in name only; the sort type is read from the button.
    void OnSortTypeA(CWidget* button) { _Sort(button); }
    void OnSortTypeB(CWidget* button) { _Sort(button); }
    void OnSortTypeC(CWidget* button) { _Sort(button); }
    void OnFrontPage(CWidget* button);
    void OnNextPage(CWidget* button);
    void onClickLineForm(CWidget* row);
    void OnClickButton(CWidget* button);

    // ---- offices and expulsion ----
    void OnClickMemberFun(CWidget* button);
    // The boxes act as a single choice, which is stored and not sent.
    void onClickZhiWei(CWidget* checkBox);
    void OnClickModify(CWidget* button);
    void onClickZhiWeiClose(CWidget* button);
    // Opens the confirmation for the choice made in the office dialog, or sends the appointment
    // straight away when no question is needed.
    void OpenZhiWeriUI();
    void OnQueDingOK(CWidget* button);
    void OnQueDingCancel(CWidget* button);
    // Closes the confirmation and asks for a redraw, while ClosePowerUI closes the office dialog
    // and asks for none.
    void CloseZhiWeriUI();
    void ClosePowerUI();
    // Acts on the selected member, not on the button's row.
    void OnTickUser(CWidget* button);

    // ---- recruiting ----
    void OpenZhaoPlayerUI();
    void UpdateZhouWeiPlayer();
    void UpdateZhouWeiPlayerUI() { UpdateZhouWeiPlayer(); }
    void ClearUserFormList();
    void CloseZhaoPlayerUI();
    // Listens while the page is open; OpenUI registers it and CloseUI removes it.
    void GetSearchPlayerList(Event& event);
    void OnClickFindUser(CWidget* button);
    void OnClickSeePlayerMessage(CWidget* button);
    void OnClickAddUserToBang(CWidget* button);
    void OnClickSeePlayerFront(CWidget* button);
    void OnClickSeePlayerNext(CWidget* button);
    void OnClickPaiXuPlayer(CWidget* button);
    void OnCloseFindUI(CWidget* button);
    void OnClickZhouWeiPlayer(CWidget* row);
    void OnClickFindEdit(const std::string& text);
    void OnClickFindPlayer(CWidget* editBox);

    // ---- banner panel ----
    void OnShowFlagContent(CWidget*);
    void CloseFlagTips();

    // ---- what the tests read ----
    CWidgetForm* GetPageForm() const { return m_page.GetWindow(); }
    CWidgetForm* GetParentForm() const { return m_pParentForm; }
    CWidgetForm* GetListContainer() const { return m_listContainer.get(); }
    const std::vector<engine::RefPtr<CWidgetForm> >& GetRowForms() const { return m_rows; }
    engine::NinePatch* GetRowHighlight() const { return m_rowHighlight.get(); }
    CWidgetForm* GetOfficeForm() const { return m_office.GetWindow(); }
    CWidgetForm* GetConfirmForm() const { return m_confirm.GetWindow(); }
    CWidgetForm* GetRecruitForm() const { return m_recruit.GetWindow(); }
    CWidgetForm* GetRecruitContainer() const { return m_recruitContainer.get(); }
    const std::vector<engine::RefPtr<CWidgetForm> >& GetRecruitRows() const { return m_recruitRows; }
    engine::NinePatch* GetRecruitHighlight() const { return m_recruitHighlight.get(); }
    CWidgetForm* GetBannerForm() const { return m_banner.GetWindow(); }
    int GetSortType() const { return m_nSortType; }
    int GetListKind() const { return m_nListKind; }
    bool GetShowOffline() const { return m_bShowOffline; }
    unsigned long long GetSelectedMemberId() const { return m_llSelectedMemberId; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    int GetChosenOffice() const { return m_nChosenOffice; }
    int GetRecruitSort() const { return m_nRecruitSort; }
    unsigned long long GetPickedPlayerId() const { return m_llPickedPlayerId; }
    int GetRecruitPage() const { return m_nRecruitPage; }
    int GetRecruitPageCount() const { return m_nRecruitPageCount; }
    const std::vector<SearchPlayerInfo>& GetSearchResults() const { return m_searchResults; }
    const std::string& GetGuildName() const { return m_strGuildName; }

private:
    CGuildMemberList(const CGuildMemberList&) = delete;
    CGuildMemberList& operator=(const CGuildMemberList&) = delete;

    void _Sort(CWidget* button);
    void _WirePage();
    void _FillRow(CWidgetForm* row, const GuildMemberInfo& member);
    void _BuildRecruit();
    // The edit box's text, empty while it shows the hint.
    std::string _TypedText() const;
    // True invites the picked player, false asks for the player's record.
    void _PickedAction(bool invite);
    // The closing of the confirmation and of the recruiting window without the redraw
    // request, for the page's own teardown.
    void _CloseConfirm();
    void _CloseRecruit();

    CWindowHolder m_page;
    CWidgetForm* m_pParentForm = nullptr;
    // Borrowed and never freed here.
    const MemberMap* m_pMemberMap = nullptr;
    // A multimap, because members often share a key such as the same office. The values point into
    // *m_pMemberMap, so they are void once their entries are gone.
    std::multimap<unsigned long long, const GuildMemberInfo*> m_sortedMembers;
    int m_nSortType = 4;
    // 1, 2 or 3 after a tab click; 0 is drawn like 1.
    int m_nListKind = 0;
    std::vector<engine::RefPtr<CWidgetForm> > m_rows;
    std::string m_strGuildName;
    std::string m_strBannerName;
    int m_nGuildLevel = 0;
    engine::RefPtr<CWidgetForm> m_listContainer;
    engine::RefPtr<engine::NinePatch> m_rowHighlight;
    bool m_bShowOffline = true;
    // 0 means no selection. Row clicks and the office button both set it.
    unsigned long long m_llSelectedMemberId = 0;
    // Wall clock in seconds; 0 lets the next request through.
    long long m_llLastRequestTime = 0;
    // Counted from 1; the starting 0 is clamped to 1 by the first drawing.
    int m_nPage = 0;
    int m_nPageCount = 1;

    CWindowHolder m_office;
    CWindowHolder m_confirm;
    // Holds the number of the checkbox, 11 to 16, and not the office itself, which is that number
    // minus 10. 0 means no choice.
    int m_nChosenOffice = 0;
    // Points into the office dialog without owning the box, so it has to be cleared before that
    // dialog closes.
    CCheckbox* m_pChosenCheckbox = nullptr;

    CWindowHolder m_recruit;
    std::vector<engine::RefPtr<CWidgetForm> > m_recruitRows;
    engine::RefPtr<CWidgetForm> m_recruitContainer;
    // 2 orders by level, anything else by name.
    int m_nRecruitSort = 0;
    engine::RefPtr<engine::NinePatch> m_recruitHighlight;
    unsigned long long m_llPickedPlayerId = 0;
    int m_nRecruitPage = 0;
    int m_nRecruitPageCount = 1;
    // A copy of the last search for this panel, kept while the recruiting window is closed.
    std::vector<SearchPlayerInfo> m_searchResults;

    CWindowHolder m_banner;
    CListenerSet m_listeners;
};

}  // namespace Dax
