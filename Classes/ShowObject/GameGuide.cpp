#include "ShowObject/GameGuide.h"

namespace Dax {

CGameGuide::CGameGuide()
{
}

CGameGuide::~CGameGuide()
{
}

void CGameGuide::SetFunOpen(int id, bool open)
{
    if (open)
        m_open.insert(id);
    else
        m_open.erase(id);
}

} // namespace Dax
