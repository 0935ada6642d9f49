#include "Logic/Package/BatchUseItem.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBatchUseItem::CBatchUseItem()
{
    PanelJournal("CBatchUseItem::CBatchUseItem");
}

CBatchUseItem::~CBatchUseItem() {}

int CBatchUseItem::MsgProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CBatchUseItem::MsgProc");
    return 1;
}

void CBatchUseItem::Update(float)
{
    PanelJournal("CBatchUseItem::Update");
}

} // namespace Dax
