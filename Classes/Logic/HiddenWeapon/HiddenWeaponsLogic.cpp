#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"

#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CHiddenWeaponsLogic::CHiddenWeaponsLogic() {}

CHiddenWeaponsLogic::~CHiddenWeaponsLogic() { m_listeners.Clear(); }

bool CHiddenWeaponsLogic::Init() {
    m_bInit = true;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    return presage &&
           m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CHiddenWeaponsLogic::OnNotifyCheck) == 0;
}

// The hidden weapon has no reminder of its own until its tables arrive.
void CHiddenWeaponsLogic::OnNotifyCheck(Event& event) { (void)event; }

bool CHiddenWeaponsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CHiddenWeaponsLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CHiddenWeaponsLogic::Update");
}

}  // namespace Dax
