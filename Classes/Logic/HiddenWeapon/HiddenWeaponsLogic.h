#pragma once
// The hero's hidden weapon, kept in step with the server (162101, 162103-162108): level,
// stage, timed layer, bless value, the learned skills and the HUD skill. Owns the tables
// (CHiddenWeaponMgr), answers the stage-up, fight-power and expiry questions, feeds the
// to-do entries 38 and 39 and raises "HiddenWeaponSkillChange" / "HiddenWeaponIcoChange".

#include <memory>
#include <vector>

#include "Logic/HiddenWeapon/HiddenWeaponMgr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

struct HiddenWeaponSkillIco {
    int skillIndex = 0;  // 1-based position in the sorted skills of the HUD skill; 0 or less none
    int count = 0;       // the HUD counter before the skill's reduction
};

struct HiddenWeaponSkillInfo {
    char cIndex = 0;  // slot 1 to 6
    int nSkill = 0;
    int nLevel = 0;
};

struct HiddenWeaponInfo {
    short level = 0;  // the avatar's look and what a skill book needs; 0 none
    short layer = 0;  // the stage 0 to 7; layer 1 is the timed one
    char flag = 0;
    double remainTime = 0;
    int bless = 0;
    HiddenWeaponSkillIco skillIco;
    std::vector<HiddenWeaponSkillInfo> skills;  // sorted by slot
};

class CHiddenWeaponsLogic : public CObjectBase, public CSingleton<CHiddenWeaponsLogic> {
public:
    enum { kSkills = 6, kLastLayer = 7 };

    CHiddenWeaponsLogic();
    ~CHiddenWeaponsLogic() override;

    // Makes the tables when there are none and hooks the reminders; true once hooked.
    bool Init();
    bool IsInitialised() const { return m_bInit; }

    // 162101, 162103-162108 (true); false for any other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: the timed layer's remaining time runs down to 0.
    void Update(float dt);

    const HiddenWeaponInfo& GetHiddenWeaponInfo() const { return m_HiddenWeaponInfo; }
    // The hero's record as a state message gives it (tests and the tip's readers).
    void SetHiddenWeaponInfo(const HiddenWeaponInfo& info) { m_HiddenWeaponInfo = info; }
    const CHiddenWeaponMgr* GetMgr() const { return m_pHiddenWeaponMgr.get(); }

    const CHiddenWeapon* GetWeaponInfo(int layer) const;
    const CHiddenWeapon_Attr* GetWeaponAttr(int layer) const;
    int GetFightPower(int layer) const;
    bool IsItemMeetingCondition(int& item, int& num) const;
    bool IsMoneyMettinCondition(int& money) const;
    bool CanStageUp() const;
    bool IsHideWeaponExpired() const;

    int GetSkillID(int itemId) const;
    int GetItemID(int skillId) const;
    int GetReduce_Times(int skillId) const;
    // The level a skill book (item template) needs; 0 when it is no hidden-weapon book.
    int GetNeed_Level(int bookTemplateId) const;

    // Opens the legend-weapon window on the hidden-weapon tab.
    void OnStoneUse(int itemId, unsigned long long instanceId);

    void OnHWNotifyCheck(Event& event);
    void OnHWNotifyBtnClicked(Event& event);

private:
    CHiddenWeaponsLogic(const CHiddenWeaponsLogic&) = delete;
    CHiddenWeaponsLogic& operator=(const CHiddenWeaponsLogic&) = delete;

    void ParserHiddenWeaponInfo(const void* payload, unsigned int length);
    void ParserHiddenWeaponBless(const void* payload, unsigned int length);
    void ParserHiddenWeaponStageUpResult(const void* payload, unsigned int length);
    void ParserHiddenWeaponError(const void* payload, unsigned int length);
    void ParserHiddenWeaponLevelUpSkill(const void* payload, unsigned int length);
    void ParserHiddenWeaponSkillIco(const void* payload, unsigned int length);

    std::unique_ptr<CHiddenWeaponMgr> m_pHiddenWeaponMgr;
    HiddenWeaponInfo m_HiddenWeaponInfo;
    bool m_bInit = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
