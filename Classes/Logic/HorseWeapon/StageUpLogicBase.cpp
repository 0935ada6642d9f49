#include "Logic/HorseWeapon/StageUpLogicBase.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStageUpLogicBase::CStageUpLogicBase() {}

CStageUpLogicBase::~CStageUpLogicBase()
{
    RemoveForm();
}

int CStageUpLogicBase::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CStageUpLogicBase::MessageProc");
    return 1;
}

void CStageUpLogicBase::OpenStageUpShowUI()
{
    PanelJournal("CStageUpLogicBase::OpenStageUpShowUI");
}

void CStageUpLogicBase::CloseStageUpShowUI()
{
    PanelJournal("CStageUpLogicBase::CloseStageUpShowUI");
}

} // namespace Dax
