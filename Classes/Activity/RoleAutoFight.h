#pragma once
// Automatic combat in the hero's concurrent list: shows the auto-play marker while
// it runs and, every half second of idling, attacks the hero's target when that is
// a monster of the preferred template, else picks up the nearest goods, else the
// next monster the auto-play rules choose, else now and then wanders near the base
// tile. While the hero fights it keeps picking up goods. It also answers the hero's
// death (revive with the revive item when auto-revive is on) and missing potions
// (the return-to-city item when auto-return is on).

#include "Activity/Activity.h"
#include "SDK/core/CEventDispatcher.h"

class CRoleDeadEvt;
class CMedcineGoneEvt;

namespace Dax {

class CRoleAutoFight : public CActivity {
public:
    static constexpr float kDecisionInterval = 0.5f;
    // The revive item and the return-to-city item.
    static const int kReviveItem = 1100;
    static const int kBackCityItem = 9001;
    // Notices: no revive item, no return-to-city item.
    static const int kNoReviveItemText = 102420107;
    static const int kNoBackCityItemText = 102420106;
    // Draws of the wandering walk before it settles for the base tile.
    static const int kWanderDraws = 10;

    // 0: no preferred monster template; the auto-play rules learn it too.
    explicit CRoleAutoFight(int monsterTemplate);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_AutoFight; }

    int GetMonsterTemplate() const { return m_nMonsterTemplate; }

    void CallBackRoleDie(CRoleDeadEvt& event);
    void CallBackMedGone(CMedcineGoneEvt& event);

private:
    // One decision on the selected target; true when it settled the decision.
    bool _OnTarget();
    // Touches the entity of an id when it is still registered.
    static bool _Touch(unsigned long long id);
    void _Wander();

    float m_fTimer = 0.f;
    int m_nMonsterTemplate;
    CListenerSet m_listeners;
};

}  // namespace Dax
