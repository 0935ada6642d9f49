// The hero's team, mount and marriage records: only what the enter data, the
// message table and the movement call so far. Each body grows into its own file
// when its feature lands.

#include "Eneity/Role/Role.h"

#include "Activity/Activity.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace Dax {

// ---- team exterior, mount record and marriage record ----

void CRole::ChangeTeamExterior(unsigned long long teamId, unsigned long long entityId) {
    (void)teamId;
    (void)entityId;
}

namespace {
SRoleHorseInfo* RoleHorse(SPlayHorseInfo* info) { return dynamic_cast<SRoleHorseInfo*>(info); }
}  // namespace

void CRole::SetRoleHorseBoxNum(unsigned char box) {
    if (SRoleHorseInfo* horse = RoleHorse(GetHorseInfo())) horse->cBoxNum = box;
}

void CRole::SetRoleHorseCdInfo(int cd1, int cd2) {
    if (SRoleHorseInfo* horse = RoleHorse(GetHorseInfo())) {
        horse->nCoolDown1 = cd1;
        horse->nCoolDown2 = cd2;
    }
}

void CRole::SetHorseAdvancedBless(int bless) {
    if (SRoleHorseInfo* horse = RoleHorse(GetHorseInfo())) horse->nBlessValue = bless;
}

int CRole::GetHorseAdvancedBless() {
    SRoleHorseInfo* horse = RoleHorse(GetHorseInfo());
    return horse ? horse->nBlessValue : 0;
}

}  // namespace Dax
