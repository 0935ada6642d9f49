#include "Activity/TaskUI/TaskUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTaskUI::CTaskUI()
{
    PanelJournal("CTaskUI::CTaskUI");
}

CTaskUI::~CTaskUI() {}

void CTaskUI::Init()
{
    PanelJournal("CTaskUI::Init");
}

void CTaskUI::SelectPage(int page)
{
    PanelJournal("CTaskUI::SelectPage");
    m_nPage = page;
}

} // namespace Dax
