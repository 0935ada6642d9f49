#pragma once
// The notices of module 109 and of SendNoticeMsg: short texts shown as a tip, in
// the three-row report window or in the marquee. What stands here so far: reading
// every notice message, filling its placeholders and routing it by notice type into
// the tip list, the report rows and the marquee text, with their expiry; the tip,
// report and announcement windows draw them once the guidance feature lays them out.
// Main thread only.

#include <list>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

class CNoticeMessageEvent;
class CReportMessageEvent;

namespace Dax {

class CGameNotice : public CObjectBase, public CSingleton<CGameNotice> {
public:
    // Notice types (the byte of 109101 and most server notices).
    enum {
        kTypeBan = 0,
        kTypeError = 1,
        kTypeMarquee = 4,
        kTypeReport = 5,
        kTypeChatOnly = 6,
    };
    enum { kMaxReportRows = 3, kMaxTipsKept = 3, kMarqueeSeconds = 30 };

    struct STip {
        int nExpiry = 0;  // seconds since 1970
        int nType = 0;
        std::string strText;
        bool bShown = true;
    };
    struct SReportRow {
        int nExpiry = 0;
        std::string strText;
        int nRow = 0;  // 1 to 3
    };

    CGameNotice();
    virtual ~CGameNotice();

    // One notice message: read, placeholders filled, routed by type. A message cut
    // short is logged and dropped whole.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);
    // Back in the foreground: the marquee (while it plays) and the report window lay
    // their texts out again with the fonts made anew.
    void OnResume();

    // Report window: the text takes a row at once.
    void PushMessage(const std::string& text);
    // Marquee: the newest announcement always wins; one pass takes 30 s.
    void PushGlobalMessage(const std::string& text);
    // A tip of the type; the same text again while the newest tip stands is ignored.
    void insertTo(int type, std::string& text);
    void UpdateShow();
    // "Notice_message" puts its text in the report window; "Report_Message" posts it as
    // client notice 109101 of its type.
    void OnNoticeMessage(CNoticeMessageEvent& event);
    void OnReportMessage(CReportMessageEvent& event);
    void UpdateTishi();

    // Replaces the first mark in text by value.
    static std::string& SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value);
    // The JSON form {"t": text, "ps": [...]}: the names go into the "{@}" marks.
    static std::string ExpandJsonText(const std::string& text);
    // The map table sits above the notices; the kernel installs the display-name lookup
    // (false for a map the table does not hold).
    typedef bool (*MapNameSource)(int mapId, std::string& name);
    static void SetMapNameSource(MapNameSource source);

    const std::list<STip>& GetTips() const { return m_tips; }
    const std::list<SReportRow>& GetReportRows() const { return m_reportRows; }
    const std::string& GetMarqueeText() const { return m_strMarquee; }
    bool IsMarqueePlaying() const { return m_bMarqueePlaying; }
    void StopMarquee() { m_bMarqueePlaying = false; }
    bool IsReportVisible() const { return m_bReportVisible; }
    CWidgetForm* GetReportWindow() const { return m_reportWindow.GetWindow(); }

private:
    CGameNotice(const CGameNotice&) = delete;
    CGameNotice& operator=(const CGameNotice&) = delete;

    static int _Now();
    void _Route(int type, std::string& text);

    std::list<STip> m_tips;
    std::list<SReportRow> m_reportRows;
    std::vector<std::string> m_pendingReport;
    CWindowHolder m_reportWindow;
    CWindowHolder m_announceWindow;
    std::string m_strMarquee;
    bool m_bMarqueePlaying = false;
    int m_nMarqueeEnd = 0;
    bool m_bReportVisible = false;
    std::string m_strLastTip;
    CListenerSet m_listeners;
};

}  // namespace Dax
