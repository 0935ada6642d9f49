#include "Logic/Vip/ReceiveVipRewards.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CReceiveVipRewards::CReceiveVipRewards() {}

CReceiveVipRewards::~CReceiveVipRewards() {}

void CReceiveVipRewards::OpenUI()
{
    PanelJournal("CReceiveVipRewards::OpenUI");
}

void CReceiveVipRewards::CloseUI()
{
    PanelJournal("CReceiveVipRewards::CloseUI");
}

int CReceiveVipRewards::MessagePro(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CReceiveVipRewards::MessagePro");
    return 1;
}

void CReceiveVipRewards::Update(float dt)
{
    (void)dt;
    PanelJournal("CReceiveVipRewards::Update");
}

} // namespace Dax
