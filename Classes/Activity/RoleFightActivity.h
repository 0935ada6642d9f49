#pragma once
// The hero's chase-and-attack on its current target (type 6), queued by the
// hero's StartFight and StartFightEx with a stand after it. Each frame it reads
// the hero's current target, chases it along a found path until it is within
// the skill's range, then strikes at the skill's pace: every blow is asked of
// the server and played at once by the inner attack. It chases again when the
// target gets away. It ends when cancelled or when the fight is no longer
// possible (hero or target gone, target dead or not to be hit, hero in water,
// no usable skill, target no foe and not the one that hurt the hero); a cancel
// first lets the inner walk reach its next tile and flushes pending effects.

#include "Activity/Activity.h"
#include "Activity/FightActivity.h"
#include "Activity/RoleMoveActivity.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CEntity;
struct SkillData_add;

class CRoleFightActivity : public CActivity {
public:
    // Blows never come faster than this, in seconds.
    static constexpr float kMinInterval = 0.6f;
    // Unaligned this long while striking, a line skill chases again.
    static constexpr float kAlignWait = 0.5f;
    enum EFightState { kUndecided = 0, kChasing = 1, kStriking = 2 };

    // Reads the hero's current target; 0 without a hero.
    CRoleFightActivity();

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool LeaveActivity(float dt) override;
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_ChaseFight; }

    // The next step of the inner attack starts a new blow with these.
    void SetFightParam(int skillId, PathSeek::EDirection direction, unsigned long long targetId);
    // SetFightParam on the hero's target when it is a defender.
    void AttackOnce(int skillId, PathSeek::EDirection direction);
    // 102201 (monster), 102202 (player) or 102204 (pet, with its owner); nothing for
    // other targets or an unknown skill. The login demonstration also posts itself the result.
    void SendAttackMessage(int skillId, PathSeek::EDirection direction);
    // One frame of a line skill, which strikes only from a line through the target.
    void SpecialSkillAttack(int skillId, CEntity* target, float dt);
    // True when a line skill is used from off the eight lines through the target.
    bool SpecialChaseWay(int skillId, PathSeek::Position targetTile);
    // A new chase path to `offset` tiles short of the target tile, on the hero's side.
    void UpdateChaseWay(int offset, PathSeek::Position targetTile);

    unsigned long long GetTargetID() const { return m_llTargetID; }
    int GetFightState() const { return m_nFightState; }
    PathSeek::Position GetChaseTile() const { return m_chaseTile; }
    float GetAttackTimer() const { return m_fAttackTimer; }
    CRoleMoveActivity& GetMove() { return m_move; }
    CFightActivity& GetAttack() { return m_attack; }

    // The interval between blows: attack interval (ms) / (1 + attack speed / 1000), at least 0.6 s.
    static float AttackInterval(unsigned int intervalMs, unsigned int attackSpeed);
    // The tile distance for a range: the larger axis difference, one range less on an exact
    // diagonal (or the same tile), and never more than the pixel distance in whole tiles.
    // Returns the distance; `range` comes back reduced when the diagonal rule applies.
    static int TileDistance(PathSeek::Position from, PathSeek::Position to, float fromPx, float fromPy,
                            float toPx, float toPy, int& range);

    // The fight can go on this frame; clears the hero's target when it is gone or dead.
    static bool FightPossible();

private:
    // The record of this frame's blow: the default skill, or the plain attack without the MP
    // for it; null when none is usable.
    const SkillData_add* _ChooseSkill();
    void _Blow(const SkillData_add& skill, CEntity& target, float interval);

    CRoleMoveActivity m_move;
    CFightActivity m_attack;
    unsigned long long m_llTargetID = 0;
    float m_fAttackTimer = 100.f;
    float m_fAlignTimer = 0.f;
    int m_nRangeCap = 100;
    int m_nFightState = kUndecided;
    PathSeek::Position m_chaseTile;
};

}  // namespace Dax
