#pragma once
// Keeps the to-do entries of several hero features in step with their state: on each
// check that reaches it (the list's rotation decides) it evaluates them and asks the
// server for the palace treasure-hunt and the wage states, whose answers keep two more
// entries; a tap on one of its entries opens the matching window.

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "ShowObject/CPresageLogic.h"

namespace Dax {

class CDataParse;

class CListenProphetNotifyCheck : public CObjectBase, public CSingleton<CListenProphetNotifyCheck> {
public:
    enum {
        kHeart = 1, kFitPet = 3, kAppointPet = 4, kClassicBattle = 5, kRealmBreak = 10, kPalaceHunt = 17,
        kLoginGift = 25, kOnlineGift = 26, kRealmBless = 33
    };
    enum { kHuntFromLevel = 40, kTextBytes = 511, kHuntTextBytes = 255 };

    // Registers its two listeners and asks for the wage state once.
    CListenProphetNotifyCheck();
    ~CListenProphetNotifyCheck() override;

    // 143103 and 152102; every other id (103102 and 103115 from the game world) is ignored.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // 411 when the list has no entry of the sub type, else 412.
    static void SendAddPresageMsg(PresageSubType sub, const std::string& text);
    // 413, whether the entry exists or not.
    static void SendDelPresageMsg(PresageSubType sub);

    void OnProphetNotifyCheck(Event& event);
    void OnProphetNotifyClick(Event& event);
    void ReqEpalaceInfo();
    void ReqWageInfo();
    void DealEpalaceInfo(CDataParse& in);
    void DealWageInfo(CDataParse& in);

    bool IsEpalacePending() const { return m_bEpalacePending; }
    bool IsWagePending() const { return m_bWagePending; }
    int GetWaitingGifts() const { return m_nWaitingGifts; }

private:
    CListenProphetNotifyCheck(const CListenProphetNotifyCheck&) = delete;
    CListenProphetNotifyCheck& operator=(const CListenProphetNotifyCheck&) = delete;

    void _CheckPet(PresageSubType sub, int pet, int& remembered);

    bool m_bEpalacePending = false;
    bool m_bWagePending = false;
    int m_nWaitingGifts = 0;
    int m_nAppointPet = 0;
    int m_nFitPet = 0;
    // The classic-battle text, laid out again only when its count or format changes.
    int m_nBattleLeft = 0;
    std::string m_strBattleFormat;
    // The two pet reminders' lines (appoint, fit), made again only when the pet or the
    // format changes: the check runs in frames that otherwise allocate nothing.
    int m_nPetShown[2] = {0, 0};
    std::string m_strPetFormat[2];
    std::string m_strPetText[2];
    std::string m_strBattleText;
    CListenerSet m_listeners;
};

}  // namespace Dax
