#pragma once
// The hidden-weapon feature's logic. What stands here so far: the singleton the
// hero's enter data creates and its start-up, which hooks the reminder check.
// The stage tables, break-through and skill books come with the feature.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

class CHiddenWeaponsLogic : public CObjectBase, public CSingleton<CHiddenWeaponsLogic> {
public:
    CHiddenWeaponsLogic();
    ~CHiddenWeaponsLogic() override;

    // 162101, 162103-162108; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Subscribes to the reminder list's check; true once subscribed.
    bool Init();
    // Per frame: the hidden weapon's remaining time; noted in the panel journal until
    // the feature counts it down.
    void Update(float dt);
    void OnNotifyCheck(Event& event);
    bool IsInitialised() const { return m_bInit; }

private:
    CHiddenWeaponsLogic(const CHiddenWeaponsLogic&) = delete;
    CHiddenWeaponsLogic& operator=(const CHiddenWeaponsLogic&) = delete;

    bool m_bInit = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
