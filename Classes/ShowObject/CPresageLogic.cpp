#include "ShowObject/CPresageLogic.h"

#include "SDK/core/Assert.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

CPresageLogic::CPresageLogic()
{
}

CPresageLogic::~CPresageLogic()
{
}

void CPresageLogic::Init()
{
    // A new login starts without the previous player's reminders.
    m_userItems.clear();
}

void CPresageLogic::ClearUserData()
{
    m_userItems.clear();
}

void CPresageLogic::Destroy()
{
    m_userItems.clear();
    m_items.clear();
}

bool CPresageLogic::HasItem(int id) const
{
    for (const SPresageItem& item : m_userItems)
        if (item.nType == id)
            return true;
    for (const SPresageItem& item : m_items)
        if (item.nType == id)
            return true;
    return false;
}

std::string CPresageLogic::GetShowFormat(int id) const
{
    for (const SPresageItem& item : m_userItems)
        if (item.nType == id)
            return item.strText;
    for (const SPresageItem& item : m_items)
        if (item.nType == id)
            return item.strText;
    return std::string();
}

void CPresageLogic::CheckNotify()
{
    CProphetNotifyCheck event;
    DispatchEvent(event);
}

namespace {
SPresageItem* FindItem(std::vector<SPresageItem>& items, int type)
{
    for (SPresageItem& item : items)
        if (item.nType == type)
            return &item;
    return nullptr;
}
} // namespace

void CPresageLogic::AddItem(int type, const std::string& text)
{
    if (FindItem(m_items, type))
        return;
    SPresageItem item;
    item.nType = type;
    item.strText = text;
    m_items.push_back(item);
    ::SendMsg(MsgId::kPresageListChanged, nullptr, 0);
}

void CPresageLogic::ChangeItem(int type, const std::string& text)
{
    SPresageItem* item = FindItem(m_items, type);
    if (!item)
        return;
    item->strText = text;
    ::SendMsg(MsgId::kPresageListChanged, nullptr, 0);
}

void CPresageLogic::ReMoveItem(int type)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->nType == type) {
            m_items.erase(it);
            ::SendMsg(MsgId::kPresageListChanged, nullptr, 0);
            return;
        }
    }
}

} // namespace Dax
