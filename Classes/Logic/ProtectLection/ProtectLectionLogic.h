#pragma once
// The amulet feature's logic: it owns the amulet templates, keeps the hero's amulet
// record in step with the server (166101-166103, 166105), draws the hero's amulet
// effects, raises the amulet events the panels refresh on, and keeps the two to-do
// reminders (the next stage, the bless value's time left).

#include <memory>
#include <string>
#include <vector>

#include "Logic/ProtectLection/AmuletMgr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace engine {
class Sprite;
}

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
    int bless_value = 0;  // hundredths of a percent
    int bless_seconds = 0;
    std::vector<AmuletSkillInfo> skills;  // in the server's order

    void Destroy() { skills.clear(); }
};

class CProtectLectionLogic : public CObjectBase, public CSingleton<CProtectLectionLogic> {
public:
    // To-do reminder kinds.
    enum { kPresageNext = 42, kPresageBless = 43 };
    // The reminders stay off until this function opens.
    enum { kFunAmulet = 916 };

    CProtectLectionLogic();
    ~CProtectLectionLogic() override;

    // 166101-166103 and 166105; false for any other id. A short or garbled message is
    // dropped with a log line, the record as it was.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Makes the templates (once) and hooks the reminder checks and the reminder taps;
    // true once hooked.
    bool Init();
    bool IsInitialised() const { return m_bInit; }

    AmuletInfo* GetAmuletInfo() { return &m_info; }
    const AmuletInfo* GetAmuletInfo() const { return &m_info; }
    // The hero's record as the amulet messages give it.
    void SetAmuletInfo(const AmuletInfo& info) { m_info = info; }
    CAmuletMgr* GetAmuletMgr() const { return m_pMgr.get(); }

    const CAmulet* GetTempletAmulet(int amuletId) const;
    // By the teaching book's item template id.
    const CAmuletSkill* GetTempletAmuletSkill(int itemId) const;
    // The first skill level in book order with that skill id and level, or null.
    const CAmuletSkill* GetTempletAmuletSkillBySkillID(int skillId, int level) const;
    const CAmuletSkillAdd* GetTempletAmuletSkillAdd(const std::string& id) const;

    // Stage arithmetic on the hero's amulet id.
    int GetNextAmulet() const;
    const CAmulet* GetNextStarAmulet() const;
    int GetNextFullAmulet() const;
    int GetPreActivityAmulet(int amuletId) const;
    int GetNextActivityAmulet(int amuletId) const;

    // The current stage's material: item id and count, both untouched without a template
    // or a readable "<id>_<count>".
    void GetNeed_Item(int& itemId, int& count) const;
    int GetStageUpCopper() const;
    // A new sprite of the item's image, or null without such an item.
    engine::Sprite* CreateSkillBookSpr(int itemTemplateId) const;

    void UPLEVEL(Event& event);
    void BLESS(Event& event);
    void ClickNotify(Event& event);

private:
    CProtectLectionLogic(const CProtectLectionLogic&) = delete;
    CProtectLectionLogic& operator=(const CProtectLectionLogic&) = delete;

    bool _OnRecord(const void* payload, unsigned int length);
    bool _OnLevelUp(const void* payload, unsigned int length);
    bool _OnSetSkill(const void* payload, unsigned int length);
    bool _OnAppraisal(const void* payload, unsigned int length);
    void _ShowOnHero() const;

    bool m_bInit = false;
    CListenerSet m_listeners;
    AmuletInfo m_info;
    std::unique_ptr<CAmuletMgr> m_pMgr;
};

}  // namespace Dax
