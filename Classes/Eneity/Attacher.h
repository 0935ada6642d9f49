#pragma once
// A mover that fights: attack attributes, the skills it owns with their
// cool-downs, and the fight messages of module 102 — an attack start queues a
// fight action on the attacker, a fight result shows effects, a skill sound and
// hit words over the entity that was hit. Main thread only.

#include <list>
#include <string>

#include "Eneity/Mover.h"
#include "Utility/SkillBuffInfo.h"

namespace Dax {

class CDataParse;
struct SEffectInfo;

// What a fighter needs of the local hero. The hero fills it once it exists;
// without one no hero exists.
class IHeroLink {
public:
    virtual ~IHeroLink() {}
    // 0 while there is no hero.
    virtual unsigned long long GetHeroID() = 0;
    virtual unsigned long long GetHeroTargetID() = 0;
};

class CAttacher : public CMover {
public:
    typedef std::list<SSkillInfo> SkillList;

    CAttacher();
    ~CAttacher() override;

    EClassType ClassType() override { return ECT_ATTACHER; }
    bool Isa(EClassType type) override { return type == ECT_ATTACHER || CMover::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;

    // 102102 on the entity that was hit; the hero adds its own handling.
    virtual void OnFightResult(CDataParse& parse);

    // Below 0 gives 0.
    void _AddAttack(int d);
    // Below 0 gives 0, else kept to 16 bits.
    void _AddCrit(int d);
    void _AddAttackSpeed(int d);

    int GetAttack() const { return m_nAttack; }
    unsigned short GetCrit() const { return m_nCrit; }
    unsigned short GetAttackSpeed() const { return m_nAttackSpeed; }
    unsigned long long GetDefaultSkillID() const { return m_llDefaultSkillID; }
    void SetDefaultSkillID(unsigned long long id) { m_llDefaultSkillID = id; }
    SkillList& GetSkillList() { return m_listSkill; }

    // False, nothing changed, when the instance id is already there.
    bool AddSkill(SSkillInfo& skill);
    bool DelSkill(unsigned long long instanceId);
    // The first entry with that skill id, null when none.
    SSkillInfo* GetSkill(int skillId);
    void ClearSkillList();
    // Every owned skill of the cool-down group starts its cool-down anew.
    void SkillCDReSet(float seconds, int group);

    // Not owned; null when there is no hero.
    static void SetHeroLink(IHeroLink* link) { s_pHeroLink = link; }
    static IHeroLink* GetHeroLink() { return s_pHeroLink; }

protected:
    void _OnStartAttack(CDataParse& parse);
    void _OnFightFailed(CDataParse& parse);
    // The two ways a fight result reaches the screen.
    virtual void _PlayFightEffect(std::string& path, SEffectInfo& info);
    virtual void _ShowHitWords(EFightResultType type, int amount);
    // 0 while there is no hero.
    static unsigned long long _HeroID();

    int m_nAttack = 0;
    unsigned short m_nCrit = 0;
    unsigned short m_nAttackSpeed = 0;
    SkillList m_listSkill;
    unsigned long long m_llDefaultSkillID = 0;

private:
    static IHeroLink* s_pHeroLink;
};

}  // namespace Dax
