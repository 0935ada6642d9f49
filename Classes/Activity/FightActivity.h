#pragma once
// One skill attack of a fighter: turns it, plays the skill's attack animation,
// plays up to two skill effects on it after their own delays, launches at most
// one projectile at the target, and ends when the attack animation has played
// out. Damage comes with the fight result, not from here.
// PlayEffect is the one routine that puts an effect animation on (or at) an
// entity; buffs and fight results use it too.

#include <string>

#include "Activity/Activity.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CAttacher;

class CFightActivity : public CActivity {
public:
    // A record's delay holds this once its effect has played.
    static constexpr float kPlayed = 100.0f;

    CFightActivity() {}
    // The attacker is not owned; the target is looked up by id when needed.
    CFightActivity(CAttacher* attacher, unsigned long long targetId, int skillId, PathSeek::EDirection direction);
    // For the actions that embed one and restart it for every blow.
    explicit CFightActivity(CAttacher* attacher);

    // Nothing for an empty folder or an entity that is not registered.
    static void PlayEffect(std::string& folder, unsigned long long entityId, SEffectInfo& info);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    // Plays the effects still counting down at once, unless a switch hides them.
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_Fight; }

    void SetSkillID(int skillId) { m_nSkillID = skillId; }
    void SetDir(PathSeek::EDirection direction) { m_eDirection = direction; }
    // Kept (and logged) when no such entity is registered.
    void SetDeffender(unsigned long long targetId);

    CAttacher* GetAttacher() const { return m_pAttacher; }
    unsigned long long GetTargetID() const { return m_llTargetID; }
    int GetSkillID() const { return m_nSkillID; }
    PathSeek::EDirection GetDirection() const { return m_eDirection; }
    int GetActionID() const { return m_nActionID; }
    float GetBulletTime() const { return m_fBulletTime; }
    const std::string& GetEffectPath(int which) const;
    const SEffectInfo& GetEffectInfo(int which) const;
    bool IsLowMemory() const { return m_bLowMemory; }
    bool IsHidden() const { return m_bHidden; }

private:
    // The first and second effects and the projectile.
    enum { kFirst = 0, kSecond = 1, kBullet = 2, kSlots = 3 };

    bool _TargetExists() const;
    bool _Pending(int which) const;
    void _ReadEffects(const std::string& names);
    // The path of an effect name, its record filled from the name or, when the
    // folder is unknown, from the fallback key.
    void _FillEffect(int which, const std::string& name, const char* fallbackPath, const char* fallbackKey);
    void _LaunchBullet();

    CAttacher* m_pAttacher = nullptr;
    int m_nSkillID = 0;
    PathSeek::EDirection m_eDirection = PathSeek::EDirection_None;
    int m_nActionID = 0;
    std::string m_strPath[kSlots];
    float m_fBulletTime = 0.f;
    SEffectInfo m_info[kSlots];
    unsigned long long m_llTargetID = 0;
    bool m_bLowMemory = false;
    bool m_bHidden = false;
};

}  // namespace Dax
