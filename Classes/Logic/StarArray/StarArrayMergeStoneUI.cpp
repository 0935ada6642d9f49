#include "Logic/StarArray/StarArrayMergeStoneUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStarArrayMergeStoneUI::CStarArrayMergeStoneUI() {}

CStarArrayMergeStoneUI::~CStarArrayMergeStoneUI() {}

bool CStarArrayMergeStoneUI::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CStarArrayMergeStoneUI::CreateUI");
}

int CStarArrayMergeStoneUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CStarArrayMergeStoneUI::MessageProc");
    return 1;
}

} // namespace Dax
