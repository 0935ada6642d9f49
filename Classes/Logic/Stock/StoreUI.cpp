#include "Logic/Stock/StoreUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStoreUI::CStoreUI()
{
    PanelJournal("CStoreUI::CStoreUI");
}

CStoreUI::~CStoreUI() {}

void CStoreUI::CreateUI(const void*, unsigned int)
{
    PanelJournal("CStoreUI::CreateUI");
}

void CStoreUI::CloseUI()
{
    PanelJournal("CStoreUI::CloseUI");
}

int CStoreUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CStoreUI::MessageProc");
    return 1;
}

void CStoreUI::Update(float)
{
    PanelJournal("CStoreUI::Update");
}

} // namespace Dax
