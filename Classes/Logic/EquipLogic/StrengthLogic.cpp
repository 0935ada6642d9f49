#include "Logic/EquipLogic/StrengthLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStrengthLogic::CStrengthLogic()
{
    PanelJournal("CStrengthLogic::CStrengthLogic");
}

CStrengthLogic::~CStrengthLogic() {}

int CStrengthLogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CStrengthLogic::MessageProc");
    return 1;
}

void CStrengthLogic::Update(float)
{
    PanelJournal("CStrengthLogic::Update");
}

} // namespace Dax
