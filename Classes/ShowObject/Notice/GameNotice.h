#pragma once
// The notices of module 109 and of SendNoticeMsg: short texts shown as rising tips,
// in the three-row report window or in the scrolling announcement (the marquee).
// Texts come from the server, from client message 109101 and from the bus events
// "Notice_message" (a report row at once) and "Report_Message" (a tip through the
// main queue). Main thread only.

#include <list>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

class Event;

namespace engine {
class Node;
}

namespace Dax {

class CMarquee;
class CWidgetForm;

// One tip on screen.
struct ShowTextData {
    int nExpiry = 0;  // seconds since 1970: creation + 3
    engine::RefPtr<CWidgetForm> window;
    bool bShown = false;
    std::string strText;               // as shown, four blanks first
    engine::Node* pText = nullptr;     // its text node in the window; null: the icon alone
};

// One row of the report window.
struct ShowTishiData {
    int nExpiry = 0;  // the second it was filled + 2
    std::string strText;
    int nRow = 0;  // 1 to 3
};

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
    enum { kReportRows = 3, kTipsKept = 3, kTipSlots = 5, kMarqueeSeconds = 30 };

    CGameNotice();
    virtual ~CGameNotice();

    // One notice message: read, placeholders filled, routed by type. A message cut
    // short is logged and dropped whole (false); 109110 is taken and shows nothing.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);
    // Back in the foreground: the playing announcement and the report window lay their
    // texts out again; tips are left as they are.
    void OnResume();

    // Report window: the text takes a row at once.
    void PushMessage(const std::string& text);
    // Marquee: the newest announcement always wins; one pass takes 30 s.
    void PushGlobalMessage(const std::string& text);
    // A tip of the type; the same text again while the newest tip stands is ignored.
    // Four blanks are put in front of the text.
    void insertTo(int type, std::string& text);
    void UpdateShow();
    void UpdateTishi();

    // "Notice_message" and "Report_Message".
    void DealEvent(Event& event);
    // "MAPCHANGEREVENT": 1 hides the notices while a map loads, 2 shows them again.
    void MapLoadIngEvent(Event& event);
    void Marquee_end_Event(engine::Node* node);

    // Replaces the first mark in text by value.
    static std::string& SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value);
    // The JSON form {"t": text, "ps": [...]}: names and map names go into the "{@}"
    // marks. Anything unreadable counts as missing; never throws.
    static std::string ExpandJsonText(const std::string& text);
    // The map table sits above the notices; the kernel installs the display-name lookup
    // (false for a map the table does not hold).
    typedef bool (*MapNameSource)(int mapId, std::string& name);
    static void SetMapNameSource(MapNameSource source);

    const std::list<ShowTextData*>& GetTips() const { return m_tips; }
    const std::list<ShowTishiData*>& GetReportRows() const { return m_reportRows; }
    CWidgetForm* GetReportWindow() const { return m_reportWindow.GetWindow(); }
    CWidgetForm* GetAnnouncementWindow() const { return m_announceWindow.get(); }
    CMarquee* GetMarquee() const { return m_marquee.get(); }
    bool IsMarqueePlaying() const;
    // The text of the announcement last started (empty before the first).
    std::string GetMarqueeText() const;
    const std::string& GetLastTipText() const { return m_strLastTip; }
    engine::Vec2 GetTipSlot(int slot) const;

private:
    CGameNotice(const CGameNotice&) = delete;
    CGameNotice& operator=(const CGameNotice&) = delete;

    void init();
    void RegisterEvent();
    void ReleaseEvent();
    void _BuildMarquee();
    void _Route(int type, std::string& text);
    static int _Now();
    static void _FreeTip(ShowTextData* tip);

    std::list<ShowTextData*> m_tips;
    std::list<ShowTishiData*> m_reportRows;
    std::vector<std::string> m_pendingReport;
    CWindowHolder m_reportWindow;
    engine::RefPtr<CWidgetForm> m_announceWindow;
    engine::RefPtr<CMarquee> m_marquee;
    engine::Vec2 m_slots[kTipSlots];
    std::string m_strLastTip;
    CListenerSet m_listeners;
};

}  // namespace Dax
