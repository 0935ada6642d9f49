#pragma once
// The hidden-weapon feature's logic. What stands here so far: the singleton the
// hero's enter data creates and its start-up, which hooks the reminder check and
// reads the skill-book rows ("res/d_hiddenweapon_skill.res"), and the hero's record
// (zero until the feature's state message is read). The stage tables and the
// break-through come with the feature.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

// The hero's hidden-weapon record.
struct HiddenWeaponInfo {
    short level = 0;  // the stage a skill book is measured against
    short layer = 0;
};

// One row of the stage table "res/d_hiddenweapon.res" (25 columns, key = the layer).
class CHiddenWeapon {
public:
    int GetHIDDENWEAPONID() const { return m_nKey; }
    const std::string& get_d_name() const { return m_strName; }
    int get_d_need_money() const { return m_nNeedMoney; }
    int get_d_need_modelid() const { return m_nNeedModelId; }
    int get_d_item_num() const { return m_nItemNum; }
    int get_d_blessnum_limit() const { return m_nBlessLimit; }
    int get_d_throw_times() const { return m_nThrowTimes; }

private:
    friend class CHiddenWeaponsLogic;
    int m_nKey = 0;             // 1
    std::string m_strName;      // 2
    int m_nNeedMoney = 0;       // 8
    int m_nNeedModelId = 0;     // 9
    int m_nItemNum = 0;         // 10
    int m_nBlessLimit = 0;      // 17
    int m_nThrowTimes = 0;      // 25
};

class CHiddenWeaponsLogic : public CObjectBase, public CSingleton<CHiddenWeaponsLogic> {
public:
    CHiddenWeaponsLogic();
    ~CHiddenWeaponsLogic() override;

    // 162101, 162103-162108; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Subscribes to the reminder list's check; true once subscribed.
    bool Init();
    // Per frame: the hidden weapon's remaining time; noted in the panel journal until
    // the feature counts it down.
    void Update(float dt);
    void OnNotifyCheck(Event& event);
    bool IsInitialised() const { return m_bInit; }

    const HiddenWeaponInfo& GetHiddenWeaponInfo() const { return m_info; }
    // The hero's record as the feature's state message (162101) gives it.
    void SetHiddenWeaponInfo(const HiddenWeaponInfo& info) { m_info = info; }
    // The stage row of a layer, or null.
    const CHiddenWeapon* GetWeaponInfo(int layer) const;
    // The stage a skill book (item template) needs; 0 when it is no hidden-weapon book.
    int GetNeed_Level(int bookTemplateId) const;

private:
    CHiddenWeaponsLogic(const CHiddenWeaponsLogic&) = delete;
    CHiddenWeaponsLogic& operator=(const CHiddenWeaponsLogic&) = delete;

    bool m_bInit = false;
    CListenerSet m_listeners;
    HiddenWeaponInfo m_info;
    // The skill books in file order: item template, stage needed.
    std::vector<std::pair<int, int>> m_books;
    std::map<int, CHiddenWeapon> m_stages;
};

}  // namespace Dax
