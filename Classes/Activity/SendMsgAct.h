#pragma once
// The hero invites a meditating player to meditate together (136202), once it
// has walked to that player. It waits while the player is not (yet) on the map
// or idle; a player busy with anything but meditation is reported once and the
// invitation ends.

#include "Activity/Activity.h"

namespace Dax {

class CSendMsgAct : public CActivity {
public:
    explicit CSendMsgAct(unsigned long long playerId) : m_llPlayerId(playerId) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_SendMsg; }
    unsigned long long GetPlayerID() const { return m_llPlayerId; }

private:
    unsigned long long m_llPlayerId;
};

}  // namespace Dax
