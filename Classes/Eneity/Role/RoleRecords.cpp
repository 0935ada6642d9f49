// Hero state that other features keep on the hero: the same-team marks when the
// hero leaves its team, the fields of the hero's mount record the mount feature
// writes and reads, and the hero's copy of its marriage record.

#include "Eneity/Role/Role.h"

#include <vector>

#include "Eneity/EntityManager/EntityManager.h"
#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kSameTeamKey = "sameteam";

SRoleHorseInfo* RoleHorse(SPlayHorseInfo* info) { return dynamic_cast<SRoleHorseInfo*>(info); }

}  // namespace

void CRole::ChangeTeamExterior(unsigned long long teamId, unsigned long long entityId) {
    if (entityId != GetEntityID()) return;
    if (teamId != 0) {
        SendMsg(MsgId::kTeamPanelOpen, nullptr, 0);
        return;
    }
    std::vector<unsigned long long> members;
    CEntityManager* entities = CEntityManager::GetInstance();
    if (entities && Links().heroTeamMembers && Links().heroTeamMembers(members)) {
        for (unsigned long long memberId : members) {
            CEntity* member = entities->GetEntity(memberId);
            if (!member || !member->Isa(ECT_PLAYER) || !member->HasOtherShow(kSameTeamKey)) continue;
            member->RemoveOtherShow(kSameTeamKey);
            static_cast<CPlayer*>(member)->_ClearSameTeamNull();
        }
    }
    if (Links().dropMapTeam) Links().dropMapTeam(GetTroopID());
    _SetTroopID(0);
    SendMsg(MsgId::kTeamMapLists, nullptr, 0);
    SendMsg(MsgId::kTeamPanelClose, nullptr, 0);
}

// Only the hero's kind of mount record carries these fields; any other record
// (or none) leaves the setters without effect and the getter at 0.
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

// A whole copy: the spouse name is the hero's own string afterwards.
void CRole::SetMarryInfo(const SMarryInfo& info) { m_marry = info; }

}  // namespace Dax
