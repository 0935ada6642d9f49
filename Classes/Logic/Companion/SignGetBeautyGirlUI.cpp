#include "Logic/Companion/SignGetBeautyGirlUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSignGetBeautyGirlUI::CSignGetBeautyGirlUI() {}

CSignGetBeautyGirlUI::~CSignGetBeautyGirlUI() {}

bool CSignGetBeautyGirlUI::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CSignGetBeautyGirlUI::CreateUI");
}

int CSignGetBeautyGirlUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CSignGetBeautyGirlUI::MessageProc");
    return 1;
}

} // namespace Dax
