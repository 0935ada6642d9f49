/*
 * Runs one shared routine for HP, MP and SP in turn, each with its own pair of CAutoMachineRule
 * members: one tells whether recovery is needed, the other finds the item. The bag then gets a
 * request to use it.
 */
#include "Activity/RoleAutoRevert.h"

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"

namespace Dax {

namespace {

typedef bool (CAutoMachineRule::*NeedQuery)();
typedef int (CAutoMachineRule::*PotionQuery)(unsigned long long&);

void Revert(CAutoMachineRule& rule, NeedQuery need, PotionQuery find, bool reportMissing) {
    if (!(rule.*need)()) return;
    unsigned long long id = 0;
    const int found = (rule.*find)(id);
    // The id is used only on kFound; a result other than kFound or kNoPotion passes silently.
    if (found == CAutoMachineRule::kFound) {
        if (CBackPackage* bag = CBackPackage::GetInstance()) bag->ReqUseItem(id, 1);
    } else if (found == CAutoMachineRule::kNoPotion && reportMissing) {
        CMedcineGoneEvt gone;
        if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(gone);
    }
}

}  // namespace

float& CRoleAutoRevert::Timer() {
    static float s_timer = 0.f;
    return s_timer;
}

bool CRoleAutoRevert::DoActivity(float dt) {
    float& timer = Timer();
    timer += dt;
    if (timer <= kPassInterval) return true;
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) {
        Revert(*rule, &CAutoMachineRule::NeedRevertHP, &CAutoMachineRule::FindRevertHPMedic, true);
        // Each call reports on its own, so missing both HP and MP potions raises the event twice
        // in one pass.
        Revert(*rule, &CAutoMachineRule::NeedRevertMP, &CAutoMachineRule::FindRevertMPMedic, true);
        Revert(*rule, &CAutoMachineRule::NeedRevertSP, &CAutoMachineRule::FindRevertSPMedic, false);
    }
    // Cleared, not reduced by the interval: at 2.3 seconds the extra 0.3 is dropped.
    timer = 0.f;
    return true;
}

}  // namespace Dax
