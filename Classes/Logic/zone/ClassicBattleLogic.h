#pragma once
// The classic battle: eight layers (zone 4009, maps 42127 to 42134) fought one after the
// other. The controller keeps the server's layer progress and per-layer boss and reward
// texts, answers module 165 and the hub's 359 to 367, and owns the feature's five
// windows: the main window with its boss cards, the challenge confirmation, and inside
// the zone the battle-process window (with its exit countdown), the next-layer
// confirmation and the first-pass reward window.

#include <string>
#include <vector>

#include "Message/MsgIds.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CItem;
class CItemIconBox;
class CWidget;
class CWidgetForm;
struct SActivityResData;

// One layer as the server sends it; its place in the list is the layer index.
struct SClassicBattleInfo {
    std::string strBossInfo;    // "monster_..;..": field 0 of the first entry is the boss template
    std::string strRewardInfo;  // "id,count,x,bind;..": id -10000 is the skill-book reward
    unsigned char byExtra = 0;  // kept, read nowhere
};

// 165101: the layer passed so far and every layer's record.
struct SClassicBattleInfoMsg {
    int nCurLayer = 0;
    std::vector<SClassicBattleInfo> layers;
    // False (nothing kept) when the payload ends before its records do.
    bool Read(const void* payload, unsigned int length);
};

// 165103: the new layer after a passed one.
struct SClassicBattleSuccessMsg {
    int nCurLayer = 0;
    bool Read(const void* payload, unsigned int length);
};

// 165104: a first pass's reward text and the number echoed in the answer.
struct SClassicBattleFirstPassMsg {
    std::string strReward;
    int nNumber = 0;
    bool Read(const void* payload, unsigned int length);
};

class CClassicBattleLogic : public CObjectBase, public CSingleton<CClassicBattleLogic>
{
public:
    CClassicBattleLogic();
    ~CClassicBattleLogic() override;

    static constexpr unsigned int kInfoRequest = MsgId::kClassicBattleInfoAsk;
    enum { kLayers = 8, kZoneId = 4009, kSkillBook = -10000 };
    static constexpr float kExitSeconds = 3599.0f;

    static const char* const kMainLayout;
    static const char* const kBarLayout;
    static const char* const kBossLayout;
    static const char* const kConfirmLayout;
    static const char* const kProcessLayout;
    static const char* const kPassLayout;
    static const char* const kSheet;
    static const char* const kTexture;
    static const char* const kBossSheet;
    static const char* const kBossTexture;
    static const char* const kSkillBookIcon;

    // Asks the server for the classic-battle information; `open`: its answer opens
    // the main window (a later call before the answer decides instead).
    void GetBattleInfo(bool open);
    bool GetOpenOnInfo() const { return m_bOpenOnInfo; }
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // Layers still to challenge: 8 minus the layers passed.
    int GetCanChallengeCount() const;
    int GetCurLayer() const { return m_nCurLayer; }
    int GetProcessLayer() const { return m_nProcessLayer; }
    float GetExitCountDown() const { return m_fExitCountDown; }
    const std::vector<SClassicBattleInfo>& GetLayers() const { return m_layers; }

    // 0 passed, 1 current, 2 locked, 3 not a card.
    int GetCurSelBattleState(int index) const;
    CWidgetForm* GetBossFormByIndex(int index) const;
    const std::vector<CWidgetForm*>& GetBossForms() const { return m_bossForms; }
    engine::Sprite* GetSelectImg() const { return m_pSelectImg; }
    CItemIconBox* GetMainRewardIcon() const { return m_pMainRewardIcon; }
    CItemIconBox* GetPassRewardIcon() const { return m_pPassRewardIcon; }
    CButton* GetNextLayerBtn() const { return m_pNextLayerBtn; }
    CWidgetForm* GetMainUI() const { return m_main.GetWindow(); }
    CWidgetForm* GetChallengeConfirmUI() const { return m_confirm.GetWindow(); }
    CWidgetForm* GetBattleProcessUI() const { return m_process.GetWindow(); }
    CWidgetForm* GetNextLayerConfirmUI() const { return m_nextConfirm.GetWindow(); }
    CWidgetForm* GetFirstPassUI() const { return m_pass.GetWindow(); }

    // Whether the zone's first map has its resources on the device ("[]" and a list
    // without "," or "]" count as present).
    static bool CheckMapRes(const SActivityResData* data);
    // The progress text: the layers passed as a percentage, through text 110110011.
    static std::string ProgressText(int layer);
    // The countdown text: whole minutes and seconds through text 110110017; below zero
    // shows 0 and 0.
    static std::string CountDownText(float seconds);

private:
    CClassicBattleLogic(const CClassicBattleLogic&) = delete;
    CClassicBattleLogic& operator=(const CClassicBattleLogic&) = delete;

    void DealBattleInfo(const void* payload, unsigned int length);
    void DealChallengeSuccess(const void* payload, unsigned int length);

    void OpenMainUI();
    void CloseMainUI();
    void InitBossScroll();
    void CreateSelectImg();
    void SetFirstReward(int index);
    void OpenChallengeConfirmUI();
    void CloseChallengeConfirmUI();

    void OpenBattleProcessUI();
    void CloseBattleProcessUI();
    void SetExitCountDownTime();
    void OpenGoToNextLayerConfirmUI();
    void CloseGoToNextLayerConfirmUI();
    void OpenFirstPassRewardUI(const void* payload, unsigned int length);
    void CloseFirstPassRewardUI();

    void OnBossFormClicked(CWidget* card);
    void OnItemIconClicked(CWidget* widget);
    void OnMainUICloseBtnClick(CWidget* widget);
    void OnChallangeBtnClick(CWidget* widget);
    void OnChallangeConfirmCloseBtnClick(CWidget* widget);
    void OnChallangeConfirmSureBtnClick(CWidget* widget);
    void GoToNextLayerBtnClick(CWidget* widget);
    void OnGotoNextLayerCloseClick(CWidget* widget);
    void OnGotoNextLayerConfirmClick(CWidget* widget);
    void OnPassFormGetBtnClick(CWidget* widget);
    void OnPassFormCloseBtnClick(CWidget* widget);

    // A reward item of the template (class type 1) with its count and bind flag, or null
    // with the log line of `where`.
    CItem* MakeRewardItem(int templateId, const char* where) const;

    CWindowHolder m_main;
    CWidgetForm* m_pContainer = nullptr;
    engine::Sprite* m_pSelectImg = nullptr;
    std::vector<SClassicBattleInfo> m_layers;
    std::vector<CWidgetForm*> m_bossForms;
    int m_nCurLayer = 0;
    CItemIconBox* m_pMainRewardIcon = nullptr;
    int m_nProcessLayer = -1;
    CWindowHolder m_confirm;
    CWindowHolder m_pass;
    CItemIconBox* m_pPassRewardIcon = nullptr;
    CWindowHolder m_process;
    CButton* m_pNextLayerBtn = nullptr;
    float m_fExitCountDown = -1.0f;
    CWindowHolder m_nextConfirm;
    bool m_bOpenOnInfo = false;
};

} // namespace Dax
