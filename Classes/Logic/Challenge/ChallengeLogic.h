#pragma once
// The arena logic: the latest ranking reply, the hero's prestige, the arena main panel inside
// the country window's arena tab, and the side panels it opens and closes by panel id.

#include <ctime>
#include <functional>
#include <string>

#include "Logic/Challenge/ChallengeLogicDef.h"
#include "Logic/Challenge/ChallengeRankUI.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CChallengeMyRankUI;
class CEquipment;
class CChallengePay;
class CChallengePrestigeUI;
class CChallengeReadHisMsg;
class CIcon;
class CWidget;
class CWidgetForm;

// The device's local date and time in fields.
struct DataEX {
    int nYear = 0;     // four digits
    int nMonth = 0;    // 1-12
    int nDay = 0;
    int nHour = 0;     // 0-23
    int nMinute = 0;
    int nSecond = 0;
    int nWeekDay = 0;  // 1-7, Sunday 7
};

void GetSysTimeEX(DataEX& out);
// Local time from seconds since 1970; tests put a calendar of their own (null: localtime_r).
void SetArenaLocalTimeSource(std::function<bool(time_t, struct tm&)> source);

// Side panel ids carried by 10154 and 10155.
enum : int {
    kArenaMyRankPanel = 1001,
    kArenaPayPanel = 1003,
    kArenaPrestigePanel = 1004,
    kArenaHistoryPanel = 1005,
};

class CChallengeLogic : public CObjectBase, public CSingleton<CChallengeLogic>
{
public:
    CChallengeLogic();
    ~CChallengeLogic() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    const SResSweepTopListToClient& GetRandList() const { return m_RandList; }
    // The listed player of that id, or null.
    const STopInf* GetSTopInf(unsigned long long playerId) const;
    // The hero's prestige as the last 104115 gave it.
    int Getww() const { return m_ww; }
    // The daily reward of an arena rank; 0 and 0 outside 1-800.
    static void GetrewardInfo(int rank, int& first, int& second);

    // The main panel inside the arena tab's form; asks for the ranking in every case.
    bool OpenMainUI(CWidgetForm* host);
    void CloseMainUI();
    void Update(const SResSweepTopListToClient& reply);
    bool IsMainOpen() const { return m_pMainForm != nullptr; }
    CWidgetForm* GetMainForm() const { return m_pMainForm; }

    void OnChallenge(CWidget* sender);
    void OnGetAward(CWidget* sender);
    void OnShowAward(CWidget* sender);

    // The side panels while open, else null.
    CChallengeMyRankUI* GetMyRankUI() const { return m_pMyRankUI; }
    CChallengePay* GetPayUI() const { return m_pChallengePay; }
    CChallengeReadHisMsg* GetHistoryUI() const { return m_pChallengeHisMsg; }
    CChallengePrestigeUI* GetPrestigeUI() const { return m_pPrestigeUI; }

private:
    CChallengeLogic(const CChallengeLogic&) = delete;
    CChallengeLogic& operator=(const CChallengeLogic&) = delete;

    void _OpenPanel(const void* payload, unsigned int length);
    void _ClosePanel(const void* payload, unsigned int length);
    void _DestroyPanels();
    void _ShowPrestige();
    // One figure: body, weapon and mount into the icons of slot `w`; false stops the filling.
    bool _DrawFigure(int w, char sex, const CEquipment* armour, const CEquipment* weapon, int mountId, int bone,
                     int savedSlot);
    void _MissingPicture();
    template <class T>
    T* _Child(const std::string& name) const;

    CWidgetForm* m_pMainForm = nullptr;
    SResSweepTopListToClient m_RandList;
    CChallengeMyRankUI* m_pMyRankUI = nullptr;
    CChallengePay* m_pChallengePay = nullptr;
    CChallengeReadHisMsg* m_pChallengeHisMsg = nullptr;
    CChallengePrestigeUI* m_pPrestigeUI = nullptr;
    int m_ww = 0;
    pt m_IconPos[7];
    CChallengeRankUI m_buttons;
};

} // namespace Dax
