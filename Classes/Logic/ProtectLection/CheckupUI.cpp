#include "Logic/ProtectLection/CheckupUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCheckupUI::CCheckupUI() {}

CCheckupUI::~CCheckupUI() {}

void CCheckupUI::OpenUI(CDataParse&)
{
    PanelJournal("CCheckupUI::OpenUI");
}

void CCheckupUI::CloseUI()
{
    PanelJournal("CCheckupUI::CloseUI");
}

} // namespace Dax
