#include "Logic/zone/ClassicBattleLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CClassicBattleLogic::CClassicBattleLogic() {}

CClassicBattleLogic::~CClassicBattleLogic() {}

void CClassicBattleLogic::GetBattleInfo(bool flag)
{
    (void)flag;
    PanelJournal("CClassicBattleLogic::GetBattleInfo");
}

int CClassicBattleLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CClassicBattleLogic::MessageProc");
    return 1;
}

void CClassicBattleLogic::Update(float dt)
{
    (void)dt;
    PanelJournal("CClassicBattleLogic::Update");
}

} // namespace Dax
