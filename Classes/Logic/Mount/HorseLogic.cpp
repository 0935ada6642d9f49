#include "Logic/Mount/HorseLogic.h"

#include "Activity/HorseUpActivity.h"
#include "Eneity/Role/Role.h"

namespace Dax {

CHorseLogic::CHorseLogic() {}

CHorseLogic::~CHorseLogic() {}

void CHorseLogic::OnAdvanceResult(int bless) {
    if (CRole* hero = CRole::GetInstance()) hero->SetHorseAdvancedBless(bless);
}

int CHorseLogic::GetBless() const {
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetHorseAdvancedBless() : 0;
}

void CHorseLogic::SetBoxNum(unsigned char box) {
    if (CRole* hero = CRole::GetInstance()) hero->SetRoleHorseBoxNum(box);
}

void CHorseLogic::SetCoolDowns(int first, int second) {
    if (CRole* hero = CRole::GetInstance()) hero->SetRoleHorseCdInfo(first, second);
}

void CHorseLogic::OnRideState(int state, short horseId) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    if (state == 1)
        hero->AppendActivity(new CHorseUpActivity(hero, horseId));
    else if (state == 0)
        hero->HorseDown();
}

}  // namespace Dax
