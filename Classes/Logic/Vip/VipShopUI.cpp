#include "Logic/Vip/VipShopUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CVipShopUI::CVipShopUI() {}

CVipShopUI::~CVipShopUI() {}

void CVipShopUI::Init()
{
    PanelJournal("CVipShopUI::Init");
}

int CVipShopUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CVipShopUI::MessageProc");
    return 1;
}

} // namespace Dax
