#pragma once
// The guild window's news tab: the guild's event log as one scrolling text, newest first,
// under five filters, and the members' contributions with six sortable columns. The
// guild window makes one object and keeps it; the event log lives here between openings,
// the member records belong to the guild window.

#include <map>
#include <memory>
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

class CDataParse;
class CWidget;
class CWidgetForm;

// One event of the guild's log (121121).
struct GuildEventInfo {
    // The wire size of an event with empty texts: no count may claim more.
    static constexpr unsigned int kMinBytes = 32;

    long long firstId = 0;
    long long secondId = 0;
    std::string note;
    unsigned int time = 0;    // seconds since 1970
    std::string kind;         // searched for the filters' keywords
    std::string content;      // a JSON object {"t": text, "ps": [{"name": ...}]}

    bool Read(CDataParse& in);
};

class CGuildNews : public CObjectBase {
public:
    typedef std::map<unsigned long long, GuildMemberInfo> MemberMap;

    static const char* const kLayout;           // "ui/faction_jianwen.ui"
    static const char* const kTextLayout;       // "ui/faction_jianwen_txt.ui"
    static const char* const kRowLayout;        // "ui/faction_jianwen_btn.ui"
    static const char* const kContainerLayout;  // "ui/hintmap_huadong.ui"

    CGuildNews();
    ~CGuildNews() override;

    void OpenUI(CWidgetForm* parent);
    void CloseUI();
    void ClearListData();
    // 121221, at most once in 100 s.
    void RequestMessage();
    // 121121: mode 0 replaces the log, any other appends.
    void setEventData(const void* payload, unsigned int length);
    void setGongXieData(const MemberMap* members) { m_pMemberMap = members; }
    // 10020 {kind, view, spare}: kind 2 redraws the event page for view 1, else the
    // contribution page.
    void flushUI(const void* payload, unsigned int length);
    void UpdateEventUI();
    void UpdateMemberUI();
    float ShowDataLineUI(const GuildMemberInfo* member, float& y);
    void onClickDataLine(CWidget* row);
    static bool GetEventInType(const std::string& kind, int filter);
    // The display text of an event's content; content that is no such object as it came.
    static std::string Jiejson(const std::string& content);
    void OnClickMainTab(CWidget* box);
    void OnClickSubTab(CWidget* box);
    void OnClickSortButton(CWidget* button);

    // ---- what the tests read ----
    CWidgetForm* GetForm() const { return m_form.GetWindow(); }
    CWidgetForm* GetParentForm() const { return m_pParentForm; }
    CWidgetForm* GetEventTextForm() const { return m_eventTextForm.get(); }
    CWidgetForm* GetRankContainer() const { return m_rankContainer.get(); }
    const std::vector<engine::RefPtr<CWidgetForm> >& GetRows() const { return m_rows; }
    engine::NinePatch* GetHighlight() const { return m_highlight.get(); }
    const std::vector<std::unique_ptr<GuildEventInfo> >& GetEvents() const { return m_events; }
    int GetEventFilter() const { return m_nEventFilter; }
    int GetSortType() const { return m_nSortType; }
    // The display rows the last event text was counted as.
    int GetEventRows() const { return m_nEventRows; }

private:
    CGuildNews(const CGuildNews&) = delete;
    CGuildNews& operator=(const CGuildNews&) = delete;

    CWindowHolder m_form;
    CWidgetForm* m_pParentForm = nullptr;
    std::vector<std::unique_ptr<GuildEventInfo> > m_events;
    const MemberMap* m_pMemberMap = nullptr;
    int m_nEventFilter = 1;
    engine::RefPtr<CWidgetForm> m_eventTextForm;
    engine::RefPtr<CWidgetForm> m_rankContainer;
    int m_nSortType = 1;
    std::vector<engine::RefPtr<CWidgetForm> > m_rows;
    float m_contentWidth = 0;
    float m_contentHeight = 0;
    engine::RefPtr<engine::NinePatch> m_highlight;
    long long m_lastRequestTime = 0;
    int m_nEventRows = 0;
};

// A time stamp as text 101720048 fills it: year, month, day, hour, minute, second, cut
// to 49 bytes.
std::string GetGuildTimeXXString(const int& time);

// Replaces in place every `search` of `text` by `replacement`, resuming after each
// inserted replacement, and returns `text`.
std::string& SwitchString(std::string& text, const std::string& search, const std::string& replacement);

// The highlight of a tapped list row: the selection frame sized to the row, over it.
engine::NinePatch* GuildRowHighlight(CWidget* row);

}  // namespace Dax
