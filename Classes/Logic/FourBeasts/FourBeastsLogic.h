#pragma once
// The four spirit beasts: the hero's state of each beast as the server reports it
// (178101, 178102), the beast effects on the hero's avatar (10149, 10150), the floating
// bless notices, the skill locks, the White Tiger's prestige table and the to-do
// reminders (sub types 45-48). Its window, the break-through controls and the reward
// window are members of this one object; the game world makes, ticks and deletes it.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "Logic/FourBeasts/FourBeastsDataMgr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class CCBackPackItemUpdate;
class CCMapChanged;
class COtherShow;
class Event;

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CDataParse;
class CRadioGroup;
class CWidget;
class CWidgetForm;
struct GamePoint;

enum EBeastsType { EBeasts_QingLong = 1, EBeasts_BaiHu = 2, EBeasts_ZhuQue = 3, EBeasts_XuanWu = 4, EBeasts_None = 5 };

// The hero's state of one beast.
struct SBeastsInfo {
    int type = 0;         // 1 azure dragon, 2 white tiger, 3 vermilion bird, 4 black tortoise
    int level = 0;        // the current stage
    int bless_value = 0;  // ten-thousandths of the stage
    std::vector<int> extra_values;
    void Clear() { *this = SBeastsInfo(); }
    // One state as the server writes it; false when the reader ran past its data.
    bool ParseData(CDataParse& in, unsigned int length);
};

class CFourBeastsLogic : public CObjectBase, public CSingleton<CFourBeastsLogic> {
public:
    // Break state bits.
    enum { kAutoRuns = 1, kAwaitingItem = 2 };
    // To-do reminder sub type of a beast: 44 + type.
    enum { kPresageBase = 44 };
    static constexpr float kAutoDelay = 0.3f;
    // The window's fixed files, by the indices its description gives them.
    static const char* const kFiles[10];

    // Makes the four-beasts table, which lives as long as the logic.
    CFourBeastsLogic();
    ~CFourBeastsLogic() override;

    void Update(float dt);

    // client 10142, 10143, 10146-10148, 10151 and server 178101, 178102; false for every other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The hero's state of a beast type 1 to 4, or null (another type, or none listed).
    const SBeastsInfo* GetBeastInfoByType(int type) const;
    // The states in the order of the server's last full list.
    std::list<SBeastsInfo>& GetBeastsInfoList() { return m_lstBeastsInfo; }
    const std::list<SBeastsInfo>& GetBeastsInfoList() const { return m_lstBeastsInfo; }
    // The record of the beast's current stage, or null.
    const SFourBeasts* GetBeastBaseData(int type) const;
    // The White Tiger's prestige for a stage, or -1 when the table has none.
    int GetBHSWByLevel(int stage) const;

    // State changes (server results), all on the main thread.
    void DealFourBeastsInfo(CDataParse& in, unsigned int length);
    void DealBeastsLevelUp(CDataParse& in, unsigned int length);
    int ModifyBeastsInfo(const SBeastsInfo& state);
    void ShowAddExpNotice(const std::string& text, const GamePoint& start, float rise);
    void UpdateSkillIcon(const std::string& key);
    void AddAinmation(const std::string& key, CWidget* widget, int tag);

    void OnBeastNotifyCheck(Event& event);
    void OnBeastNotifyClicked(Event& event);
    void OnRoleChangeMap(CCMapChanged& event);
    void UpdateItem(CCBackPackItemUpdate& event);

    // The window.
    bool CreateMainForm();
    void CloseMainForm();
    void OnCloseBtnClicked(CWidget* widget);
    void OnTabClicked(CWidget* widget);
    bool InitBeastByType(int type);
    void ClearBeastForm();
    bool UpdateBeastForm(int type);
    bool SetSkillList(const SFourBeasts* record, CWidgetForm* container);
    void CreateSkillIcon(const SFourBeasts* record, int kind, CWidgetForm*& container);
    void OnSkillIconClicked(CWidget* widget);
    const SBeastSkillInfo* GetBeastSkillInfo(int skillId) const;
    bool SetLockIconVisible(const SFourBeasts* record, CWidgetForm* page);
    bool SetAddAttribute(const SFourBeasts* record, CWidgetForm* page);

    // Break-through.
    void OnActiveBtnClicked(CWidget* widget);
    void OnStartBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    bool IsActiveConditionEno(int type);
    bool IsConditionEnough(int type);
    bool BuyDrug(int itemId, int count);
    void ChangeBreakState(unsigned char state);
    void ChangeBreakBtnView(bool running);
    void AutoBreak();
    void DoAutoBreak();

    // The reward window.
    bool CreateBeastRewardForm(CDataParse& in, unsigned int length);
    void CloseBeastRewardForm();
    void OnRewardConfirmBtnClicked(CWidget* widget);

    // What tests and the host read back.
    CWidgetForm* GetMainForm() const { return m_pMainForm; }
    CWidgetForm* GetBeastForm() const { return m_pBeastForm; }
    CWidgetForm* GetRewardForm() const { return m_pRewardForm; }
    CWidgetForm* GetSkillContainer() const { return m_pSkillContainer; }
    engine::Sprite* GetTurntable() const { return m_pTurntable; }
    int GetCurBeastType() const { return m_eCurBeastType; }
    unsigned char GetBreakState() const { return m_cBreakState; }
    float GetAutoBreakDelay() const { return m_fAutoBreakDelay; }
    const std::list<COtherShow*>& GetFloatNotices() const { return m_lstFloatNotices; }
    const std::vector<SBeastSkillInfo>& GetBeastSkills() const { return m_vecBeastSkills; }
    const std::map<int, int>& GetBaiHuPrestige() const { return m_mapBaiHuPrestige; }

private:
    CFourBeastsLogic(const CFourBeastsLogic&) = delete;
    CFourBeastsLogic& operator=(const CFourBeastsLogic&) = delete;

    void ParseBaiHuUpSW();
    void _SendAttempt(int type);
    void _DeleteFloatNotices();
    void _SetPrestigeLine();
    // The break test of both buttons; activation differs where the flag says.
    bool _CheckCondition(int type, bool activation);

    std::list<SBeastsInfo> m_lstBeastsInfo;
    CWidgetForm* m_pMainForm = nullptr;
    CWidgetForm* m_pBeastContainer = nullptr;
    CWidgetForm* m_pSkillContainer = nullptr;
    CWidgetForm* m_pBeastForm = nullptr;
    engine::Sprite* m_pTurntable = nullptr;
    CButton* m_pStartBreakBtn = nullptr;
    CButton* m_pAutoBreakBtn = nullptr;
    CButton* m_pStopBreakBtn = nullptr;
    CButton* m_pActiveBtn = nullptr;
    int m_eCurBeastType = EBeasts_None;
    unsigned char m_cBreakState = 0;
    float m_fAutoBreakDelay = -1.f;
    std::list<COtherShow*> m_lstFloatNotices;
    std::vector<SBeastSkillInfo> m_vecBeastSkills;
    std::map<int, int> m_mapBaiHuPrestige;
    CWidgetForm* m_pRewardForm = nullptr;

    CFourBeastsDataMgr* m_pData = nullptr;
    CListenerSet m_listeners;
};

}  // namespace Dax
