#include "Logic/Shop/ShopUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CShopUI::CShopUI() {}

CShopUI::~CShopUI() {}

int CShopUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CShopUI::MessageProc");
    return 1;
}

void CShopUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CShopUI::Update");
}

} // namespace Dax
