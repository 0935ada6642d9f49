#pragma once
// A pet's meditation beside its master: sit type 2 beside a master in double
// cultivation with a player, 3 as the beauty of a double cultivation. The pet
// finds its master through its owner id each time; without one it waits to
// start, and a running pet keeps its spot.

#include "Activity/SitdownActivity.h"

namespace Dax {

class CPet;
class CPlayer;

class CPetSitdownActivity : public CSitdownActivity {
public:
    // Map pixels beside the master's tile centre in a double cultivation with a player.
    static const int kBesideMaster = 70;
    // Beside its own spot when the master is missing.
    static const int kNoMasterOffset = 6;

    // The pet is not owned.
    CPetSitdownActivity(CPet* pet, unsigned char type);

    // Waits (status unchanged) while the master is missing.
    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_PetSitdown; }
    void _GetSitdownEffects(EffectList& effects) override;
    int _GetSitdownDir() override;
    int _GetSitdownAction() override;
    float _GetSitdownPixelOffsetX() override;
    float _GetSitdownPixelOffsetY() override;

    // The player registered under the pet's owner id; null (with a report when the entity
    // is no player) otherwise.
    CPlayer* _GetMaster();

private:
    // Outside types 2 and 3 the pet takes its master's meditation state.
    void _FollowMasterType();

    CPet* m_pPet;
};

}  // namespace Dax
