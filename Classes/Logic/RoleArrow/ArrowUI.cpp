#include "Logic/RoleArrow/ArrowUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CArrowUI::CArrowUI() {}

CArrowUI::~CArrowUI() {}

void CArrowUI::OpenUI()
{
    PanelJournal("CArrowUI::OpenUI");
}

void CArrowUI::CloseUI()
{
    PanelJournal("CArrowUI::CloseUI");
}

void CArrowUI::Update(float)
{
    PanelJournal("CArrowUI::Update");
}

} // namespace Dax
