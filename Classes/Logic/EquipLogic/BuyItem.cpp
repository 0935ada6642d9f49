#include "Logic/EquipLogic/BuyItem.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CBuyItem::CBuyItem()
{
    PanelJournal("CBuyItem::CBuyItem");
}

CBuyItem::~CBuyItem() {}

int CBuyItem::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CBuyItem::MessageProc");
    if (id != MsgId::kQuickBuyOpen)
        return 0;
    CDataParse in(payload, length);
    const int itemId = in.ReadINT();
    const int count = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log("CBuyItem.log", "59 dropped: %u bytes", length);
        return 1;
    }
    m_nItemId = itemId;
    m_nCount = count;
    return 1;
}

void CBuyItem::Update(float)
{
    PanelJournal("CBuyItem::Update");
}

} // namespace Dax
