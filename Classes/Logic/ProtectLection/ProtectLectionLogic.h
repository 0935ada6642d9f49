#pragma once
// The amulet feature's logic. What stands here so far: the singleton the hero's
// enter data creates and its start-up, which hooks the reminder check and reads the
// amulet stages ("res/d_amulet.res") and skill levels ("res/d_amulet_skill.res"), and
// the hero's amulet record (empty until the feature's messages are read). Stage-up,
// skill books and appraisal come with the feature.

#include <map>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

// One learnt amulet skill.
struct AmuletSkillInfo {
    unsigned char slot = 0;  // 1-based skill slot
    int skill_id = 0;
    int skill_level = 0;
};

// The hero's amulet record.
struct AmuletInfo {
    int fqamulet_id = 0;
    int amulet_id = 0;  // layer x 10 + star; 0 without an amulet
    int lost_seconds = 0;
    int bless_value = 0;
    int bless_seconds = 0;
    std::vector<AmuletSkillInfo> skills;  // in the server's order
};

// One amulet stage (a row of "res/d_amulet.res", 33 columns; key = the amulet id).
class CAmulet {
public:
    int GetAmuletID() const { return m_nId; }
    int get_layer() const { return m_nLayer; }
    int get_star() const { return m_nStar; }

private:
    friend class CProtectLectionLogic;
    int m_nId = 0;     // 1
    int m_nLayer = 0;  // 2
    int m_nStar = 0;   // 3
};

// One amulet skill level, taught by one skill book (a row of "res/d_amulet_skill.res",
// 10 columns; key = the book's item template id).
class CAmuletSkill {
public:
    int get_item_id() const { return m_nItemId; }
    int get_skill_id() const { return m_nSkillId; }
    int get_skill_level() const { return m_nSkillLevel; }

private:
    friend class CProtectLectionLogic;
    int m_nItemId = 0;      // 1
    int m_nSkillId = 0;     // 2
    int m_nSkillLevel = 0;  // 3
};

class CProtectLectionLogic : public CObjectBase, public CSingleton<CProtectLectionLogic> {
public:
    CProtectLectionLogic();
    ~CProtectLectionLogic() override;

    // 166101-166103, 166105; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Hooks the reminder list's check; true once hooked.
    bool Init();
    void OnNotifyCheck(Event& event);
    bool IsInitialised() const { return m_bInit; }

    const AmuletInfo& GetAmuletInfo() const { return m_info; }
    // The hero's record as the amulet messages (166101 and on) give it.
    void SetAmuletInfo(const AmuletInfo& info) { m_info = info; }
    // The first skill level in book order with that skill id and level, or null.
    const CAmuletSkill* GetTempletAmuletSkillBySkillID(int skillId, int level) const;
    const CAmulet* GetTempletAmulet(int amuletId) const;

private:
    CProtectLectionLogic(const CProtectLectionLogic&) = delete;
    CProtectLectionLogic& operator=(const CProtectLectionLogic&) = delete;

    void _ReadTables();

    bool m_bInit = false;
    CListenerSet m_listeners;
    AmuletInfo m_info;
    std::map<int, CAmulet> m_amulets;
    std::map<int, CAmuletSkill> m_skills;  // by book item id
};

}  // namespace Dax
