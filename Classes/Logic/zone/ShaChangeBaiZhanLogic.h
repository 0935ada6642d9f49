#pragma once
// The sand-field battle: a ladder of a hundred boss battles (zones 5000-5099) fought alone
// or with one supporter. The controller keeps the hero's record (175101) and the next
// battle, opens the timed questions the server's messages ask, counts the running
// battle's time in its progress window, shows the reward window, and keeps the help
// requests the hero sent (counted down once a second, "scbjtime" after each step) and the
// invitations he got. The game world makes it, ticks it first every frame, hands it
// client 10112-10119, 10121-10124 and module 175, and deletes it.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"


class CLWAnimationShow;
class COneAnimationShow;

namespace engine {
class Sprite;
}

namespace Dax {

class CChallengeAsk;
class CDataParse;
class CItemIconBox;
struct SPlayerAppearInfo;
class CGetGiftsUI;
class CScbzInviterList;
class CWidget;
class CWidgetForm;

// One help request: the row of the candidate list that shows it (null while the list is
// closed) and the candidate asked.
struct RequestItem {
    bool bPending = false;  // delivered, awaiting an answer
    int nSeconds = 0;       // 60 when delivered
    CWidgetForm* pRow = nullptr;
    unsigned long long llRoleId = 0;
};

class CShaChangeBaiZhanLogic : public CObjectBase, public CSingleton<CShaChangeBaiZhanLogic> {
public:
    static const char* const kInviterBtnLayout;  // "ui/mainUI_btn_qiuyuan.ui"
    static const char* const kProgressLayout;    // "ui/country_shachang_xinxi.ui"
    static const int kPresageSub = 44;
    static const int kRequestSeconds = 60;

    CShaChangeBaiZhanLogic();
    ~CShaChangeBaiZhanLogic() override;

    void Update(float dt);

    // client 10112-10119, 10121-10124 and the module-175 messages; true when taken.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    int GetSelectZoneID() const { return m_nSelectZoneID; }
    void SetSelectZoneID(int zoneId) { m_nSelectZoneID = zoneId; }
    int GetNextZoneID() const { return m_nNextZoneID; }
    const MsgResZoneShaChangbaizhanInfo* GetScbzInfo() const { return &m_info; }
    const SScbzResult* GetFirstPassPlayerInfo(const int& zoneId) const;
    // 2 not passed, 3 passed without an own result, 1 passed alone (seconds written), 0 with help.
    int GetKillBossType(const int& zoneId, int& seconds) const;
    bool IsTeamInZone() const { return m_bTeamInZone; }

    // ---- the questions ----
    void DealScbzInfo(CDataParse& in);
    void DealScbzEnter(CDataParse& in);
    void DealScbzExitWait(CDataParse& in);
    void DealScbzExitInfo(CDataParse& in);
    void DealScbzOffLine(CDataParse& in);
    void DealScbzFailed(CDataParse& in);
    void DealScbzDpsAndSec(CDataParse& in);
    void OpenAskIsCancelRequire(CDataParse& in);
    void CloseAskIsCancelRequire();
    void DestroyEnterZoneWarning();
    void DestroyReqExitZone();
    void DestroyFightOffLine();
    CChallengeAsk* GetEnterWarning() const { return m_pEnterWarning.get(); }
    CChallengeAsk* GetExitAsk() const { return m_pExitAsk.get(); }
    CChallengeAsk* GetExitNotice() const { return m_pExitNotice.get(); }
    CChallengeAsk* GetCancelAsk() const { return m_pCancelAsk.get(); }
    CGetGiftsUI* GetGiftsUI() const { return m_pGifts.get(); }

    // ---- the progress window ----
    void OpenChanllengeProgress(CDataParse& in);
    void CloseChanllengeProgress();
    CWidgetForm* GetProgressWindow() const { return m_progress.GetWindow(); }
    float GetChallengeSeconds() const { return m_fChallengeSeconds; }

    // ---- help requests: what other entries ask before they go on ----
    std::map<int, RequestItem>& GetRequestList() { return m_requests; }
    void SetMaxRequestNum(int count) { m_nPendingRequests = count; }
    int GetMaxRequestNum() const { return m_nPendingRequests; }
    // True while any request has seconds left; entries of other zones then post 10123.
    bool IsHaveRequireItem() const;
    // Withdraws every waiting request (175207 each); the pending count stays.
    void CancelRequireList();
    void RecordRequestList(std::vector<SScbzInviteInfo>& candidates);
    void RenewRequestList();
    void DealInviteRes(CDataParse& in);
    void DealInviteResponse(CDataParse& in);

    // ---- invitations ----
    void OpenInviterBtn();
    void OnInviterBtnClicked(CWidget* widget);
    void DestroyInviterBtn();
    CWidgetForm* GetInviterBtn() const { return m_inviterBtn.GetWindow(); }
    void OpenInviterList();
    void DestroyInviterList();
    CScbzInviterList* GetInviterList() const { return m_pInviters.get(); }
    bool IsInviterListOpen() const { return m_bInviterListOpen; }

    // ---- the to-do reminder ----
    void OnEvtProphetNotifyCheck(CProphetNotifyCheck& event);
    void OnEvtProphetNotifyClicked(CPresageClick& event);
    void SendAddPresageMsg(int sub, const std::string& text);
    void SendDelPresageMsg(int sub);

    // ---- the main tab (the country window's sand-field page) ----
    static const char* const kMainTabLayout;  // "ui/country_shachang.ui"
    static const char* const kBossRowLayout;  // "ui/country_shachang_btn.ui"
    static const char* const kBossRowPrefix;  // "#chanlleng_" + list index

    // Asks for the record (175201) in every case; false for a null parent.
    bool OpenMainUI(CWidgetForm* parent);
    void CloseMainUI();
    // Disables the list from the battle's index to the end; nothing is enabled again.
    void SetBossListIsEnable(const int& zoneId);
    void OnAutoBossItemClicked(const int& zoneId);
    void OnBossItemSelected(CWidget* item);
    void SetInfo(const int& zoneId);
    void OnChallengeBtnClicked(CWidget* widget);
    void OnAskHelpBtnClicked(CWidget* widget);
    void OnBackBtnClicked(CWidget* widget);
    void OnViewNextRewardBtnClicked(CWidget* widget);

    // The boss list, the boss and the reward strip.
    bool InitBossListFlip();
    void CreateSelectSprite();
    void SetFlipPosition(const int& zoneId);
    bool SetBossInformation(const int& zoneId);
    void DestroyBossInfo();
    bool SetReward(const int& zoneId);
    void ClearReward();
    void OnItemIconClicked(CWidget* widget);

    // The hero's figure.
    bool InitRoleSprite();
    bool InitPlayerSprite(const SPlayerAppearInfo& look);
    void ChangeAmor(const SPlayerAppearInfo& look);
    void ChangeWeapon(const SPlayerAppearInfo& look);
    void ChangeHorse(const SPlayerAppearInfo& look);
    void DressUpCloak(const SPlayerAppearInfo& look);
    void DressUpHorseWeapon(const SPlayerAppearInfo& look);
    void CreateStarArray(const SPlayerAppearInfo& look);

    CWidgetForm* GetMainForm() const { return m_mainTab.GetWindow(); }
    CWidgetForm* GetBossList() const { return m_pBossList; }
    engine::Sprite* GetSelectSprite() const { return m_pSelectSprite; }
    COneAnimationShow* GetBossShow() const { return m_pBossShow; }
    CLWAnimationShow* GetRoleSprite() const { return m_pRoleSprite; }
    const std::list<CItemIconBox*>& GetRewardIcons() const { return m_rewardIcons; }

    // The process-wide one-second accumulator of the request countdown.
    static float& SecondAccumulator();

private:
    CShaChangeBaiZhanLogic(const CShaChangeBaiZhanLogic&) = delete;
    CShaChangeBaiZhanLogic& operator=(const CShaChangeBaiZhanLogic&) = delete;

    CChallengeAsk* _OpenAsk(std::unique_ptr<CChallengeAsk>& slot, int kind, const std::string& first,
                            const std::string& second, const std::string& format, bool showTime, float seconds);
    void _Tick(float dt);
    void _WriteProgressTime();
    RequestItem* _FindRequest(unsigned long long roleId);
    template <class T>
    T* _TabChild(const char* name) const;

    int m_nPendingRequests = 0;
    CWindowHolder m_inviterBtn;
    std::unique_ptr<CScbzInviterList> m_pInviters;
    CWindowHolder m_progress;
    std::unique_ptr<CChallengeAsk> m_pEnterWarning;
    std::unique_ptr<CChallengeAsk> m_pExitAsk;
    std::unique_ptr<CChallengeAsk> m_pExitNotice;
    std::unique_ptr<CChallengeAsk> m_pCancelAsk;
    int m_nSelectZoneID = 0;
    int m_nNextZoneID = 1;
    bool m_bInviterListOpen = false;
    bool m_bTeamInZone = false;
    float m_fChallengeSeconds = -1.f;
    long long m_nShownSeconds = -1;  // the progress line's last whole second
    MsgResZoneShaChangbaizhanInfo m_info;
    // The reminder's text, made again only when the challenges left (with the record) or
    // the format change: the check comes every round.
    const std::string& _ReminderText();
    bool m_bReminderMade = false;
    int m_nReminderLeft = 0;
    std::string m_strReminderFormat;
    std::string m_strReminderText;
    std::unique_ptr<CGetGiftsUI> m_pGifts;
    std::map<int, RequestItem> m_requests;
    std::map<unsigned long long, RequestItem> m_savedRequests;
    CWindowHolder m_mainTab;
    CWidgetForm* m_pBossList = nullptr;        // child of "flip_area1"
    engine::Sprite* m_pSelectSprite = nullptr;  // child of the boss list
    COneAnimationShow* m_pBossShow = nullptr;   // one reference of ours
    CLWAnimationShow* m_pRoleSprite = nullptr;  // one reference of ours
    std::list<CItemIconBox*> m_rewardIcons;     // their items are ours
    CListenerSet m_listeners;
};

}  // namespace Dax
