#include "Logic/Shop/FirstRechargeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFirstRechargeUI::CFirstRechargeUI() {}

CFirstRechargeUI::~CFirstRechargeUI() {}

void CFirstRechargeUI::Init(float x, float y)
{
    (void)x;
    (void)y;
    PanelJournal("CFirstRechargeUI::Init");
}

void CFirstRechargeUI::Destroy()
{
    PanelJournal("CFirstRechargeUI::Destroy");
}

int CFirstRechargeUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFirstRechargeUI::MessageProc");
    return 1;
}

void CFirstRechargeUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CFirstRechargeUI::Update");
}

} // namespace Dax
