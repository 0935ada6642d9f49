#pragma once
// The amulet feature's logic. What stands here so far: the singleton the hero's
// enter data creates and its start-up, which hooks the reminder check. The
// amulet template manager, stage-up and skill books come with the feature.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

class CProtectLectionLogic : public CObjectBase, public CSingleton<CProtectLectionLogic> {
public:
    CProtectLectionLogic();
    ~CProtectLectionLogic() override;

    // 166101-166103, 166105; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Hooks the reminder list's check; true once hooked.
    bool Init();
    void OnNotifyCheck(Event& event);
    bool IsInitialised() const { return m_bInit; }

private:
    CProtectLectionLogic(const CProtectLectionLogic&) = delete;
    CProtectLectionLogic& operator=(const CProtectLectionLogic&) = delete;

    bool m_bInit = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
