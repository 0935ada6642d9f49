#include "Logic/Companion/GetBeautyByPhoneUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGetBeautyByPhoneUI::CGetBeautyByPhoneUI()
{
    PanelJournal("CGetBeautyByPhoneUI::CGetBeautyByPhoneUI");
}

CGetBeautyByPhoneUI::~CGetBeautyByPhoneUI() {}

void CGetBeautyByPhoneUI::CreateUI(const void*, unsigned int)
{
    PanelJournal("CGetBeautyByPhoneUI::CreateUI");
}

void CGetBeautyByPhoneUI::CloseUI()
{
    PanelJournal("CGetBeautyByPhoneUI::CloseUI");
}

int CGetBeautyByPhoneUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CGetBeautyByPhoneUI::MessageProc");
    return 1;
}

void CGetBeautyByPhoneUI::Update(float)
{
    PanelJournal("CGetBeautyByPhoneUI::Update");
}

} // namespace Dax
