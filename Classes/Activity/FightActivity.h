#pragma once
// One skill attack of a fighter. PlayEffect is the one routine that puts an
// effect animation on (or at) an entity; buffs and fight results use it too.

#include <string>

#include "Activity/Activity.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CAttacher;

class CFightActivity : public CActivity {
public:
    CFightActivity() {}
    // The attacker is not owned; the target is looked up by id when needed.
    CFightActivity(CAttacher* attacher, unsigned long long targetId, int skillId, PathSeek::EDirection direction)
        : m_pAttacher(attacher), m_llTargetID(targetId), m_nSkillID(skillId), m_eDirection(direction) {}

    // Nothing for an empty folder or an entity that is not registered.
    static void PlayEffect(std::string& folder, unsigned long long entityId, SEffectInfo& info);

    Activity_Type GetActivityType() override { return EActivity_Fight; }

    CAttacher* GetAttacher() const { return m_pAttacher; }
    unsigned long long GetTargetID() const { return m_llTargetID; }
    int GetSkillID() const { return m_nSkillID; }
    PathSeek::EDirection GetDirection() const { return m_eDirection; }

protected:
    CAttacher* m_pAttacher = nullptr;
    unsigned long long m_llTargetID = 0;
    int m_nSkillID = 0;
    PathSeek::EDirection m_eDirection = PathSeek::EDirection_None;
};

}  // namespace Dax
