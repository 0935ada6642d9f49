#include "ShowObject/CPresageLogic.h"

#include "SDK/core/Assert.h"
#include "SDK/core/Events.h"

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

} // namespace Dax
