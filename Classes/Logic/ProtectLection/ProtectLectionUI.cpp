#include "Logic/ProtectLection/ProtectLectionUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CProtectLectionUI::CProtectLectionUI() {}

CProtectLectionUI::~CProtectLectionUI() {}

bool CProtectLectionUI::Init(EAMULETUI_Type page)
{
    m_ePage = page;
    return PanelJournal("CProtectLectionUI::Init");
}

void CProtectLectionUI::Destroy()
{
    PanelJournal("CProtectLectionUI::Destroy");
}

int CProtectLectionUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CProtectLectionUI::MessageProc");
    return 1;
}

void CProtectLectionUI::Update(float)
{
    PanelJournal("CProtectLectionUI::Update");
}

} // namespace Dax
