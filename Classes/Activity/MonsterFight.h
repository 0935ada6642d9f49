#pragma once
// A monster's chase-and-attack on the hero (type 6), made only by the login
// screen's fight demonstration: the hero's fight machine with the monster's own
// skill, a range one tile longer, a plain walk, and no server: each blow posts
// the client its own fight result 102102.

#include "Activity/Activity.h"
#include "Activity/FightActivity.h"
#include "Activity/MoveActivity.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CMonster;

class CMonsterFight : public CActivity {
public:
    // The monster is not owned; a null monster ends the action at once.
    CMonsterFight(int skillId, CMonster* monster);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool LeaveActivity(float dt) override;
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_ChaseFight; }

    // Restarts the inner attack with the action's skill on the hero.
    void AttackOnce(int skillId, PathSeek::EDirection direction);
    // A path to `offset` tiles short of the hero's tile, on the monster's side.
    void UpdateChaseWay(int offset, PathSeek::Position targetTile, CMonster* monster);

    int GetSkillID() const { return m_nSkillID; }
    int GetFightState() const { return m_nFightState; }
    float GetAttackTimer() const { return m_fAttackTimer; }
    CMoveActivity& GetMove() { return m_move; }
    CFightActivity& GetAttack() { return m_attack; }

    // attack interval (ms) / 1.16 / 1000, at least 0.6 s.
    static float AttackInterval(unsigned int intervalMs);

private:
    bool _FightPossible();

    CMoveActivity m_move;
    CFightActivity m_attack;
    CMonster* m_pMonster;
    int m_nSkillID;
    float m_fAttackTimer = 100.f;
    int m_nFightState = 0;
    PathSeek::Position m_chaseTile;
};

}  // namespace Dax
