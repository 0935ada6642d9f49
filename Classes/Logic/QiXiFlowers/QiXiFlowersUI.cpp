#include "Logic/QiXiFlowers/QiXiFlowersUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CQiXiFlowersUI::CQiXiFlowersUI() {}

CQiXiFlowersUI::~CQiXiFlowersUI() {}

void CQiXiFlowersUI::Init()
{
    PanelJournal("CQiXiFlowersUI::Init");
}

void CQiXiFlowersUI::Destroy()
{
    PanelJournal("CQiXiFlowersUI::Destroy");
}

int CQiXiFlowersUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CQiXiFlowersUI::MessageProc");
    return 1;
}

} // namespace Dax
