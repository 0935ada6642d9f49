#include "Logic/EquipLogic/BuyItem.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBuyItem::CBuyItem()
{
    PanelJournal("CBuyItem::CBuyItem");
}

CBuyItem::~CBuyItem() {}

int CBuyItem::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CBuyItem::MessageProc");
    return 1;
}

void CBuyItem::Update(float)
{
    PanelJournal("CBuyItem::Update");
}

} // namespace Dax
