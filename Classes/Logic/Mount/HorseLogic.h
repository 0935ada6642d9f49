#pragma once
// The mount logic. What stands here so far: what it keeps on the hero (the
// advancement bless value, the box number, the cool-downs) and the riding state
// that mounts or dismounts the hero. The panels, skills and stage tables come
// with the feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CHorseLogic : public CSingleton<CHorseLogic> {
public:
    CHorseLogic();
    virtual ~CHorseLogic();

    // A new mount logic for the UI hub, which owns it; null when it cannot be made.
    static CHorseLogic* Create();
    // Client 245 and 252-258 and the server ids of module 126; noted in the panel
    // journal until the panels are built. The riding state 126103 is read already.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // An advancement result: the new bless value goes into the hero's mount record.
    void OnAdvanceResult(int bless);
    // The hero's bless value; 0 without a hero or before its mount record.
    int GetBless() const;
    void SetBoxNum(unsigned char box);
    void SetCoolDowns(int first, int second);
    // The hero's riding state: _ResRidingState for the hero.
    void OnRideState(int state, short horseId);
    // A player mounts (ride 1) or dismounts (ride 0); any other value changes
    // nothing. Mounting plays the hop first and then resumes what the player was
    // doing; an auto-travel at the head lifts its path-finding mark above the mount.
    void _ResRidingState(unsigned long long playerId, short horseId, unsigned char ride);

private:
    // 126103 {64-bit player id, 16-bit mount id, 8-bit ride}: the ride, and for the hero
    // "UpOrDownEvent" on the public bus; a short message is dropped.
    void _OnRideStateMsg(const void* payload, unsigned int length);

    CHorseLogic(const CHorseLogic&) = delete;
    CHorseLogic& operator=(const CHorseLogic&) = delete;
};

}  // namespace Dax
