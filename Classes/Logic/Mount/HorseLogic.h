#pragma once
// The hero's mount feature on the client: the mount record follows the server (the hero
// owns it), players mount and dismount when the server says so, the riding countdown
// bar runs, the mount panels open and close on their messages, three to-do reminders
// are kept, and once a day, late in the evening, a bless value not yet spent is warned
// about.

#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

class CProphetNotifyCheck;
class CPresageClick;
class CCMapChanged;

namespace Dax {

class CDataParse;
class CHorseLayerUp;
class CHorseNotice;
class CHorseSkillUpPanel;
class CNextHorse;
class CPresageLogic;
class CProgressUI;
class CStaticImage;
struct SRoleHorseInfo;
struct SHorseSkillInfo;

class CHorseLogic : public CObjectBase, public CSingleton<CHorseLogic> {
public:
    // To-do sub types this logic keeps.
    enum { kRemindStageUp = 6, kRemindTrain = 7, kRemindBless = 31 };
    enum {
        kMountFunction = 202,
        kCheckSeconds = 300,      // the daily bless check runs this often
        kLimitConstant = 503,     // global constant: the warning's time of day in minutes
        kDefaultLimit = 1410,     // 23:30 without the constant
        kTrainsPerDay = 10,
        kCharacterMountTab = 3,
        kMaxAppend = 6,           // appended attributes of one equipment
    };
    static const char* const kCountdownLayout;  // "ui/task_collect.ui"

    // Registers the listeners; nothing is sent.
    CHorseLogic();
    ~CHorseLogic() override;

    // A new mount logic for the UI hub, which owns it; null when it cannot be made.
    static CHorseLogic* Create();
    // Client 245, 252-258 (254: host-order float x, float y); server 126101-126111, 126113, 126114. Other ids are ignored.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // An advancement result: the new bless value goes into the hero's mount record.
    void OnAdvanceResult(int bless);
    // The hero's bless value; 0 without a hero or before its mount record.
    int GetBless() const;
    void SetBoxNum(unsigned char box);
    void SetCoolDowns(int first, int second);
    // The hero's riding state: _ResRidingState for the hero.
    void OnRideState(int state, short horseId);
    // A player mounts (ride 1) or dismounts (ride 0); any other value changes
    // nothing. Mounting plays the hop first and then resumes what the player was
    // doing; an auto-travel at the head lifts its path-finding mark above the mount.
    void _ResRidingState(unsigned long long playerId, short horseId, unsigned char ride);

    // 126101 read whole into a new record: the role id and the record, with the worn
    // mount equipment built. False (and nothing made) for a short or garbled message or
    // counts the bytes cannot hold; an equipment of an unknown template is skipped.
    // `sent`, when given, gets the skill entries as they came, dropped ones included.
    static bool ReadHorseInfo(const void* payload, unsigned int length, unsigned long long& roleId,
                              std::unique_ptr<SRoleHorseInfo>& out, std::vector<SHorseSkillInfo>* sent = nullptr);
    // A skill entry into the list in grade order; an entry without a skill row is dropped.
    static void InsertSkill(SRoleHorseInfo& record, const SHorseSkillInfo& skill);

    // Panels.
    void _CreateHorseSkillUpPanel();
    void _DestroyHorseSkillUpPanel();
    void _UpdateHorseSkillUpPanel();
    CHorseSkillUpPanel* GetHorseSkillUpPanel() const { return m_pSkillUpPanel.get(); }
    void _CreateNextHorsePanel();
    void _DestroyNextHorsePanel();
    CNextHorse* GetNextHorse() const { return m_pNextHorse.get(); }
    void SetSkillScrollPos(float x, float y);
    void _CreateHorseLayerUp();
    void _DestroyHorseLayerUp();
    void _UpdateHorseLayerUp();
    CHorseLayerUp* GetHorseLayerUp() const { return m_pHorseLayerUp.get(); }
    void OpenHorseNoticeUI();
    void CloseHorseNoticeUI();
    CHorseNotice* GetHorseNotice() const { return m_pHorseNotice.get(); }
    void ReqGetHorseInfo();

    // The riding countdown: its length and time counted (0 and 0 when none runs).
    float GetCountdownDuration() const { return m_fDuration; }
    float GetCountdownElapsed() const { return m_fElapsed; }
    CProgressUI* GetCountdownBar() const { return m_pRideProgress; }

    // The to-do listeners and the click.
    void OnNotifyCheck(CProphetNotifyCheck& event);
    void OnBlessCheck(CProphetNotifyCheck& event);
    void OnStageUpCheck(CProphetNotifyCheck& event);
    void OnClickCheck(CPresageClick& event);
    void MapChange(CCMapChanged& event);

    // The daily check's timer and flag live for the whole process; a fresh run (or a
    // test) starts them again.
    static void ResetDailyCheck();
    static float GetCheckTimer();
    static bool GetBlessWarned();
    // Local time of day in minutes, from the wall clock.
    static int GetTodayMinutes();

private:
    CHorseLogic(const CHorseLogic&) = delete;
    CHorseLogic& operator=(const CHorseLogic&) = delete;

    void _OnRideStateMsg(const void* payload, unsigned int length);
    void _ResHorseInfo(const void* payload, unsigned int length);
    void _OnCountdownMsg(const void* payload, unsigned int length);
    void _OnAdvanceResultMsg(const void* payload, unsigned int length);
    void _OnSkillMsg(unsigned int id, const void* payload, unsigned int length);
    void _OnSkillPanelMsg(const void* payload, unsigned int length);
    void _OnLayerUpOpenMsg(const void* payload, unsigned int length);

    void _StartCountdown(int seconds);
    void _CloseCountdown();
    void _UpdateProgress(float dt);
    void _CheckBless(float dt);
    const std::string& _TrainText(const CPresageLogic& presage, const SRoleHorseInfo& horse);

    CWindowHolder m_progressWindow;
    CProgressUI* m_pRideProgress = nullptr;
    CStaticImage* m_pProgressBack = nullptr;
    float m_fDuration = 0.f;
    float m_fElapsed = 0.f;
    std::unique_ptr<CHorseSkillUpPanel> m_pSkillUpPanel;
    std::unique_ptr<CNextHorse> m_pNextHorse;
    std::unique_ptr<CHorseLayerUp> m_pHorseLayerUp;
    std::unique_ptr<CHorseNotice> m_pHorseNotice;
    // The training reminder's text, made again only when the trainings left (with the
    // record) or the format change: the check comes every round.
    bool m_bTrainTextMade = false;
    int m_nTrainTextLeft = 0;
    std::string m_strTrainFormat;
    std::string m_strTrainText;
    CListenerSet m_listeners;
};

}  // namespace Dax
