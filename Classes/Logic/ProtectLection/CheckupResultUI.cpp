#include "Logic/ProtectLection/CheckupResultUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCheckupResultUI::CCheckupResultUI() {}

CCheckupResultUI::~CCheckupResultUI() {}

void CCheckupResultUI::OpenUI(CDataParse&)
{
    PanelJournal("CCheckupResultUI::OpenUI");
}

void CCheckupResultUI::ChangeShow(CDataParse&)
{
    PanelJournal("CCheckupResultUI::ChangeShow");
}

void CCheckupResultUI::CloseUI()
{
    PanelJournal("CCheckupResultUI::CloseUI");
}

void CCheckupResultUI::update(float)
{
    PanelJournal("CCheckupResultUI::update");
}

} // namespace Dax
