#pragma once
// The server's operational activity list (138101 / 138110) and what the client reads from it:
// the record lookups and selectors every activity panel uses, the reward texts, the time
// texts, the availability of the six open-server tabs and the per-second countdown. After
// each list it tells the rest of the client what changed ("ActivityChanged", the holiday and
// discount buttons, the to-do entry of the recurring activities, the HUD's activity entry and
// the login gift). It also owns the open-server window (523 / 524): the tabs the list makes
// available, laid out left to right with their recommendation marks, and the panel of the
// selected tab.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class Event;

namespace Dax {

class CCheckbox;
class CItem;
class CDaxWangFirst;
class CHorseRank;
class CHorseUpDay;
class CRechargeSendGifts;
class CStaticText;
class CTopLevel;
class CTopVipReward;
class CWidget;
class CWidgetForm;

// One server activity, in wire order.
struct ActivityInfo {
    int id = 0;
    int type = 0;        // type / 10000: 1 open-server tabs, 37 holiday, 38 discount; > 499999 recurring
    std::string desc;    // often "head_title"
    std::string reward;  // see COpenServerMain::ParseItemData
    int state = 0;       // 1 the reward can be claimed now
    unsigned int countdown = 0;  // seconds left, counted down once a second while not 0
    int recommend = 0;   // 1: the tab shows its recommendation mark
    unsigned int startTime = 0;  // seconds since 1970
    unsigned int endTime = 0;
    int option = 0;
    int amount = 0;
    int group = 0;
    std::string config;  // "key:value" pairs separated by "," and closed by "]"
    std::string extraText1;
    std::vector<std::string> jsonList;
    std::string extraText2;
};

// One reward of a reward text.
struct SRewardItem {
    int itemId = 0;
    int count = 0;
    unsigned char sex = 0;     // 0 for any
    unsigned char isBind = 0;
    int lostTime = 0;          // expiry handed to the item tip
    int intensifyLevel = 0;    // strengthening level handed to an equipment tip
    std::string text;
};

class COpenServerMain : public CObjectBase
{
public:
    enum { kLoginGiftActivity = 7601368, kPresageCycle = 22 };
    // The kind GetActivityMainType gives an id it does not know.
    enum { kUnknownKind = 10000000 };
    // category -> group -> the records of that group, in list order
    typedef std::map<int, std::map<int, std::vector<ActivityInfo*> > > CycleMap;
    typedef unsigned long long (*ServerClock)();

    COpenServerMain();
    ~COpenServerMain() override;

    // The hub's instance, or null before the UI hub made it.
    static COpenServerMain* GetInstance();
    // "Now" for the time texts, in server seconds; the world fills it (GetServSeconds). Unset: 0.
    static void SetServerClock(ServerClock clock);

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // Sends 138202 (the whole list, please).
    static void RequestActivityInfo();
    // Replaces the list with the one in the payload; a short or garbled list is logged
    // and dropped whole, the old list kept and nothing posted.
    void DealActivityInfo(const void* payload, unsigned int length);
    // The first record of that id, or null.
    ActivityInfo* GetActivityInfo(int id) const;
    std::size_t GetActivityCount() const { return m_activities.size(); }

    // Appends the rewards of text: entries split at ";", fields at ","; one record is
    // reused for every entry, so an entry with fewer fields keeps the values before it.
    static void ParseItemData(const std::string& text, std::vector<SRewardItem>& out);
    static int GetActivityMainType(int id, int type = 0);
    // The hub tab (1 to 6) that shows the activity, or 0.
    static int GetPanelByActID(int id);

    // Selectors: each appends the records it takes, in list order; the records stay the list's.
    void GetRechargeSendGiftsData(std::vector<ActivityInfo*>& out) const;
    void GetTopVipData(std::vector<ActivityInfo*>& out) const;
    void GetHorseRank(std::vector<ActivityInfo*>& out) const;
    void GetHorseUpDay(std::vector<ActivityInfo*>& out) const;
    // The military-rank rewards (ids 1000001 to 1000005, any type).
    void GetRankData(std::vector<ActivityInfo*>& out) const;
    void GetDiscountActiveData(std::vector<ActivityInfo*>& out) const;
    void GetCycleActiveData(CycleMap& out) const;
    ActivityInfo* GetHolidayActiveData() const;

    // "2014/05/01/10--2014/05/07/23" in local time; "" for an unknown id.
    std::string GetOpenTimeString(int id) const;
    // Text 102820031 filled with the days, hours, minutes and seconds up to endTime;
    // "" once it has passed or for an unknown id.
    std::string GetResidTimeString(int id) const;
    // A member of the JSON object in text: a root that is not an object, a missing member or
    // one of another type counts as absent (false, out unchanged); nothing throws.
    static bool JsonString(const std::string& text, const char* key, std::string& out);
    static bool JsonInt(const std::string& text, const char* key, int& out);
    // The value after key in a config text, up to the next "," or "]" (or the end); out is
    // left as it was when key does not occur.
    static void ConfigValue(const std::string& text, std::string& out, const std::string& key);
    // "2014-05-01 10:00:00" as local time in seconds since 1970 (negative before it); false
    // when the text lacks its separators. Each number saturates, so long digits cannot overflow.
    static bool LocalTime(const std::string& text, long long& out);
    // The item a reward text's first entry names, for its tip, with its count, binding, expiry
    // (a dated name: its time through getTime, and the tip's origin 9 instead of 10) and
    // strengthening; null without a template. The caller owns it.
    static CItem* MakeRewardTipItem(const std::string& name, long long (*getTime)(const std::string&), int& from);
    // The reward tip of a panel that keeps the tip's item in `held`: the icon borrows the
    // item, so it lives until the next tip or the panel goes. A name without an item shows
    // nothing and keeps the tip that stands.
    static void ShowRewardTip(const std::string& name, long long (*getTime)(const std::string&),
                              std::unique_ptr<CItem>& held);
    // Closes the tips and lets the held item go, when there is one.
    static void DropRewardTip(std::unique_ptr<CItem>& held);
    // In place: the part after / before the first "_" (the whole text without one).
    static void CutDownString(std::string& text);
    static void CutDownStringPre(std::string& text);

    bool IsCanOpen(int tab) const;
    // As IsCanOpen; when true, recommended is the recommend flag of the tab's first record.
    bool IsCanOpenAndTuiJian(int tab, unsigned char& recommended) const;
    bool hasOpenServer() const;
    bool IsCurrentActOver() const;

    void PresageClick(Event& event);

    // The open-server window ("ui/newevent.ui").
    static const char* const kWindowLayout;
    enum { kTabs = 6 };
    void OpenUI();
    void CloseUI();
    void OnClose(CWidget* widget);
    // The radio group's listener: opens the panel of the selected tab, or tells the player
    // the tab has nothing to show.
    void OnClickTab(CWidget* radioGroup);
    void ShowDefault();
    void CloseChildren();
    // The available tabs side by side from tab 1's place, each with its recommendation mark.
    void ChangeServerDataTab();
    CCheckbox* GetCheckBox(int tab) const;
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The tab whose panel is open (0 for none).
    int GetOpenTab() const;
    CHorseRank* GetHorseRankPanel() const { return m_pHorseRank.get(); }
    CTopLevel* GetTopLevelPanel() const { return m_pTopLevel.get(); }
    CDaxWangFirst* GetDaxWangFirstPanel() const { return m_pDaxWangFirst.get(); }
    CRechargeSendGifts* GetRechargeSendGiftsPanel() const { return m_pRechargeSendGifts.get(); }
    CTopVipReward* GetTopVipRewardPanel() const { return m_pTopVipReward.get(); }
    CHorseUpDay* GetHorseUpDayPanel() const { return m_pHorseUpDay.get(); }

private:
    COpenServerMain(const COpenServerMain&) = delete;
    COpenServerMain& operator=(const COpenServerMain&) = delete;

    typedef std::multimap<int, std::unique_ptr<ActivityInfo> > List;
    template <class Take>
    void Select(std::vector<ActivityInfo*>& out, Take take) const;
    // The first of the ids in the order given.
    const ActivityInfo* FirstOf(std::initializer_list<int> ids) const;
    void AfterList();
    void OpenTab(int tab, CWidgetForm* content);
    void ShowRecommend(int tab);

    List m_activities;
    bool m_bOverPosted = false;
    float m_fSecond = 0.0f;
    CListenerSet m_listeners;

    CWindowHolder m_window;
    CCheckbox* m_pTabs[kTabs] = {};
    CStaticText* m_pTitle = nullptr;
    std::unique_ptr<CHorseRank> m_pHorseRank;
    std::unique_ptr<CTopLevel> m_pTopLevel;
    std::unique_ptr<CDaxWangFirst> m_pDaxWangFirst;
    std::unique_ptr<CRechargeSendGifts> m_pRechargeSendGifts;
    std::unique_ptr<CTopVipReward> m_pTopVipReward;
    std::unique_ptr<CHorseUpDay> m_pHorseUpDay;
};

} // namespace Dax
