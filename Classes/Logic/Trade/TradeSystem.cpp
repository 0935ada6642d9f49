#include "Logic/Trade/TradeSystem.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kNoEmptySlotText = 105220010;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}
}  // namespace

ItemWidgetGroup::ItemWidgetGroup() {}
ItemWidgetGroup::~ItemWidgetGroup() {}
ItemWidgetGroup::ItemWidgetGroup(ItemWidgetGroup&&) = default;
ItemWidgetGroup& ItemWidgetGroup::operator=(ItemWidgetGroup&&) = default;

void ItemWidgetGroup::Reset()
{
    nCell = -1;
    ullInstanceId = 0;
    pItem.reset();
}

CTradeSystem::CTradeSystem() {}

CTradeSystem::~CTradeSystem() {}

void CTradeSystem::Update(float dt) { (void)dt; }

bool CTradeSystem::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CTradeSystem::TradeRequest(unsigned long long playerId) {
    CDataBuff buff;
    buff.PushInt(MsgId::kTradeLaunch);
    buff.PushUInt64(playerId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

}  // namespace Dax

namespace Dax {

void CTradeSystem::_BuildSlots()
{
    m_vecSlots.clear();
    m_vecSlots.resize(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i)
        m_vecSlots[static_cast<size_t>(i)].index = i;
}

ItemWidgetGroup* CTradeSystem::GetSlot(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vecSlots.size()))
        return nullptr;
    return &m_vecSlots[static_cast<size_t>(index)];
}

int CTradeSystem::_GetEmptyPos() const
{
    for (int i = kFirstOwnSlot; i < kSlotCount && i < static_cast<int>(m_vecSlots.size()); ++i)
        if (!m_vecSlots[static_cast<size_t>(i)].pItem)
            return i;
    return -1;
}

void CTradeSystem::AddTradeItem(unsigned long long instanceId, int slot, int cell)
{
    (void)cell;
    if (slot < 0 || slot >= kSlotCount)
        slot = _GetEmptyPos();
    if (slot == -1) {
        const std::string text = UIText(kNoEmptySlotText);
        SendNoticeMsg(1, text.c_str());
        return;
    }
    if (ItemWidgetGroup* taken = GetSlot(slot)) {
        if (taken->nCell != 0 && taken->ullInstanceId != 0) {
            CDataBuff remove;
            remove.PushInt(static_cast<int>(MsgId::kTradeRemoveItem));
            remove.PushUInt64(taken->ullInstanceId);
            Send(remove);
        }
    }
    CDataBuff put;
    put.PushInt(static_cast<int>(MsgId::kTradeIntoItem));
    put.PushShort(static_cast<short>(slot));
    put.PushUInt64(instanceId);
    Send(put);
}

}  // namespace Dax
