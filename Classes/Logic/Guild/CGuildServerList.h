#pragma once
// The guild window's list of the server's guilds: seven a page, six sort columns that
// never reverse, two filters (leader or vice online; applications accepted
// automatically), the seal holder's icon and tip, the strongest guild's badge, and Create
// and Join for a hero without a guild. The guild window makes one object and keeps it;
// the guild records belong to the guild window.

#include <map>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/Guild/GuildRecords.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class NinePatch;
}

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CGuildServerList : public CObjectBase {
public:
    typedef std::map<unsigned long long, UIGuildInfo> GuildMap;

    static const char* const kLayout;           // "ui/faction_liebiao.ui"
    static const char* const kRowLayout;        // "ui/faction_liebiao_btn.ui"
    static const char* const kSealTipLayout;    // "ui/faction_baquan_yuxi.ui"
    static const char* const kContainerLayout;  // "ui/hintmap_huadong.ui"
    static const int kPageRows = 7;

    CGuildServerList();
    ~CGuildServerList() override;

    // 121203, at most once in 30 s while the list stays open.
    void RequestGuildList();
    void OpenGuildListUI(CWidgetForm* parent);
    void CloseGuildListUI();
    void setDataList(const GuildMap* guilds);
    // 10020 {kind, view, spare}: kind 0 redraws.
    void flushUI(const void* payload, unsigned int length);
    void UpdateGuildListUI();
    void sortShowByName(bool onlineOnly, bool autoOnly);
    float ShowGuildTiao(const UIGuildInfo* guild, unsigned int topFightPower);
    const UIGuildInfo* GetGuildInfo(unsigned long long guildId) const;
    void onClickGuildListLine(CWidget* row);
    void onClickListCreate(CWidget* button);
    void onClickListJoin(CWidget* button);
    void OnClickGuildListButton(CWidget* button);
    void OnClickCheckBox(CWidget* box);
    void OnFrontPage(CWidget* button);
    void OnNextPage(CWidget* button);
    void onShowKingTips(CWidget* icon);
    void CloseYuXiTips();
    void ClearOtherUI();

    // ---- what the tests read ----
    CWidgetForm* GetForm() const { return m_form.GetWindow(); }
    CWidgetForm* GetParentForm() const { return m_pParentForm; }
    CWidgetForm* GetRowContainer() const { return m_rowContainer.get(); }
    const std::vector<engine::RefPtr<CWidgetForm> >& GetRows() const { return m_rows; }
    engine::NinePatch* GetHighlight() const { return m_highlight.get(); }
    CWidgetForm* GetSealTip() const { return m_sealTip.GetWindow(); }
    const std::string& GetSortColumn() const { return m_strSortColumn; }
    unsigned long long GetSelectedGuildId() const { return m_llSelectedGuildId; }
    unsigned int GetTopFightPower() const { return m_nTopFightPower; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }

private:
    CGuildServerList(const CGuildServerList&) = delete;
    CGuildServerList& operator=(const CGuildServerList&) = delete;

    // Steps shared by the column sorts and the name sort: the listed guilds in their order.
    void _ShowPage(const std::vector<const UIGuildInfo*>& ordered);
    bool _Listed(const UIGuildInfo& guild) const;

    CWindowHolder m_form;
    std::vector<engine::RefPtr<CWidgetForm> > m_rows;
    std::string m_strSortColumn;
    const GuildMap* m_pGuildMap = nullptr;
    engine::RefPtr<CWidgetForm> m_rowContainer;
    float m_contentWidth = 0;
    float m_contentHeight = 0;
    float m_fNextRowY = 0;
    unsigned long long m_llSelectedGuildId = 0;
    engine::RefPtr<engine::NinePatch> m_highlight;
    CWidgetForm* m_pParentForm = nullptr;
    CWindowHolder m_sealTip;
    std::string m_strSealHolderLeader;
    long long m_lastRequestTime = 0;
    unsigned int m_nTopFightPower = 0;
    int m_nPage = 0;
    int m_nPageCount = 1;
    CButton* m_pFrontButton = nullptr;
    CButton* m_pNextButton = nullptr;
    // The filters as read at the start of the refresh.
    bool m_bOnlineOnly = false;
    bool m_bAutoOnly = false;
};

}  // namespace Dax
