#pragma once
// The contest-island controller: the event state the server sends (module 157), the
// island's four windows (info, entry, leave, notice), the HUD it hides while the hero
// stands on map 42123, the flag NPC's title, the two per-second countdowns and the
// experience rate of the tile under the hero.

#include <string>

#include "Logic/GameUI/CUILogicBase.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CWindowHolder.h"

class CCMapChanged;
class CRoleAttrChanged;

namespace Dax {

class CButton;
class CDataParse;
class CStaticText;
class CWidget;
class CWidgetForm;

struct RaceIslandData {
    int nRate = 0;
    int nExpGain = 0;
    int nZhenQiGain = 0;
    std::string strFactionName;
    long long llFactionId = 0;
    int nTotalGain[4] = {0, 0, 0, 0};
    int nLeftTime = 0;  // seconds
    int nCDTime = 0;    // seconds of the flag's cool-down
};

class CRaceIslandLogic : public CUILogicBase
{
public:
    static const int kIslandMap = 42123;
    static const int kFlagNpc = 40000;
    static const int kPresageKind = 27;
    static const int kNoticeLevel = 40;
    static const char* const kInfoLayout;
    static const char* const kEnterLayout;
    static const char* const kLeaveLayout;
    static const char* const kNoticeLayout;
    static const char* const kSheet;
    static const char* const kTexture;

    CRaceIslandLogic();
    ~CRaceIslandLogic() override;

    void Update(float dt) override;
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

    void OpenEnterMainUI();
    void CloseEnterMainUI();
    void OpenLeaveUI();
    void CloseLeaveUI();
    void OpenNoticeUI();
    void CloseNoticeUI();

    const RaceIslandData& GetData() const { return m_data; }
    CWidgetForm* GetEnterMainForm() const { return m_pEnterMainForm; }
    CWidgetForm* GetLeaveForm() const { return m_pLeaveForm; }
    CWidgetForm* GetNoticeForm() const { return m_pNoticeForm; }

    // The two countdowns' carried fractions of a second; they live for the process, so
    // a new controller goes on from where the last one stopped.
    static float GetLeftTimeCarry();
    static float GetCDTimeCarry();

private:
    CRaceIslandLogic(const CRaceIslandLogic&) = delete;
    CRaceIslandLogic& operator=(const CRaceIslandLogic&) = delete;

    // The report line and one line of the class log; `line` is written as it is.
    static void Fail(const std::string& line);
    static bool ReadFailed(CDataParse& in, unsigned int id, unsigned int length);

    void DealWithAllInfo(CDataParse& in, unsigned int length);
    void DealWithTotalUpdate(CDataParse& in, unsigned int length);
    void DealWithFactionUpdate(CDataParse& in, unsigned int length);
    void DealWithCDTimeUpdate(CDataParse& in, unsigned int length);
    void DealWithLeftTime(CDataParse& in, unsigned int length);

    void UpdateLeftTime(float dt);
    void UpdateCDTime(float dt);
    void UpdateRate();

    void SetAll();
    void SetRate();
    void SetTotalGain();
    void SetFaction();
    void SetFlagInfo();
    void SetLeftTime();

    void HideCommonUI();
    void ShowCommonUI();

    void CallbackEnterIsland(CCMapChanged& event);
    void CallbackRoleLvUp(CRoleAttrChanged& event);

    void OnEnterBtnClick(CWidget* widget);
    void OnCloseEnterMainBtnClick(CWidget* widget);
    void OnLeveBtnClick(CWidget* widget);
    void OnLookInfoBtnClick(CWidget* widget);
    void OnNoticeCloseBtnClick(CWidget* widget);

    // Loads the layout and checks what it bound; false (logged, nothing kept) on a failure.
    bool Placeable(CWindowHolder& holder);
    // The info window's value lines are found, not bound: they are cleared here.
    void ForgetInfoLines();

    CWidgetForm* m_pEnterMainForm = nullptr;
    CWidgetForm* m_pLeaveForm = nullptr;
    CWidgetForm* m_pNoticeForm = nullptr;

    // The info window's kept texts.
    CStaticText* m_pFaction = nullptr;   // "static_txt2"
    CStaticText* m_pRate = nullptr;      // "static_txt4"
    CStaticText* m_pExpGain = nullptr;   // "static_txt6"
    CStaticText* m_pZhenQiGain = nullptr;  // "static_txt7"
    CStaticText* m_pTotal[4] = {nullptr, nullptr, nullptr, nullptr};  // "static_txt19", 17, 13, 14
    CStaticText* m_pLeftTime = nullptr;  // "static_txt20"
    // The info window's labels it cannot do without.
    CStaticText* m_pInfoLabels[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

    CButton* m_pEnterBtn = nullptr;
    CButton* m_pEnterCloseBtn = nullptr;
    CStaticText* m_pSchedule = nullptr;
    CStaticText* m_pEnterText17 = nullptr;
    CStaticText* m_pEnterText18 = nullptr;
    CButton* m_pLeaveBtn = nullptr;
    CButton* m_pLookBtn = nullptr;
    CButton* m_pNoticeCloseBtn = nullptr;

    RaceIslandData m_data;

    CWindowHolder m_info;
    // Set while the island keeps the HUD hidden: only that is restored on an ordinary map.
    bool m_bHudHidden = false;
    CWindowHolder m_enter;
    CWindowHolder m_leave;
    CWindowHolder m_notice;
    CListenerSet m_listeners;
};

} // namespace Dax
