#include "Logic/Companion/GetBeautyGirlUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGetBeautyGirlUI::CGetBeautyGirlUI() {}

CGetBeautyGirlUI::~CGetBeautyGirlUI() {}

bool CGetBeautyGirlUI::CreateUI()
{
    return PanelJournal("CGetBeautyGirlUI::CreateUI");
}

int CGetBeautyGirlUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CGetBeautyGirlUI::MessageProc");
    return 1;
}

void CGetBeautyGirlUI::Update(float)
{
    PanelJournal("CGetBeautyGirlUI::Update");
}

} // namespace Dax
