#pragma once
// The visible missile of a skill: a client-only mover with no server id that
// lives in the registry's temporary list. Its show is a single looping
// animation turned towards the target's body; its flight is the bullet action
// in its own queue. Main thread only.

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Eneity/Mover.h"

namespace Dax {

class CBullet : public CMover {
public:
    explicit CBullet(unsigned long long targetId) : m_nTargetID(targetId) {}

    // Reports the mover's code and answers as a mover.
    EClassType ClassType() override { return ECT_MOVER; }
    bool Isa(EClassType type) override { return CMover::Isa(type); }
    // Never built from templates.
    bool InitTemplate(CDataParse& in) override {
        (void)in;
        return false;
    }
    bool InitInstance(void* data) override {
        (void)data;
        return false;
    }
    void Copy(ITemplet* templet) override { (void)templet; }
    void CreateShowObject() override;

    float GetTime() const { return m_fTime; }
    void SetTime(float time) { m_fTime = time; }
    using CEntity::SetActionID;
    void SetActionID(int action) { m_nActionID = action; }
    int GetBulletActionID() const { return m_nActionID; }
    void SetShowResPath(const std::string& path) { m_strShowResPath = path; }
    const std::string& GetShowResPath() const { return m_strShowResPath; }
    void SetEffect(const SEffectInfo& effect) { m_effect = effect; }
    const SEffectInfo& GetEffect() const { return m_effect; }
    unsigned long long GetTargetID() const { return m_nTargetID; }
    int GetSkillID() const { return m_nSkillID; }
    void SetSkillID(int skillId) { m_nSkillID = skillId; }

    // Whole degrees clockwise from straight up the map for an offset (map pixels,
    // y down) towards the aim point; a vertical offset counts dx as 0.01, so
    // straight up is 359 and straight down 179.
    static int AimAngle(float dx, float dy);

private:
    float m_fTime = 0.f;
    int m_nActionID = 0;
    std::string m_strShowResPath;
    SEffectInfo m_effect;
    unsigned long long m_nTargetID;
    int m_nSkillID = 0;
};

}  // namespace Dax
