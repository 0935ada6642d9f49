#include "ShowObject/CPresageLogic.h"

#include "SDK/core/Assert.h"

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

} // namespace Dax
