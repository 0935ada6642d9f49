#include "Logic/ProtectLection/ProtectLectionLogic.h"

#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"

namespace Dax {

CProtectLectionLogic::CProtectLectionLogic() {}

CProtectLectionLogic::~CProtectLectionLogic() { m_listeners.Clear(); }

bool CProtectLectionLogic::Init() {
    m_bInit = true;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    return presage &&
           m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CProtectLectionLogic::OnNotifyCheck) == 0;
}

// Amulets have no reminder of their own until their tables arrive.
void CProtectLectionLogic::OnNotifyCheck(Event& event) { (void)event; }

bool CProtectLectionLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
