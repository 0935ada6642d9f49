#pragma once
// Another player's meditation, alone or in double cultivation with a player or
// a beauty: the spot, facing, pose and glow follow the sit type, the player's
// sex and whether pets take part.

#include "Activity/SitdownActivity.h"

namespace Dax {

class CPlayer;

class CPlayerSitdownActivity : public CSitdownActivity {
public:
    // The player is not owned. A record naming neither slot as the player is reported
    // and leaves the spot, partner and pets 0.
    CPlayerSitdownActivity(CPlayer* player, const SSitdownParams& params);

    bool InitActivity() override;
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_PlayerSitdown; }
    void Reset(const SSitdownParams& params) override;
    void _GetSitdownEffects(EffectList& effects) override;
    int _GetSitdownDir() override;
    int _GetSitdownAction() override;
    float _GetSitdownPixelOffsetX() override;
    float _GetSitdownPixelOffsetY() override;

    unsigned long long GetPartnerID() const { return m_llPartnerID; }
    int GetSpotX() const { return m_nSpotX; }
    int GetSpotY() const { return m_nSpotY; }
    unsigned long long GetOwnPetID() const { return m_llOwnPetID; }
    unsigned long long GetPartnerPetID() const { return m_llPartnerPetID; }

protected:
    // The player side of the start, before the base steps.
    void _PlayerInit();
    bool _HasPets() const { return m_llOwnPetID != 0 || m_llPartnerPetID != 0; }
    int _Sex() const;

    CPlayer* m_pPlayer;
    unsigned long long m_llPartnerID = 0;
    int m_nSpotX = 0;
    int m_nSpotY = 0;
    unsigned long long m_llOwnPetID = 0;
    unsigned long long m_llPartnerPetID = 0;
};

}  // namespace Dax
