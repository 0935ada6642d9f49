#include "ShowObject/CPresageLogic.h"

#include "SDK/core/Assert.h"

namespace Dax {

CPresageLogic* CPresageLogic::s_pInstance = nullptr;

CPresageLogic::CPresageLogic()
{
    DAX_SINGLETON_STORE(s_pInstance);
}

CPresageLogic::~CPresageLogic()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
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
